#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/indicators.h"

namespace Pourwell
{
class RollingDigitsLabel;
}

namespace Pourwell::Game
{
POURWELL_ENUM(TimeWarningCue, None, Pulse, Flash);

/// The stage's countdown: its rolling digits, the warnings as it runs low, the time bonus and the freeze gauge.
class HudTimer final : public UiComponent
{
public:
    /// The digits go in the capsule's dark well, and the gauge takes the level row's place while a freeze runs.
    static HudTimer& Create(UiRect& capsule, UiRect& well, UiRect& levelRow, Image& vignette);

    static TimeWarningCue GetTimeWarningCue(int seconds);
    static std::string FormatFreezeRemainingSeconds(float remaining);

    void SetRemainingSeconds(float remaining);
    void SetFreezeProgress(float progress, float remainingSeconds);
    void PlayTimeBonusAdded(int bonusSeconds);
    /// Forgets the shown time, so that the next appears without rolling.
    void Clear();

private:
    void OnDisable() override { ResetPulse(); }
    void PlayPulse(float scale, Color color, float vignetteAlpha, float halfSeconds);
    void ResetPulse();
    void ShowTimeBonusPopup(int bonusSeconds);

    Ref<UiRect> _well;
    Ref<UiRect> _levelRow;
    Ref<RollingDigitsLabel> _digits;
    Ref<Image> _vignette;
    Ref<Kit::ProgressBar> _freezeGauge;
    Tween _pulse;
    int _lastDisplayedSeconds = -1;
};
} // namespace Pourwell::Game
