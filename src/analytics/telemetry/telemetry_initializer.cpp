/*
 * Brings the analytics SDK up in a fixed order: start, account id, static properties, dynamic
 * properties, first event, auto tracking. Flags in the engine state record the steps that have
 * succeeded, so a repeated Initialize passes over those and goes on from the one that failed.
 * Apart from the account id, a failed step holds back the ones after it. When the chain is
 * complete, the hub's waiting events are flushed first and the stored batch second.
 */
#include "analytics/telemetry/telemetry_initializer.h"

#include "analytics/analytics_common_property_provider.h"
#include "analytics/analytics_event_hub.h"
#include "analytics/telemetry/telemetry_sinks.h"
#include "app/player/player_data_event.h"
#include "base/log.h"
#include "platform/sdk/analytics_sdks.h"
#include "platform/sdk_settings.h"

namespace Pourwell::Analytics
{
using Platform::ITelemetrySdk;

namespace
{
constexpr const char* FirstEventName = "te_new_device";
constexpr int AutoTrackedEvents =
    ITelemetrySdk::AutoTrackAppStart | ITelemetrySdk::AutoTrackAppEnd | ITelemetrySdk::AutoTrackAppInstall;

/// The steps that have succeeded.
struct TelemetrySteps
{
    bool initialized = false;
    bool userIdAssigned = false;
    bool staticProperties = false;
    bool dynamicProperties = false;
    bool firstEvent = false;
    bool autoTracking = false;
};

TelemetrySteps& Steps()
{
    return EngineState<TelemetrySteps>();
}

ITelemetrySdk& Service()
{
    return Platform::Sdk<ITelemetrySdk>::Get();
}

bool TryStep(std::string_view name, const std::function<void()>& step)
{
    try
    {
        step();
        return true;
    }
    catch (const std::exception&)
    {
        Log::Warning("[Telemetry] {0} failed (isolated).", name);
        return false;
    }
}

bool EnsureStep(bool& done, std::string_view name, const std::function<void()>& step)
{
    // The short circuit keeps a finished step from running again, while a failure leaves done
    // false and so open to another try.
    done = done || TryStep(name, step);
    return done;
}

bool TryRefreshStaticProperties()
{
    const auto set = [] { Service().SetSuperProperties(AnalyticsCommonPropertyProvider::StaticSnapshot()); };
    // Does not stop when the flag is already set, because a profile change has to send a fresh
    // snapshot.
    if (!Steps().initialized || !TryStep("Static properties", set))
        return false;
    Steps().staticProperties = true;
    PlayerDataEvent::ProfileValueChange.Add(&TelemetryInitializer::RefreshStaticProperties);
    return true;
}

bool InitializeCore(const std::string& appId, const std::string& server, const std::string& userId)
{
    if (appId.empty() || server.empty())
    {
        Log::Warning("[Telemetry] Initialization skipped: App ID or server is empty.");
        return false;
    }

    TelemetrySteps& steps = Steps();
    if (!EnsureStep(steps.initialized, "Initialization", [&] { Service().Initialize(appId, server); }))
        return false;
    // The outcome is not checked: without an account id the remaining steps still run, and a later
    // Login can supply it.
    TelemetryInitializer::Login(userId);
    // The chain sets both kinds of properties before the first event goes out. If the dynamic ones
    // fail, no first event is sent, and the next call finds staticProperties true and resumes at
    // the dynamic ones.
    return (steps.staticProperties || TryRefreshStaticProperties()) &&
           EnsureStep(steps.dynamicProperties, "Dynamic properties",
                      [] { Service().SetDynamicSuperProperties(AnalyticsCommonPropertyProvider::DynamicSnapshot); }) &&
           EnsureStep(steps.firstEvent, "First event", [] { Service().TrackFirst(FirstEventName); }) &&
           EnsureStep(steps.autoTracking, "Auto tracking", [] { Service().EnableAutoTracking(AutoTrackedEvents); });
}
} // namespace

void TelemetryInitializer::Initialize(const std::string& userId)
{
    const Platform::SdkSettings settings = Platform::SdkSettings::Load();
    if (!InitializeCore(settings.telemetryAppId, settings.telemetryServer, userId))
        return;
    // Reached also by a repeated call that finds its steps done, which then just flushes again.
    AnalyticsEventHub::FlushPendingTelemetry(std::bind_front(&ITelemetrySdk::TrackAt, &Service()));
    AnalyticsEventHub::FlushTelemetryBatch(TelemetryBatchSink::ReasonAppStart);
}

void TelemetryInitializer::Login(const std::string& userId)
{
    // An id that comes before the start is not kept, so it has to be passed again. An empty one
    // does not use up the assignment.
    if (Initialized() && !userId.empty())
        EnsureStep(Steps().userIdAssigned, "User ID assignment", [&] { Service().Login(userId); });
}

void TelemetryInitializer::RefreshStaticProperties()
{
    TryRefreshStaticProperties();
}

AnalyticsRuntimeMode TelemetryInitializer::ResolveInitializationMode(bool editor, bool development)
{
    return AnalyticsEventHub::ResolveMode(editor, development);
}

bool TelemetryInitializer::Initialized()
{
    return Steps().initialized;
}

bool TelemetryInitializer::UserIdAssigned()
{
    return Steps().userIdAssigned;
}

bool TelemetryInitializer::CommonPropertiesReady()
{
    return Steps().staticProperties && Steps().dynamicProperties;
}

bool TelemetryInitializer::EventTrackingReady()
{
    // Auto tracking is last in the chain, so its flag implies the other steps, except the account
    // id.
    return Steps().autoTracking;
}
} // namespace Pourwell::Analytics
