/*
 * Connects analytics, ads and the server properties to the app's events, and starts several
 * outside services. AdsBootstrap collects the device ids under a time limit, and the campaign
 * resolver runs when that has ended, whether it succeeded or not. Errors from the attribution,
 * session analytics and ad fraud SDKs are caught where they arise, so that they do not stop the
 * boot. StartupState holds the collection task and the ad fraud flag, which keep repeated calls
 * from starting that work again.
 */
#include "platform/startup/platform_startup.h"

#include "analytics/analytics_event_context.h"
#include "analytics/analytics_event_hub.h"
#include "analytics/analytics_events.h"
#include "analytics/analytics_session_clock.h"
#include "analytics/attribution_analytics_bridge.h"
#include "analytics/mediation_event_tracker.h"
#include "app/application_event_system.h"
#include "app/economy/gold_wallet.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "engine/tasks/wait.h"
#include "platform/ads/ads_gates.h"
#include "platform/campaign/attribution_cache.h"
#include "platform/campaign/campaign_resolver.h"
#include "platform/campaign/campaign_server_props.h"
#include "platform/device/device_id_collector.h"
#include "platform/device/device_id_store.h"
#include "platform/platform_support.h"
#include "platform/sdk_settings.h"
#include "platform/segments/player_server_props.h"

namespace Pourwell::Platform
{
using namespace Analytics;

namespace
{
struct StartupState
{
    // Invalid until OnAppStart, which uses this to tell a first call from a repeat.
    Task<> deviceIdsCollected;
    bool adFraudStarted = false;
};

StartupState& State()
{
    return EngineState<StartupState>();
}

void ReportGoldEarned(int amount)
{
    MediationEventTracker::VirtualResourceTransaction(amount, MediationResourceType::Coins);
}

Task<> CollectDeviceIds()
{
    try
    {
        const Task<> collection = DeviceIdCollector::CollectAsync(Application::ExitToken());
        // A late answer is turned into an error so that one handler logs both cases. The error
        // does not leave this method, so whoever awaits it goes on.
        if (!co_await Wait::AtMost(collection, AdsBootstrap::CollectTimeout))
            throw Error("The platform did not answer in time.");
    }
    catch (const std::exception& error)
    {
        Log::Warning("[AdsBootstrap] device id collection failed: {0}", DescribeError(error));
    }
}

Task<> ResolveCampaignAfter(Task<> deviceIdsCollected)
{
    co_await deviceIdsCollected;
    CampaignResolver::OnAppStart();
}
} // namespace

void InstallStartUpHooks()
{
    AnalyticsEventContext::ResetStatics();
    AnalyticsSessionClock::Hook();
    AnalyticsEvents::SetOutlet(AnalyticsEventHub::Track);
    AnalyticsEventHub::InstallTelemetryBatch();
    AttributionAnalyticsBridge::RegisterReleaseSinkAtRuntime();
    GoldWallet::EarnReported.Add(&ReportGoldEarned);
    AdsQuietWindow::Initialize();
    PlayerServerProps::Hook();
    CampaignServerProps::Hook();
}

void AdsBootstrap::OnAppStart()
{
    if (State().deviceIdsCollected.IsValid())
        return;
    AttributionCache::Load();
    // The task is stored before the resolver waits on it, and DeviceIdsCollected hands out the
    // same one, so the waiters share a single collection.
    State().deviceIdsCollected = CollectDeviceIds();
    ResolveCampaignAfter(State().deviceIdsCollected);
}

Task<> AdsBootstrap::DeviceIdsCollected()
{
    return State().deviceIdsCollected;
}

void AttributionInitializer::Start(const std::string& userId)
{
    AttributionAnalyticsBridge::SetCustomUserId(userId);
    Guarded("[Attribution] The service could not be started", [] {
        IAttributionSdk& sdk = Sdk<IAttributionSdk>::Get();
        // The device id is set ahead of Initialize, so that the service has it from its start.
        sdk.SetCustomDeviceId(DeviceIdStore::OwnDeviceId());
        if (AnalyticsEventHub::ResolveCompileMode() == AnalyticsRuntimeMode::Release)
            sdk.Initialize();
    });
    // This stands outside the guard, so the flush and the background hook are in place even if the
    // service could not be started.
    AttributionAnalyticsBridge::FlushBannerAdRevenue();
    ApplicationEventSystem::OnAppStateBackground.Add(&AttributionAnalyticsBridge::FlushBannerAdRevenue);
}

void SessionAnalyticsInitializer::Start()
{
    Guarded("[SessionAnalytics] The service could not be started", [] {
        ISessionAnalyticsSdk& sdk = Sdk<ISessionAnalyticsSdk>::Get();
        sdk.Initialize();
        sdk.StartSession();
    });
}

Task<> SocialNetworkInitializer::Initialized()
{
    ISocialNetworkSdk& sdk = Sdk<ISocialNetworkSdk>::Get();
    if (sdk.IsInitialized())
        co_return sdk.ActivateApp();

    const CompletionSource<> started;
    // The callback may come after the wait below has timed out. It still activates the app then,
    // and its own copy of started keeps the completion usable.
    sdk.Initialize([&sdk, started] {
        started.TrySetResult();
        sdk.ActivateApp();
    });
    if (co_await Wait::AtMost(started.GetTask(), Timeout, Clock::Scaled))
        Log::Info("[SocialNetwork] The SDK is initialized.");
    else
        Log::Warning("[SocialNetwork] The SDK did not start in time.");
}

void AdFraudMeasurement::Start()
{
    // The exchange sets the flag before the attempt and returns the old value: false on the first
    // call, which goes on, and true later.
    if (std::exchange(State().adFraudStarted, true))
        return;
    try
    {
        IAdFraudSdk& sdk = Sdk<IAdFraudSdk>::Get();
        sdk.Configure(SdkSettings::Load().adFraudConfigEndpoint);
        sdk.Measure();
    }
    catch (const std::exception& error)
    {
        Log::Warning("[AdFraud] The measurement could not be started: {0}", DescribeError(error));
    }
}
} // namespace Pourwell::Platform
