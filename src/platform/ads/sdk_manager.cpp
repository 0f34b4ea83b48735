/*
 * Starts the ads mediation once and passes each show request on to the matching ad unit.
 * Initialized launches StartMediation, which puts the initializer into the shared state, and the
 * units are reached through it. Interstitial and reward shows wait a moment, then treat missing
 * units as an exception, which they turn into a failure callback and a finished attempt. Banner
 * and app-open requests look the units up without throwing and cope with their absence.
 */
#include "platform/ads/sdk_manager.h"

#include "app/application_event_system.h"
#include "base/log.h"
#include "engine/system/resources.h"
#include "engine/tasks/wait.h"
#include "platform/ads/ads_gates.h"
#include "platform/ads/mediation_sdk_initializer.h"
#include "platform/ads/mediation_test_devices.h"
#include "platform/callbacks.h"
#include "platform/platform_hooks.h"
#include "platform/platform_support.h"

namespace Pourwell::Platform
{
namespace
{
struct SdkManagerState
{
    // Doubles as the guard against a second start: once it is valid, later callers get the same
    // task.
    Task<> start;
    std::unique_ptr<MediationSdkInitializer> mediation;
    // Records that the banner was asked for, not that it is on screen: the unit may still be
    // waiting for its creation or its first load.
    bool isBannerVisible = false;
};

SdkManagerState& State()
{
    return EngineState<SdkManagerState>();
}

// Null until StartMediation has made the initializer, so callers must check it or go through
// RequireUnits.
AdUnits* FindUnits()
{
    return State().mediation ? State().mediation->Units() : nullptr;
}

AdUnits& RequireUnits()
{
    // The show methods call this inside their try blocks, so a missing start ends in their normal
    // failure path.
    if (!FindUnits())
        throw InvalidOperationError("The ads mediation has not been started.");
    return *FindUnits();
}

Task<> StartMediation()
{
    try
    {
        co_await Wait::NextFrame();
        const auto config = Resources::LoadSettings<MediationAdsConfig>(MediationAdsConfig::ResourcePath);
        // Without settings the start ends with no mediation made: IsInitialized then answers true
        // while Mediation stays null.
        if (!config)
            co_return;
        // Stored before the awaits below, so Mediation can already answer while the test devices
        // are loading and the SDK is starting.
        State().mediation = std::make_unique<MediationSdkInitializer>();
        std::vector<std::string> testDevices = co_await MediationTestDevices::Load(config->mediationTestDeviceIds);
        co_await State().mediation->MediationInit({.BannerKey = config->androidBannerKey,
                                                   .InterstitialKey = config->androidInterstitialKey,
                                                   .RewardKey = config->androidRewardKey,
                                                   .AppOpenKey = config->androidAppOpenKey,
                                                   .TestKey = std::move(testDevices)});
    }
    catch (const std::exception& error)
    {
        // The error goes no further than the log, so whoever awaits the start carries on, and
        // IsInitialized also turns true after a failure.
        Log::Error("[SDKManager] Init 실패: {0}", error);
    }
}
} // namespace

Task<> SDKManager::Initialized()
{
    if (!State().start.IsValid())
        State().start = StartMediation();
    return State().start;
}

bool SDKManager::IsInitialized()
{
    return State().start.IsValid() && State().start.IsDone();
}

MediationSdkInitializer* SDKManager::Mediation()
{
    return State().mediation.get();
}

bool SDKManager::IsTestDevice()
{
    // With no started SDK the answer is false.
    const IMediationSdk* sdk = Sdk<IMediationSdk>::IfStarted();
    return sdk && sdk->IsTestMode();
}

bool SDKManager::IsDoingIAP()
{
    return ApplicationEventSystem::IsDoingIAP();
}

void SDKManager::SetIsDoingIAP(bool value)
{
    ApplicationEventSystem::SetIsDoingIAP(value);
}

Task<> SDKManager::ShowInterstitial(AdCallback action, AdCallback failAction, std::string key, AdAttemptPtr attempt)
{
    co_await Wait::RealSeconds(ShowDelay);
    // Checked after the delay, so a removal of ads during the wait still counts. It is answered
    // with the success callback, and the caller goes on as if the ad had been shown.
    if (AreAdsRemoved())
        co_return CallIfSet(action);
    try
    {
        RequireUnits().interstitial.ShowInterstitial(action, failAction, key, attempt);
    }
    catch (const std::exception& error)
    {
        FinishAttempt(attempt, AdAttemptResult::Error);
        CallIfSet(failAction);
        // A show that throws stamps the cooldown too, just as the unit does for each request it
        // ends.
        if (!key.empty())
            AdExtension::UpdateLastCooldownTime(key);
        ApplicationEventSystem::SetIsWatchingAd(false);
        Log::Info("Error Interstitial Ads: {0}", error);
    }
}

Task<> SDKManager::ShowReward(AdCallback action, RewardFailureCallback failAction, AdAttemptPtr attempt)
{
    // Both callbacks are guarded by the same answer. If the unit has already called one of them
    // and then throws, the failure call in the catch block does not reach the caller as a second
    // answer.
    const FirstAnswer answer;
    const RewardFailureCallback fail = answer.Guard(failAction);
    co_await Wait::RealSeconds(ShowDelay);
    try
    {
        RequireUnits().reward.ShowReward(answer.Guard(action), fail, attempt);
    }
    catch (const std::exception& error)
    {
        // The failure callback goes through Guarded, since the attempt and the watching flag still
        // have to be settled after it.
        Guarded("[SDKManager] A reward's failure callback failed", [&] { fail(RewardedAdFailureReason::Error); });
        FinishAttempt(attempt, AdAttemptResult::Error);
        ApplicationEventSystem::SetIsWatchingAd(false);
        Log::Info("Error Reward Ads: {0}", error);
    }
}

void SDKManager::ShowAppOpenAd()
{
    if (AreAdsRemoved())
        return;
    const AdStageContext stage = PlatformHooks::Get().adStageContext();
    // No caller supplies an attempt for this ad, so it is built here from the current stage.
    // Without units it is finished at once as an error.
    const auto attempt = std::make_shared<AdAttempt>(stage.Level, "appopen", "lobby", stage.StageAttemptId, "local");
    if (AdUnits* units = FindUnits())
        units->appOpen.ShowAppOpenAd(attempt);
    else
        attempt->Finish(AdAttemptResult::Error);
}

void SDKManager::ShowBanner()
{
    // A request made before the units exist is dropped here. The banner's own memory of an early
    // request only covers the time between the making of the unit and the creation of its banner.
    if (AreAdsRemoved() || !FindUnits())
        return;
    FindUnits()->banner.ShowBanner();
    State().isBannerVisible = true;
}

void SDKManager::HideBanner()
{
    // Cleared even without units, so the layout and the height read as zero from here on.
    State().isBannerVisible = false;
    if (AdUnits* units = FindUnits())
        units->banner.HideBanner();
}

bool SDKManager::IsBannerVisible()
{
    return State().isBannerVisible;
}

Rect SDKManager::GetBannerLayout()
{
    // The flag is set only after units were found, so RequireUnits is not reached before the first
    // successful ShowBanner.
    return IsBannerVisible() ? RequireUnits().banner.GetLayout() : Rect();
}

float SDKManager::GetBannerHeightInPixels()
{
    const float density = ScreenDensity();
    // The density is 0 when no SDK is found, so this check also keeps the Get below from running
    // without one.
    if (!IsBannerVisible() || density <= 0.0f)
        return 0.0f;
    // The SDK answers in density-independent units: a height of 50 at density 2.5 makes 125
    // pixels.
    return density * Sdk<IMediationSdk>::Get().AdaptiveBannerHeight(BannerWidthPolicy::ScreenWidthDp(density));
}

float SDKManager::ScreenDensity()
{
    const IMediationSdk* sdk = Sdk<IMediationSdk>::Find();
    return sdk ? sdk->ScreenDensity() : 0.0f;
}
} // namespace Pourwell::Platform
