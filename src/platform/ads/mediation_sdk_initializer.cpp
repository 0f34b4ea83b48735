/*
 * Builds the four ad units, starts the mediation SDK, and initializes the units only after the SDK
 * has reported its start.
 */
#include "platform/ads/mediation_sdk_initializer.h"

#include "analytics/mediation_event_tracker.h"
#include "engine/tasks/wait.h"

namespace Pourwell::Platform
{
AdUnits::AdUnits(IMediationSdk& sdk, const MediationData& keys)
    : interstitial(sdk, keys.InterstitialKey), reward(sdk, keys.RewardKey), banner(sdk, keys.BannerKey),
      appOpen(keys.AppOpenKey)
{
}

Task<> MediationSdkInitializer::MediationInit(MediationData keys)
{
    co_await Wait::NextFrame();
    // The units are built before the wait for the SDK, so a second call made during that wait ends
    // here and does not start the SDK again.
    if (_units)
        co_return;

    IMediationSdk& sdk = Sdk<IMediationSdk>::Get();
    _units = std::make_unique<AdUnits>(sdk, keys);
    sdk.SetVerboseLogging(false);
    sdk.SetTestDeviceIds(keys.TestKey);
    const CompletionSource<> started;
    sdk.Initialize([started] { started.TrySetResult(); });
    co_await started.GetTask();

    _units->interstitial.InitializeInterstitialAds();
    _units->reward.InitializeRewardAds();
    _units->banner.InitializeBannerAds();
    _units->appOpen.InitializeAppOpenAds();
    Analytics::MediationEventTracker::SubscribeAdCallbacks();
}
} // namespace Pourwell::Platform
