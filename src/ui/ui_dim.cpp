/*
 * Fades a shade in and out and tells taps on it from holds. OnPointerDown starts a timer, OnUpdate
 * turns a long press into a peek, and OnPointerUp ends the peek and marks the click that follows
 * to be ignored. All fades share one tween, so a new fade replaces the running one.
 */
#include "ui/ui_dim.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_tween.h"
#include "engine/scene/time.h"

namespace Pourwell
{
UI_Dim& UI_Dim::Create(SceneObject& root, Vec2 referenceResolution)
{
    Canvas& canvas = Canvas::Create("@UI_Dim", 0, root);
    canvas.SetReferenceResolution(referenceResolution);
    auto& dim = canvas.Object().Add<UI_Dim>();
    dim._canvas = canvas;
    dim._image = canvas.Object().Add<Image>(Color::Clear());
    dim.SetActive(false);
    return dim;
}

void UI_Dim::SetOrder(int order)
{
    _canvas->SetSortingOrder(order);
}

void UI_Dim::SetHoldTarget(Ref<UI_Popup> popup)
{
    // Setting the same popup again must not end a hold or a peek in progress.
    if (popup == _holdTarget)
        return;
    ResetHold();
    _holdTarget = std::move(popup);
}

void UI_Dim::Show()
{
    // Only a hidden dim starts from clear. One still fading out is active, and goes on from its
    // present alpha.
    if (!Object().IsActiveSelf())
    {
        SetActive(true);
        _image->SetColor(Color::Clear());
    }
    _canvas->SetReceivesInput(true);
    FadeTo(TargetAlpha, FadeDuration);
}

void UI_Dim::Hide()
{
    if (!Object().IsActiveSelf())
        return;
    StopTakingInput();
    FadeTo(0.0f, FadeDuration).OnComplete([this] { SetActive(false); });
}

void UI_Dim::HideImmediate()
{
    StopTakingInput();
    _fadeTween.Kill();
    _image->SetAlpha(0.0f);
    SetActive(false);
}

void UI_Dim::OnPointerDown(const PointerEvent&)
{
    _swallowClick = false;
    _pressed = TargetAllowsPeek();
    _pressTime = 0.0f;
}

void UI_Dim::OnPointerUp(const PointerEvent&)
{
    // Noted before SetPeeking clears _peeking.
    _swallowClick = _peeking;
    _pressed = false;
    if (_peeking)
        SetPeeking(false);
}

void UI_Dim::OnPointerClick(const PointerEvent&)
{
    // The release that ends a peek is not a tap. The handler is copied because it may hide the dim, which drops it.
    const std::function<void()> onClick = _onClick;
    if (!std::exchange(_swallowClick, false) && onClick)
        onClick();
}

void UI_Dim::OnUpdate()
{
    if (!_pressed || _peeking)
        return;
    _pressTime += Time::UnscaledDelta();
    if (_pressTime < HoldPeekDelay)
        return;
    // Asked again after the wait, since the answer may have changed since the press. A refusal
    // ends the timing until the next press.
    if (TargetAllowsPeek())
        SetPeeking(true);
    else
        _pressed = false;
}

void UI_Dim::SetPeeking(bool peeking)
{
    _peeking = peeking;
    FadeTo(peeking ? 0.0f : TargetAlpha, PeekFadeDuration);
    if (_holdTarget)
        _holdTarget->OnDimPeekChanged(peeking);
}

// Tells the old popup that its peek is over, but starts no fade: the caller sets the alpha or
// calls Show or Hide afterwards.
void UI_Dim::ResetHold()
{
    _pressed = false;
    _swallowClick = false;
    const Ref<UI_Popup> target = std::exchange(_holdTarget, nullptr);
    if (std::exchange(_peeking, false) && target)
        target->OnDimPeekChanged(false);
}

void UI_Dim::StopTakingInput()
{
    ResetHold();
    _canvas->SetReceivesInput(false);
    _onClick = nullptr;
}

Tween UI_Dim::FadeTo(float alpha, float duration)
{
    _fadeTween.Kill();
    _fadeTween = UiTween::Fade(*_image, alpha, duration).Unscaled();
    return _fadeTween;
}
} // namespace Pourwell
