#pragma once

#include "ui/ui_stacked.h"

namespace Pourwell
{
/// A modal screen over the shared dim. Its direct child "Popup" scales in and out, on unscaled time.
class UI_Popup : public UI_Stacked
{
public:
    static constexpr float OpenDuration = 0.22f;
    static constexpr float CloseDuration = 0.13f;
    static constexpr float OpenFromScale = 0.7f;
    static constexpr float CloseToScale = 0.7f;

    bool AllowDuplicate() const override { return true; }
    virtual void OnDimClicked() {}
    /// Whether a tap on the dim is heard even when the popup stays open.
    virtual bool DimTapPlaysSound() const { return false; }
    /// Whether the scene's gold counter is drawn above the dim.
    virtual bool KeepsSceneCurrency() const { return false; }
    /// Whether holding the dim fades it, to show what lies beneath.
    virtual bool AllowDimHoldPeek() const { return false; }
    virtual void OnDimPeekChanged(bool /*peeking*/) {}

    bool Initialize() override;
    void PlayOpenAnimation() override;
    void PlayCloseAnimation(std::function<void()> onComplete) override;
    void OnRelease() override;

    /// Fits the canvas and its safe areas to the screen without waiting for the next frame.
    void ApplyScalerNow();
    /// While it scales in, it and the dim beneath it take no taps.
    bool IsOpening() const { return GuardsInput(); }

protected:
    virtual bool UseScaleTransition() const { return true; }
    /// For a popup that sizes itself to the screen once it is open: the scale its "Popup" rests at from now on. An
    /// opening under way ends at it, a popup at rest takes it at once, and a closing one shrinks as it began to.
    void SetRestScale(Vec2 scale);
    void SetCanvas() override;
    void LeaveStack() override;
    bool GuardsInput() const override { return _opening || IsInputHeld(); }
    bool IsComingIn() const override { return _opening; }

private:
    Tween _transitionTween;
    bool _opening = false;
    std::optional<Vec2> _restScale;
};
} // namespace Pourwell
