/*
 * Shows the time left as rolling minutes and seconds, and draws the eye to it with pulses of
 * scale, colour and vignette. SetRemainingSeconds acts only when the whole second changes, and
 * picks the warning from the new value. Warnings and time bonuses share the one _pulse, so the
 * later replaces the earlier. During a freeze a bar takes the place of the level row. The
 * animations here run on unscaled time.
 */
#include "game_scene/ui/hud/hud_timer.h"

#include "base/date_time.h"
#include "base/format.h"
#include "engine/canvas/ui_tween.h"
#include "ui/widgets/rolling_digits_label.h"

namespace Pourwell::Game
{
namespace
{
constexpr int WarningPulseSeconds = 30;
constexpr int WarningFlashSeconds = 10;
constexpr float WarningPulseAlpha = 0.6f;
constexpr float WarningFlashAlpha = 0.8f;
constexpr float WarningPulseDuration = 0.25f;
// Durations are for one half of a pulse, so a flash takes 0.8 seconds there and back and ends
// before the next second's flash.
constexpr float WarningFlashDuration = 0.4f;
constexpr float WarningLabelScale = 1.2f;
constexpr Color WarningColor{0.92f, 0.18f, 0.18f};

constexpr float TimeBonusLabelScale = 1.3f;
constexpr float TimeBonusPulseDuration = 0.15f;
constexpr Color TimeBonusColor{0.45f, 1.0f, 0.45f};
constexpr float TimeBonusPopupFontRatio = 0.6f;
constexpr float TimeBonusPopupPopSeconds = 0.18f;
constexpr float TimeBonusPopupHoldSeconds = 0.5f;
constexpr float TimeBonusPopupFadeSeconds = 0.35f;
constexpr float TimeBonusPopupRiseRatio = 0.6f;
constexpr Color TimeBonusPopupColor = Color::FromBytes({126, 237, 59, 255});

constexpr float FontSize = 66.0f;
/// The digits roll out of sight at the top and bottom of the well's dark, which its rim leaves some 68 high of its 80;
/// at its sides a pulse may grow past it.
constexpr Vec2 DigitsWindowSize{400.0f, 64.0f};
/// Beside its snowflake, which stands left of it, the bar is centred on the row that it stands in for.
constexpr Vec2 FreezeGaugeShift{14.0f, -2.0f};
constexpr Vec2 FreezeGaugeSize{250.0f, 56.0f};
} // namespace

HudTimer& HudTimer::Create(UiRect& capsule, UiRect& well, UiRect& levelRow, Image& vignette)
{
    UiRect& window = Kit::Node(well, "DigitsWindow", {{}, DigitsWindowSize});
    window.Add<RectClip>();
    Label& label = Kit::Text(window, "Timer", {}, {{}, {220, 80}}, FontSize);
    // The timer sits on the label's own object, so scaling Object() scales the digits, and
    // GetRect() is the label's rectangle.
    auto& timer = label.GetRect().Add<HudTimer>();
    timer._well = well;
    timer._digits = label.GetRect().Add<RollingDigitsLabel>(label);
    timer._vignette = vignette;
    timer._levelRow = levelRow;
    // Read once, so the level row must have its position before this call.
    const Vec2 gaugeAt = levelRow.AnchoredPosition() + FreezeGaugeShift;
    timer._freezeGauge = Kit::Progress(capsule, "FreezeGauge", {gaugeAt, FreezeGaugeSize, Anchor::Top}, Tone::Blue);
    Kit::Picture(timer._freezeGauge->Object().GetOrAdd<UiRect>(), "Icon", "common/item_freeze", {{-130, 0}, {64, 64}});
    timer._freezeGauge->GetLabel().SetAutoSize(20, 40);
    timer.SetFreezeProgress(0.0f, 0.0f);
    timer.ResetPulse();
    return timer;
}

TimeWarningCue HudTimer::GetTimeWarningCue(int seconds)
{
    if (seconds < 1 || seconds > WarningPulseSeconds)
        return TimeWarningCue::None;
    if (seconds <= WarningFlashSeconds)
        return TimeWarningCue::Flash;
    // From 30 down to 11 only the multiples of ten pulse, which leaves 30 and 20; ten itself is
    // already a flash.
    return seconds % WarningFlashSeconds == 0 ? TimeWarningCue::Pulse : TimeWarningCue::None;
}

// Whole seconds are rounded up, so 1.2 gives 2; from one second down there is a decimal. What is
// left of a freeze never reads as zero: 0.04 gives 0.1, and only zero or less gives 0.0.
std::string HudTimer::FormatFreezeRemainingSeconds(float remaining)
{
    constexpr float LeastShown = 0.1f;
    if (remaining > 1.0f)
        return ToString(CeilToInt(remaining));
    return Format("{0:0.0}", remaining > 0.0f ? std::max(remaining, LeastShown) : 0.0f);
}

void HudTimer::SetRemainingSeconds(float remaining)
{
    // Rounded up, so that 0.2 still shows as one second and 00:00 comes only when the time is out.
    // A value that is not finite counts as zero, since it has no valid conversion to int.
    const int seconds = std::isfinite(remaining) ? std::max(CeilToInt(remaining), 0) : 0;
    const int previous = std::exchange(_lastDisplayedSeconds, seconds);
    if (seconds == previous)
        return;

    // 125 seconds become 02:05. After Clear the previous value is -1, which makes the flag false,
    // as there is no earlier time to change from.
    _digits->SetText(Format("{0:00}:{1:00}", seconds / SecondsPerMinute, seconds % SecondsPerMinute), previous >= 0);
    const TimeWarningCue cue = GetTimeWarningCue(seconds);
    if (cue == TimeWarningCue::Flash)
        PlayPulse(WarningLabelScale, WarningColor, WarningFlashAlpha, WarningFlashDuration);
    else if (cue == TimeWarningCue::Pulse)
        PlayPulse(WarningLabelScale, WarningColor, WarningPulseAlpha, WarningPulseDuration);
}

void HudTimer::SetFreezeProgress(float progress, float remainingSeconds)
{
    // Below the capsule the bar would lie on the board's frame, and the level can wait the few seconds of a freeze.
    _freezeGauge->SetActive(progress > 0.0f);
    // The opposite test to the bar's, so that the two swap places.
    _levelRow->SetActive(progress <= 0.0f);
    if (progress <= 0.0f)
        return;
    _freezeGauge->SetValue(progress);
    _freezeGauge->GetLabel().SetText(FormatFreezeRemainingSeconds(remainingSeconds));
}

void HudTimer::PlayTimeBonusAdded(int bonusSeconds)
{
    if (bonusSeconds > 0)
        ShowTimeBonusPopup(bonusSeconds);
    // A vignette strength of zero keeps the screen's edges clear, and also wipes what an
    // interrupted warning left there.
    PlayPulse(TimeBonusLabelScale, TimeBonusColor, 0.0f, TimeBonusPulseDuration);
}

void HudTimer::PlayPulse(float scale, Color color, float vignetteAlpha, float halfSeconds)
{
    // Strength runs from 0 to 1 and back, so a finished pulse leaves the label white, at its
    // normal size, with no vignette. The values are captured by copy because the tweens outlive
    // this call.
    const auto show = [=, this](float strength) {
        Object().SetLocalScale(Lerp(1.0f, scale, strength));
        _digits->SetColor(Lerp(Color::White(), color, strength));
        _vignette->SetAlpha(vignetteAlpha * strength);
    };
    // Two pulses at once would both write the same scale, colour and vignette.
    _pulse.Kill();
    _pulse = Sequence(*this)
                 .Append(Tween::Value(*this, 0.0f, 1.0f, halfSeconds, show))
                 .Append(Tween::Value(*this, 1.0f, 0.0f, halfSeconds, show).Ease(Ease::InQuad))
                 .Unscaled();
}

void HudTimer::ResetPulse()
{
    // Killed first, or its next step would overwrite the resting values set below.
    _pulse.Kill();
    _vignette->SetAlpha(0.0f);
    Object().SetLocalScale(1.0f);
    _digits->SetColor(Color::White());
}

void HudTimer::Clear()
{
    // No shown time is negative, so the next SetRemainingSeconds always writes its text, even for
    // zero. A running pulse is left alone; ResetPulse ends it.
    _lastDisplayedSeconds = -1;
    _digits->Clear();
    SetFreezeProgress(0.0f, 0.0f);
}

void HudTimer::ShowTimeBonusPopup(int bonusSeconds)
{
    constexpr Vec2 Size{110.0f, 50.0f};
    constexpr float FadeAt = TimeBonusPopupPopSeconds + TimeBonusPopupHoldSeconds;
    // A child of the well rather than of the digits' window, whose clip would cut it off as it
    // rises from the label's upper right corner.
    UiRect& parent = *_well;
    const Vec2 corner = GetRect().RectIn(parent.Object()).Max();
    Label& label = Kit::Text(parent, "TimeBonusPopup", Format("+{0}", bonusSeconds), {{}, Size},
                             FontSize * TimeBonusPopupFontRatio);
    label.SetAlign(TextAlign::Left, TextVerticalAlign::Bottom).SetColor(TimeBonusPopupColor);
    label.GetRect().SetPivot(Anchor::BottomLeft);

    SceneObject& popup = label.Object();
    popup.SetLocalPosition(corner);
    popup.SetLocalScale(0.0f);
    // The popup grows for 0.18 seconds, holds until 0.68 and has faded by 1.03, rising by 30 all
    // the while. Each bonus has its own popup, which removes itself at the end.
    Sequence(popup)
        .Append(Tween::Scale(popup, 1.0f, TimeBonusPopupPopSeconds).Ease(Ease::OutBack))
        .Join(Tween::LocalMoveBy(popup, {0.0f, Size.y * TimeBonusPopupRiseRatio}, FadeAt + TimeBonusPopupFadeSeconds))
        .Insert(FadeAt, UiTween::Fade(label, 0.0f, TimeBonusPopupFadeSeconds))
        .Unscaled()
        .OnComplete([&popup] { popup.Destroy(); });
}
} // namespace Pourwell::Game
