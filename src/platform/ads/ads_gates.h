#pragma once

#include "platform/ads/ad_kinds.h"

// The rules and the clocks behind the ads' gates. All of them go by the device's clocks, not the server's.
namespace Pourwell::Platform
{
namespace AdsGateDecision
{
bool Banner(bool isRemovedAds, int stage, int bannerMinLevel);
bool WithinInstallGrace(std::int64_t installMs, std::int64_t nowMs, int graceHours);
bool WithinQuietWindow(double anchorSec, double nowSec, int waitSec);
bool Reward(int stage, int rewardMinLevel);

struct InterstitialFacts
{
    bool isRemovedAds = false;
    bool isDoingIap = false;
    bool noShow = false;
    int stage = 0;
    int minLevel = 0;
    /// Since the last one of its kind, if there was one.
    std::optional<double> elapsedSec;
    float requiredCooldown = 0.0f;
};

bool Interstitial(const InterstitialFacts& facts);
} // namespace AdsGateDecision

/// Cooldown stamps in the preferences, as whole Unix seconds.
namespace AdExtension
{
void UpdateLastCooldownTime(std::string_view key);
/// Whether the cooldown is over. A stamp in the future is deleted.
bool InterCondition(std::string_view key, int cooldown);
} // namespace AdExtension

/// When the last interstitial of each kind ended. It survives restarts.
namespace AdsCooldownAnchor
{
std::string PrefsKey(InterstitialKind kind);
/// Since a stamp of this process, on the real clock, so that moving the device's clock either way changes nothing.
/// An older stamp that lies in the future is moved to now.
std::optional<double> TryGetElapsed(InterstitialKind kind);
void Stamp(InterstitialKind kind);
} // namespace AdsCooldownAnchor

/// When the app last came to the front, and when a rewarded ad last closed, in Unix seconds; 0 is never.
class AdsQuietWindow
{
public:
    static void Initialize();
    static void MarkResume();
    static void MarkRewardClosed();

    static double LaunchOrResumeAt();
    static double RewardClosedAt();
    static double NowSec();
};
} // namespace Pourwell::Platform
