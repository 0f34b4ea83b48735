/*
 * Decides whether an ad may show, from the player's state, stored cooldown stamps and the times of
 * recent events. AdsGateDecision works only on the values handed to it, while the other types read
 * the clocks and keep the stamps. Cooldown stamps live in the preferences and outlast the process,
 * but the quiet window's times are held in memory.
 */
#include "platform/ads/ads_gates.h"

#include "app/application_event_system.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"
#include "platform/platform_support.h"

#include <map>

namespace Pourwell::Platform
{
namespace
{
// Wall clock times in seconds. 0 means that it has not happened yet, which WithinQuietWindow takes
// as no window.
struct QuietWindowState
{
    double launchOrResumeAt = 0.0;
    double rewardClosedAt = 0.0;
};

QuietWindowState& State()
{
    return EngineState<QuietWindowState>();
}

/// A cooldown stamp written by this process, and when on the real clock, which no change of the device's clock moves.
struct ProcessStamp
{
    std::int64_t unixSeconds = 0;
    double realSeconds = 0.0;
};

std::map<InterstitialKind, ProcessStamp>& ProcessStamps()
{
    return EngineState<std::map<InterstitialKind, ProcessStamp>>();
}

// Writes the stamp twice: to the preferences for later runs, and with the real clock for this one.
// TryGetElapsed uses the second only while both hold the same second.
void StampNow(InterstitialKind kind)
{
    const std::int64_t now = WallClock::UnixSeconds();
    AdExtension::UpdateLastCooldownTime(AdsCooldownAnchor::PrefsKey(kind));
    ProcessStamps()[kind] = {now, Time::RealNow()};
}

// Empty when the stamp is missing or is no number. Negative when the device's clock now stands
// before the stamp.
std::optional<double> SecondsSinceStamp(std::string_view key)
{
    const std::optional<double> stamp = ParseDouble(Preferences::GetString(key));
    if (!stamp)
        return std::nullopt;
    return static_cast<double>(WallClock::UnixSeconds()) - *stamp;
}
} // namespace

bool AdsGateDecision::Banner(bool isRemovedAds, int stage, int bannerMinLevel)
{
    return !isRemovedAds && stage >= bannerMinLevel;
}

bool AdsGateDecision::WithinInstallGrace(std::int64_t installMs, std::int64_t nowMs, int graceHours)
{
    // Widened to 64 bits before multiplying: 597 hours are already more milliseconds than an int
    // holds.
    const std::int64_t graceMs = std::int64_t{graceHours} * SecondsPerHour * MillisecondsPerSecond;
    // An unknown install time, or one in the future, gives no grace. The last millisecond is
    // exclusive: with 24 hours, exactly 86,400,000 ms after the install is outside.
    return installMs >= 1 && nowMs >= installMs && nowMs - installMs < graceMs;
}

// The anchor and the current time must come from the same clock, as AdsQuietWindow's do. An anchor
// in the future opens no window.
bool AdsGateDecision::WithinQuietWindow(double anchorSec, double nowSec, int waitSec)
{
    return anchorSec > 0.0 && anchorSec <= nowSec && nowSec - anchorSec < waitSec;
}

bool AdsGateDecision::Reward(int stage, int rewardMinLevel)
{
    return stage >= rewardMinLevel;
}

bool AdsGateDecision::Interstitial(const InterstitialFacts& facts)
{
    if (facts.isRemovedAds || facts.isDoingIap || facts.noShow || facts.stage < facts.minLevel)
        return false;
    // No stamp means no earlier ad to wait for. With a cooldown of 30, 29.5 seconds are too few
    // and 30 are enough.
    return !facts.elapsedSec || facts.requiredCooldown <= 0.0f || *facts.elapsedSec >= facts.requiredCooldown;
}

void AdExtension::UpdateLastCooldownTime(std::string_view key)
{
    // Saved at once, so that the cooldown still holds if the app is closed right after the ad.
    StoreLong(key, WallClock::UnixSeconds());
    Preferences::Save();
}

bool AdExtension::InterCondition(std::string_view key, int cooldown)
{
    const std::optional<double> elapsed = SecondsSinceStamp(key);
    if (cooldown <= 0 || !elapsed)
        return true;
    if (*elapsed >= 0.0)
        return *elapsed >= cooldown;
    // A stamp in the future is dropped and the ad let through, unlike in TryGetElapsed, which
    // starts the cooldown over.
    Preferences::DeleteKey(key);
    Preferences::Save();
    return true;
}

std::string AdsCooldownAnchor::PrefsKey(InterstitialKind kind)
{
    const std::string label = LabelOf(kind);
    // "clear" becomes "Inter_Cool_Clear".
    return "Inter_Cool_" + ToUpper(label.substr(0, 1)) + label.substr(1);
}

std::optional<double> AdsCooldownAnchor::TryGetElapsed(InterstitialKind kind)
{
    const std::optional<double> stamp = ParseDouble(Preferences::GetString(PrefsKey(kind)));
    if (!stamp)
        return std::nullopt;
    // For a stamp of this process the real clock counts. If 20 seconds pass and the device's clock
    // is moved on by an hour, the result is still 20.
    const auto written = ProcessStamps().find(kind);
    if (written != ProcessStamps().end() && static_cast<double>(written->second.unixSeconds) == *stamp)
        return Time::RealNow() - written->second.realSeconds;

    // A stamp from an earlier run has no real time to compare with, so the wall clock has to do.
    const double elapsed = static_cast<double>(WallClock::UnixSeconds()) - *stamp;
    if (elapsed >= 0.0)
        return elapsed;
    // The device's clock was set back past the stamp. Waiting for it to catch up could take any time, so the
    // cooldown starts over from now instead.
    StampNow(kind);
    return 0.0;
}

void AdsCooldownAnchor::Stamp(InterstitialKind kind)
{
    StampNow(kind);
}

void AdsQuietWindow::Initialize()
{
    // Assigning the whole state also sets rewardClosedAt back to 0, so launch starts with just its
    // own window.
    State() = {.launchOrResumeAt = NowSec()};
    ApplicationEventSystem::OnAppStateForeground.Add(&AdsQuietWindow::MarkResume);
}

void AdsQuietWindow::MarkResume()
{
    State().launchOrResumeAt = NowSec();
}

void AdsQuietWindow::MarkRewardClosed()
{
    State().rewardClosedAt = NowSec();
}

double AdsQuietWindow::LaunchOrResumeAt()
{
    return State().launchOrResumeAt;
}

double AdsQuietWindow::RewardClosedAt()
{
    return State().rewardClosedAt;
}

double AdsQuietWindow::NowSec()
{
    // Taken from milliseconds to keep the fraction of a second.
    return static_cast<double>(WallClock::UnixMilliseconds()) / MillisecondsPerSecond;
}
} // namespace Pourwell::Platform
