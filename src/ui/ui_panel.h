#pragma once

#include "ui/ui_stacked.h"

namespace Pourwell
{
/// A full-screen page under the popups. With UsesTransition its "Panel" slides up as it fades in, on unscaled time.
class UI_Panel : public UI_Stacked
{
public:
    static constexpr float OpenDuration = 0.3f;
    static constexpr float CloseDuration = 0.2f;
    static constexpr float OpenFadeDuration = 0.22f;
    static constexpr float CloseFadeDuration = 0.16f;

    bool AllowDuplicate() const override { return false; }

    bool Initialize() override;
    void PlayOpenAnimation() override;
    void PlayCloseAnimation(std::function<void()> onComplete) override;
    void OnRelease() override;

protected:
    virtual bool UsesTransition() const { return false; }
    bool IsComingIn() const override { return _opening; }
    void LeaveStack() override;

    GroupAlpha& TransitionGroup();
    float SlideDistance() const;

private:
    /// Stops a running transition, and returns where the panel lies when it is off the screen.
    Vec2 BeginTransition();

    Tween _slideTween;
    Tween _fadeTween;
    Ref<GroupAlpha> _transitionGroup;
    std::optional<Vec2> _restPosition;
    bool _opening = false;
};
} // namespace Pourwell
