/*
 * Sends each analytics event through a freshly made router to the telemetry or attribution sink.
 * The sinks and the queue of waiting telemetry live in one HubState, and TelemetrySink and
 * GetAttributionReleaseSink choose the sink in force. Telemetry that finds its sink not ready is
 * queued with its time until FlushPendingTelemetry hands it to a callback. Once
 * InstallTelemetryBatch has run, telemetry goes through the batch, which is also flushed when the
 * app moves to the background.
 */
#include "analytics/analytics_event_hub.h"

#include "analytics/analytics_common_property_provider.h"
#include "analytics/telemetry/telemetry_initializer.h"
#include "analytics/telemetry/telemetry_sinks.h"
#include "app/application_event_system.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "platform/sdk/analytics_sdks.h"

namespace Pourwell::Analytics
{
namespace
{
// Stands in until a real sink is configured, so the router always has a sink to point to. As it is
// never ready, the router drops the event before calling Track; the warning here is for direct
// callers.
class PendingAttributionReleaseSink final : public IAnalyticsSink
{
public:
    bool IsReady() const override { return false; }

    void Track(const std::string& eventName, const AnalyticsProperties&) override
    {
        Log::Warning("[Analytics][Attribution] Dropped event because no release sink is configured: {0}", eventName);
    }
};

struct PendingTelemetry
{
    std::string eventName;
    AnalyticsProperties properties;
    DateTime queuedAt;
};

void TrackWithSdk(const std::string& eventName, const AnalyticsProperties& properties)
{
    Platform::Sdk<Platform::ITelemetrySdk>::Get().Track(eventName, properties);
}

struct HubState
{
    TelemetryAnalyticsSink telemetrySink{TelemetryInitializer::EventTrackingReady, TrackWithSdk};
    // Null until InstallTelemetryBatch runs, and from then on preferred to telemetrySink.
    std::unique_ptr<TelemetryBatchSink> telemetryBatch;
    PendingAttributionReleaseSink attributionPlaceholder;
    std::unique_ptr<IAnalyticsSink> attributionReleaseSink;
    std::vector<PendingTelemetry> pending;
};

HubState& State()
{
    return EngineState<HubState>();
}

IAnalyticsSink& TelemetrySink()
{
    if (State().telemetryBatch)
        return *State().telemetryBatch;
    return State().telemetrySink;
}
} // namespace

void AnalyticsEventHub::Track(AnalyticsNetwork network, const std::string& eventName,
                              const AnalyticsProperties& properties)
{
    CreateRouter().Track(network, eventName, properties);
}

// The router is built anew for each event, so a batch or attribution sink installed in between
// takes effect with the next one. It only borrows the sinks, which HubState owns.
AnalyticsEventRouter AnalyticsEventHub::CreateRouter()
{
    const auto defer = [](const std::string& eventName, const AnalyticsProperties& properties) {
        // The time is taken when the event is deferred, so that a replay can report when it
        // happened and not when the service became ready.
        return TryDeferTelemetry(eventName, properties, WallClock::UtcNow());
    };
    return {AnalyticsRuntimeMode::Release,
            AnalyticsCommonPropertyProvider::FullSnapshot,
            {.telemetry = &TelemetrySink(), .attribution = &GetAttributionReleaseSink()},
            defer};
}

// Either flag is enough for DebugOnly: an editor that is not a development build still gets it.
AnalyticsRuntimeMode AnalyticsEventHub::ResolveMode(bool editor, bool development)
{
    return editor || development ? AnalyticsRuntimeMode::DebugOnly : AnalyticsRuntimeMode::Release;
}

AnalyticsRuntimeMode AnalyticsEventHub::ResolveCompileMode()
{
    return ResolveMode(Application::IsEditor, Application::IsDevelopmentBuild);
}

// Takes ownership. As a configured sink cannot be replaced, references to it given out earlier are
// not invalidated by a second call.
void AnalyticsEventHub::ConfigureAttributionReleaseSink(std::unique_ptr<IAnalyticsSink> sink)
{
    if (State().attributionReleaseSink)
        throw InvalidOperationError("The attribution release sink has already been configured.");
    State().attributionReleaseSink = std::move(sink);
}

IAnalyticsSink& AnalyticsEventHub::GetAttributionReleaseSink()
{
    if (State().attributionReleaseSink)
        return *State().attributionReleaseSink;
    return State().attributionPlaceholder;
}

void AnalyticsEventHub::InstallTelemetryBatch()
{
    // Besides keeping the existing batch, the early return prevents a second background handler
    // from being added.
    if (State().telemetryBatch)
        return;
    State().telemetryBatch = std::make_unique<TelemetryBatchSink>(
        TelemetryInitializer::EventTrackingReady, TrackWithSdk, AnalyticsCommonPropertyProvider::DynamicSnapshot,
        std::make_unique<TelemetryBatchFileStore>(Application::DataFolder() / TelemetryBatchFileStore::FileName));
    // An app in the background may be ended by the system without further notice, so the batch is
    // flushed on the way there.
    ApplicationEventSystem::OnAppStateBackground.Add([] { FlushTelemetryBatch(TelemetryBatchSink::ReasonBackground); });
}

// Does nothing before a batch is installed. A flush that throws ends as a warning and does not
// disturb the caller.
void AnalyticsEventHub::FlushTelemetryBatch(std::string_view reason)
{
    if (TelemetryBatchSink* batch = State().telemetryBatch.get())
        Guarded("[Analytics][Telemetry] Batch flush failed", [&] { batch->Flush(reason); }, LogLevel::Warning);
}

bool AnalyticsEventHub::TryDeferTelemetry(const std::string& eventName, const AnalyticsProperties& properties,
                                          DateTime utc)
{
    // A full queue keeps its oldest events: with 100 waiting, the next one is refused and the
    // router logs it as dropped.
    if (PendingTelemetryCount() >= PendingTelemetryCapacity)
        return false;
    State().pending.push_back({eventName, properties, utc});
    return true;
}

void AnalyticsEventHub::FlushPendingTelemetry(const TrackAt& trackAt)
{
    // The queue is emptied before the replay starts. An event deferred again by the callback
    // therefore lands in the new queue and cannot extend or upset this loop.
    for (const PendingTelemetry& event : std::exchange(State().pending, {}))
    {
        // The failure is caught for each event, so one that throws is lost but those behind it are
        // still replayed.
        try
        {
            trackAt(event.eventName, event.properties, event.queuedAt);
        }
        catch (const std::exception& error)
        {
            Log::Warning("[Analytics][Telemetry] Dropped deferred event after SDK failure: {0} ({1})", event.eventName,
                         error);
        }
    }
}

int AnalyticsEventHub::PendingTelemetryCount()
{
    return CountOf(State().pending);
}

void AnalyticsEventHub::ClearPendingTelemetry()
{
    State().pending.clear();
}
} // namespace Pourwell::Analytics
