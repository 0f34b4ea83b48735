#pragma once

#include "platform/ads/ad_attempt.h"

namespace Pourwell::Platform
{
/// Where the game asks whether an ad may show, and asks for it. A callback may run inside the call or seconds later,
/// when its popup may be gone: capture a Ref, never a bare this.
class AdsManager
{
public:
    static bool CanShowBanner();
    static bool CanShowInterstitial(InterstitialKind kind);
    /// Removing the ads leaves the rewarded ones.
    static bool CanShowReward(RewardAdKind kind);
    static bool CanPurchaseItemWithGold();
    static bool DailyRewardEnabled();
    /// For the AdAttempt that the caller builds.
    static std::string GetRewardPolicySource(RewardAdKind kind);

    static void ApplyBanner(bool show);
    /// onDone runs exactly once, whether or not an ad showed.
    static void ShowInterstitialThen(InterstitialKind kind, AdCallback onDone);
    /// At most one of the callbacks runs, once.
    static void ShowRewardThen(RewardAdKind kind, AdCallback onRewarded, RewardFailureCallback onFailed,
                               AdAttemptPtr attempt);
    static void ShowRewardThen(RewardAdKind kind, AdCallback onRewarded, AdCallback onFailed);
};
} // namespace Pourwell::Platform
