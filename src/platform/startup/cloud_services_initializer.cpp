/*
 * Starts the cloud SDK and then fetches the remote configuration, and lets the rest of the boot go
 * on if either step fails. Initialized checks the dependencies within a time limit, sets up push
 * messaging, marks the SDK as ready and hands the fetched values to RemoteConfigPush. LogEvent
 * depends on that mark and drops events until it is set. The push subscriptions are tied to the
 * tracked listener in CloudState.
 */
#include "platform/startup/cloud_services_initializer.h"

#include "account/shell/version_update.h"
#include "app/boot_timing.h"
#include "base/log.h"
#include "engine/system/application.h"
#include "engine/tasks/wait.h"
#include "platform/platform_support.h"
#include "platform/startup/remote_config_push.h"

namespace Pourwell::Platform
{
using CloudSdk = Sdk<ICloudServicesSdk>;

namespace
{
struct CloudState
{
    bool isInitialized = false;
    /// Owns the subscriptions to the push messaging.
    std::optional<Tracked> pushListener;
};

CloudState& State()
{
    return EngineState<CloudState>();
}

/// None when the service has not answered in time. An answer that comes later is dropped, as the start has gone on
/// without the service.
Task<std::optional<CloudDependencyStatus>> CheckDependencies()
{
    // The task is kept so that its result can be read after the wait, which itself tells just
    // whether it ended in time.
    const Task<CloudDependencyStatus> check = CloudSdk::Get().CheckAndFixDependencies();
    if (!co_await Wait::AtMost(check, CloudServicesInitializer::DependencyCheckTimeoutSeconds))
        co_return std::nullopt;
    co_return check.Result();
}

Task<> InitializeRemoteConfig()
{
    Account::VersionUpdateRuntime::Reset();
    try
    {
        IRemoteConfig& config = CloudSdk::Get().RemoteConfig();
        co_await config.SetDefaults(RemoteConfigPush::Defaults());
        co_await config.Fetch(0);
        co_await config.Activate();
        // Apply runs after the three awaited steps, so an error in one of them leaves the features
        // without a push, defaults included.
        RemoteConfigPush::Apply(config);
    }
    catch (const std::exception& error)
    {
        Log::Warning("[CloudServices] The remote configuration check failed open: {0}", error);
    }
}
} // namespace

Task<> CloudServicesInitializer::Initialized()
{
    if (IsInitialized())
        co_return;
    try
    {
        float mark = BootTiming::Now();
        const std::optional<CloudDependencyStatus> status = co_await CheckDependencies();
        if (!status)
        {
            // This path and the unresolved one below leave IsInitialized false, so LogEvent sends
            // nothing and a further call checks again.
            BootTiming::Lap("Cloud services dependencies (no answer)", mark);
            co_return Log::Error("[CloudServices] The dependencies check did not answer within {0} s.",
                                 DependencyCheckTimeoutSeconds);
        }
        // The new mark starts the next lap, which covers the push messaging and the remote
        // configuration.
        mark = BootTiming::Lap(Format("Cloud services dependencies ({0})", *status), mark);
        if (*status != CloudDependencyStatus::Available)
            co_return Log::Error("[CloudServices] The dependencies could not be resolved: {0}", *status);

        CloudPushNotificationRuntime::InitializeAfterCloudServicesReady();
        // Set ahead of the fetch, so LogEvent works while the remote values are still on their
        // way.
        State().isInitialized = true;
        Log::Info("[CloudServices] The SDK is initialized.");
        co_await InitializeRemoteConfig();
        BootTiming::Lap("Remote configuration", mark);
    }
    catch (const std::exception& error)
    {
        Log::Error("[CloudServices] The start failed: {0}", error);
        State().isInitialized = true;
    }
}

bool CloudServicesInitializer::IsInitialized()
{
    return State().isInitialized;
}

void CloudServicesInitializer::LogEvent(const std::string& eventName, const Json& parameters)
{
    if (ICloudServicesSdk* sdk = CloudSdk::Find(); sdk && IsInitialized())
        sdk->LogEvent(eventName, parameters);
}

void CloudPushNotificationRuntime::InitializeAfterCloudServicesReady()
{
    if (State().pushListener)
        return;
    ICloudServicesSdk& sdk = CloudSdk::Get();
    // The property is guarded on its own so that its failure does not keep the listeners from
    // being added.
    try
    {
        sdk.SetUserProperty("build_environment", Application::IsDevelopmentBuild ? "dev" : "prod");
    }
    catch (const std::exception& error)
    {
        Log::Warning("[Notifications] The build environment could not be reported: {0}", ErrorTypeName(error));
    }

    // The messaging registers the device only while someone listens.
    const Tracked* listener = &State().pushListener.emplace();
    sdk.TokenReceived.Add(listener, [](const std::string&) {});
    sdk.MessageReceived.Add(listener, [](const Json&) {});
    Application::Quitting().Add(listener, Shutdown);
}

void CloudPushNotificationRuntime::Shutdown()
{
    // With the listener gone, a later InitializeAfterCloudServicesReady would subscribe again.
    State().pushListener.reset();
}
} // namespace Pourwell::Platform
