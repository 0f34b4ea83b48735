#include "ui/ui_popup.h"

#include "app/root/game_services.h"
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "ui/ui_safe_area.h"

namespace Pourwell
{
bool UI_Popup::Initialize()
{
    if (!UI_Stacked::Initialize())
        return false;
    if (const Ref<SceneObject> body = Object().TryFind("Popup"))
        _rect = UiRect::Of(*body);
    // Taps outside the popup belong to the shared dim.
    if (const Ref<SceneObject> background = Object().TryFind("BG"); background && background->Get<Button>())
        background->SetActive(false);
    return true;
}

void UI_Popup::PlayOpenAnimation()
{
    Initialize();
    if (!UseScaleTransition() || !_rect)
    {
        OnOpenComplete();
        return;
    }
    SceneObject& body = _rect->Object();
    if (!_restScale)
        _restScale = body.LocalScale();
    _transitionTween.Kill();
    body.SetLocalScale(*_restScale * OpenFromScale);
    // A tap that was meant for the screen beneath, as the popup appears under the finger, is not taken as its own.
    _opening = true;
    ApplyReceivesInput();
    // The rest scale is read on every step, so that a popup that resizes itself while it opens ends at its new size.
    const auto grow = [this, &body](float progress) {
        body.SetLocalScale(*_restScale * LerpUnclamped(OpenFromScale, 1.0f, progress));
    };
    _transitionTween = Tween::Progress(body, OpenDuration, grow).Ease(Ease::OutBack).Unscaled();
    _transitionTween.OnComplete([this] {
        _opening = false;
        ApplyReceivesInput();
        OnOpenComplete();
    });
}

void UI_Popup::PlayCloseAnimation(std::function<void()> onComplete)
{
    if (!UseScaleTransition() || !_rect)
    {
        if (onComplete)
            onComplete();
        return;
    }
    SetReceivesInput(false);
    _opening = false;
    DropInputHold();
    _transitionTween.Kill();
    const Vec2 endScale = _restScale.value_or(Vec2{1.0f, 1.0f}) * CloseToScale;
    _transitionTween = Tween::Scale(_rect->Object(), endScale, CloseDuration).Ease(Ease::InBack).Unscaled();
    _transitionTween.OnComplete(std::move(onComplete));
}

void UI_Popup::SetRestScale(Vec2 scale)
{
    if (!_rect)
        return;
    _restScale = scale;
    if (!_transitionTween.IsActive())
        _rect->Object().SetLocalScale(scale);
}

void UI_Popup::OnRelease()
{
    _opening = false;
    UI_Stacked::OnRelease();
    _transitionTween.Kill();
    if (_restScale && _rect)
        _rect->Object().SetLocalScale(*_restScale);
}

void UI_Popup::ApplyScalerNow()
{
    _canvas->FitToScreen();
    for (const Ref<UiSafeArea>& safeArea : Object().GetAllInChildren<UiSafeArea>())
        safeArea->Apply();
}

void UI_Popup::SetCanvas()
{
    UI_Stacked::SetCanvas();
    ApplyScalerNow();
}

void UI_Popup::LeaveStack()
{
    GameServices::UI().ClosePopup(this);
}
} // namespace Pourwell
