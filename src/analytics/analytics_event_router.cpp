/*
 * Checks an analytics event, picks the sink for its network and mode, and delivers, defers or
 * drops it. Track is the way in: DebugOnly mode first merges the common properties through
 * WithCommon, while Release mode passes the event's own properties on. Deliver then asks the sink
 * whether it is ready before handing the event over. Bad arguments and colliding property names
 * are the caller's errors and are not turned into dropped events.
 */
#include "analytics/analytics_event_router.h"

#include "analytics/analytics_event_validation.h"
#include "base/log.h"
#include "base/strings.h"

namespace Pourwell::Analytics
{
using namespace AnalyticsEventValidation;

namespace
{
void RequireSink(const IAnalyticsSink* sink, std::string_view name)
{
    if (!sink)
        RefuseArgument("Value cannot be null.", name);
}

// Runs one step and turns an exception into a warning that names the network and the step. The
// result tells whether the step succeeded, so callers can stop there.
template <typename Action>
bool DropOnFailure(AnalyticsNetwork network, std::string_view step, Action action)
{
    return Guarded(Format("[Analytics][{0}] Dropped event after {1} failure", network, step), action,
                   LogLevel::Warning);
}
} // namespace

// The sinks are kept as plain pointers and must outlive the router. Their presence is checked here
// for the given mode, so ResolveSink can dereference them without a test.
AnalyticsEventRouter::AnalyticsEventRouter(AnalyticsRuntimeMode mode, CommonSnapshot common, Sinks sinks,
                                           Defer deferTelemetry)
    : _mode(mode), _common(std::move(common)), _sinks(sinks), _deferTelemetry(std::move(deferTelemetry))
{
    RequireSink(sinks.telemetry, "telemetry");
    RequireSink(sinks.attribution, "attribution");
    if (mode == AnalyticsRuntimeMode::DebugOnly)
    {
        RequireSink(sinks.telemetryDebug, "telemetryDebug");
        RequireSink(sinks.attributionDebug, "attributionDebug");
    }
}

void AnalyticsEventRouter::Track(AnalyticsNetwork network, const std::string& eventName,
                                 const AnalyticsProperties& properties) const
{
    if (!IsDefined(network))
        RefuseRange("Analytics network is not supported.", "network", static_cast<int>(network));
    if (IsBlank(eventName))
        RefuseArgument("Analytics event name is required.", "eventName");

    // A null value is treated as an event without properties, so the merge and the sinks get an
    // object.
    const AnalyticsProperties own = properties.IsNull() ? Json::Object() : properties;
    if (_mode == AnalyticsRuntimeMode::Release)
        Deliver(network, eventName, own);
    else if (const std::optional<AnalyticsProperties> merged = WithCommon(network, own))
        Deliver(network, eventName, *merged);
}

IAnalyticsSink& AnalyticsEventRouter::ResolveSink(AnalyticsNetwork network) const
{
    const bool isRelease = _mode == AnalyticsRuntimeMode::Release;
    if (network == AnalyticsNetwork::Telemetry)
        return isRelease ? *_sinks.telemetry : *_sinks.telemetryDebug;
    return isRelease ? *_sinks.attribution : *_sinks.attributionDebug;
}

std::optional<AnalyticsProperties> AnalyticsEventRouter::WithCommon(AnalyticsNetwork network,
                                                                    const AnalyticsProperties& own) const
{
    AnalyticsProperties merged;
    // If the common properties cannot be read, the whole event is dropped and not sent without
    // them.
    if (!DropOnFailure(network, "common property", [&] { merged = _common(); }))
        return std::nullopt;
    for (const auto& [key, value] : own.Members())
    {
        // This throw lies outside DropOnFailure and reaches the caller of Track. An event with its
        // own "current_level", for instance, fails here instead of silently replacing the common
        // value.
        if (merged.Has(key))
            throw InvalidOperationError("Analytics event property collides with common property: " + key);
        merged.Set(key, value);
    }
    return merged;
}

void AnalyticsEventRouter::Deliver(AnalyticsNetwork network, const std::string& eventName,
                                   const AnalyticsProperties& properties) const
{
    IAnalyticsSink& sink = ResolveSink(network);
    bool isReady = false;
    // A readiness check that throws drops the event at once; it is not offered for deferral.
    if (!DropOnFailure(network, "target readiness", [&] { isReady = sink.IsReady(); }))
        return;

    // Only telemetry can be deferred, and an event that the queue takes leaves no warning.
    // Attribution events, and telemetry refused by a full queue, are dropped with one. An event
    // whose sink was ready but threw in Track is not deferred either.
    if (isReady)
        DropOnFailure(network, "target", [&] { sink.Track(eventName, properties); });
    else if (network != AnalyticsNetwork::Telemetry || !_deferTelemetry || !_deferTelemetry(eventName, properties))
        Log::Warning("[Analytics][{0}] Dropped event because target is not ready: {1}", network, eventName);
}
} // namespace Pourwell::Analytics
