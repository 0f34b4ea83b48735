#pragma once

#include "analytics/analytics_sink.h"
#include "analytics/analytics_types.h"

#include <functional>

namespace Pourwell::Analytics
{
POURWELL_ENUM(AnalyticsRuntimeMode, DebugOnly, Release);

/// Hands an event to the sink of its network. Trouble with a sink never reaches the caller: the event is dropped with
/// a warning.
class AnalyticsEventRouter
{
public:
    struct Sinks
    {
        IAnalyticsSink* telemetry = nullptr;
        IAnalyticsSink* attribution = nullptr;
        /// Needed in DebugOnly mode only.
        IAnalyticsSink* telemetryDebug = nullptr;
        IAnalyticsSink* attributionDebug = nullptr;
    };

    /// All common properties, which DebugOnly mode merges into each event. In Release mode the service adds them.
    using CommonSnapshot = std::function<AnalyticsProperties()>;
    /// Is offered a telemetry event whose sink is not ready, and answers whether it took it.
    using Defer = std::function<bool(const std::string& eventName, const AnalyticsProperties& properties)>;

    AnalyticsEventRouter(AnalyticsRuntimeMode mode, CommonSnapshot common, Sinks sinks, Defer deferTelemetry = {});

    void Track(AnalyticsNetwork network, const std::string& eventName, const AnalyticsProperties& properties) const;
    IAnalyticsSink& ResolveSink(AnalyticsNetwork network) const;

private:
    std::optional<AnalyticsProperties> WithCommon(AnalyticsNetwork network, const AnalyticsProperties& own) const;
    void Deliver(AnalyticsNetwork network, const std::string& eventName, const AnalyticsProperties& properties) const;

    AnalyticsRuntimeMode _mode;
    CommonSnapshot _common;
    Sinks _sinks;
    Defer _deferTelemetry;
};
} // namespace Pourwell::Analytics
