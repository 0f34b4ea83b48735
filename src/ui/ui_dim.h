/*
 * Offers one reusable shade whose owner sets its order, click handler and hold target before Show;
 * hiding a visible one drops the handler and the target, so both have to be set again.
 */
#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "ui/ui_popup.h"

namespace Pourwell
{
/// The one shade behind the top popup. A tap goes to the click handler; a hold may peek at what lies beneath.
class UI_Dim final : public Component, public IPressHandler, public IClickHandler
{
public:
    static constexpr float TargetAlpha = 0.55f;
    static constexpr float FadeDuration = 0.18f;
    // In unscaled seconds: a press of 0.2 s stays a tap, and one of 0.5 s becomes a peek if the
    // popup allows it.
    static constexpr float HoldPeekDelay = 0.3f;
    static constexpr float PeekFadeDuration = 0.12f;

    /// It starts hidden.
    static UI_Dim& Create(SceneObject& root, Vec2 referenceResolution);

    void SetOrder(int order);
    void SetClickHandler(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void SetHoldTarget(Ref<UI_Popup> popup);

    void Show();
    void Hide();
    void HideImmediate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnUpdate() override;

private:
    bool TargetAllowsPeek() const { return _holdTarget && _holdTarget->AllowDimHoldPeek(); }
    void SetPeeking(bool peeking);
    void ResetHold();
    void StopTakingInput();
    Tween FadeTo(float alpha, float duration);

    Ref<Canvas> _canvas;
    Ref<Image> _image;
    Tween _fadeTween;
    std::function<void()> _onClick;
    Ref<UI_Popup> _holdTarget;
    float _pressTime = 0.0f;
    // Set only when the popup allows a peek as the press begins. Other presses are not timed, but
    // still click.
    bool _pressed = false;
    bool _peeking = false;
    // Holds from the release that ends a peek until the next click, press or reset.
    bool _swallowClick = false;
};
} // namespace Pourwell
