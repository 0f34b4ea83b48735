/*
 * Slides a page up to its rest position as it fades in, and back down as it fades out on closing.
 * The slide alone carries the completion callback in either direction, and the shorter fade runs
 * beside it. A page without the transition or without its body completes within the same call.
 * OnRelease restores position and alpha, so that a reused page starts at rest.
 */
#include "ui/ui_panel.h"

#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_tween.h"

namespace Pourwell
{
bool UI_Panel::Initialize()
{
    if (!UI_Stacked::Initialize())
        return false;
    if (const Ref<SceneObject> body = Object().TryFindDescendant("Panel"))
        _rect = UiRect::Of(*body);
    return true;
}

void UI_Panel::PlayOpenAnimation()
{
    Initialize();
    if (!UsesTransition() || !_rect)
    {
        OnOpenComplete();
        return;
    }
    _rect->SetAnchoredPosition(BeginTransition());
    _opening = true;
    _slideTween = UiTween::Move(*_rect, *_restPosition, OpenDuration).Ease(Ease::OutCubic).Unscaled();
    _slideTween.OnComplete([this] {
        _opening = false;
        OnOpenComplete();
    });
    TransitionGroup().SetAlpha(0.0f);
    _fadeTween = UiTween::Fade(TransitionGroup(), 1.0f, OpenFadeDuration).Unscaled();
}

void UI_Panel::PlayCloseAnimation(std::function<void()> onComplete)
{
    if (!UsesTransition() || !_rect)
    {
        if (onComplete)
            onComplete();
        return;
    }
    SetReceivesInput(false);
    DropInputHold();
    const Vec2 offScreen = BeginTransition();
    _slideTween = UiTween::Move(*_rect, offScreen, CloseDuration).Ease(Ease::InCubic).Unscaled();
    _slideTween.OnComplete(std::move(onComplete));
    _fadeTween = UiTween::Fade(TransitionGroup(), 0.0f, CloseFadeDuration).Unscaled();
}

void UI_Panel::OnRelease()
{
    UI_Stacked::OnRelease();
    _opening = false;
    // Both tweens stop before the values are restored, or a running one would go on to overwrite
    // them.
    _slideTween.Kill();
    _fadeTween.Kill();
    if (_restPosition && _rect)
        _rect->SetAnchoredPosition(*_restPosition);
    if (_transitionGroup)
        _transitionGroup->SetAlpha(1.0f);
}

void UI_Panel::LeaveStack()
{
    GameServices::UI().ClosePanel(this);
}

GroupAlpha& UI_Panel::TransitionGroup()
{
    if (!_transitionGroup)
        _transitionGroup = Object().GetOrAdd<GroupAlpha>();
    return *_transitionGroup;
}

float UI_Panel::SlideDistance() const
{
    // A body of no more than one unit in height would barely move, so the canvas's reference
    // height stands in.
    return _rect->Height() > 1.0f ? _rect->Height() : _canvas->ReferenceResolution().y;
}

Vec2 UI_Panel::BeginTransition()
{
    // Read just once: during a later transition the body may be halfway, and that point would be
    // taken for its rest.
    if (!_restPosition)
        _restPosition = _rect->AnchoredPosition();
    _slideTween.Kill();
    _fadeTween.Kill();
    return *_restPosition - Vec2{0.0f, SlideDistance()};
}
} // namespace Pourwell
