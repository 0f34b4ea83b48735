#pragma once

#include "base/vectors.h"
#include "engine/tasks/task.h"
#include "platform/ads/ad_attempt.h"

namespace Pourwell::Platform
{
class MediationSdkInitializer;

/// Starts the ads mediation and shows its ads, with no regard to the policy: the game asks AdsManager.
class SDKManager
{
public:
    /// Real seconds before a full-screen ad.
    static constexpr double ShowDelay = 0.3;

    /// Not to be awaited by the boot: it never ends if the mediation does not answer.
    static Task<> Initialized();
    /// The start has ended, well or badly.
    static bool IsInitialized();
    /// Null before the start has made it.
    static MediationSdkInitializer* Mediation();
    static bool IsTestDevice();

    static bool IsDoingIAP();
    static void SetIsDoingIAP(bool value);

    /// The key names a cooldown stamp, or is empty.
    static Task<> ShowInterstitial(AdCallback action, AdCallback failAction, std::string key, AdAttemptPtr attempt);
    /// At most one of the callbacks runs, once.
    static Task<> ShowReward(AdCallback action, RewardFailureCallback failAction, AdAttemptPtr attempt = nullptr);
    static void ShowAppOpenAd();

    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerVisible();
    /// In density-independent units from the upper left corner; all zero while it is not shown.
    static Rect GetBannerLayout();
    static float GetBannerHeightInPixels();
    /// 0 without a mediation.
    static float ScreenDensity();
};
} // namespace Pourwell::Platform
