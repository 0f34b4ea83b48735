#pragma once

#include "analytics/analytics_event_router.h"
#include "base/date_time.h"

#include <memory>

namespace Pourwell::Analytics
{
/// The one way out for analytics events. Those for the primary service wait here until it is ready.
class AnalyticsEventHub
{
public:
    static constexpr int PendingTelemetryCapacity = 100;

    using TrackAt = std::function<void(const std::string& eventName, const AnalyticsProperties&, DateTime utc)>;

    static void Track(AnalyticsNetwork network, const std::string& eventName, const AnalyticsProperties& properties);
    static AnalyticsEventRouter CreateRouter();
    static AnalyticsRuntimeMode ResolveMode(bool editor, bool development);
    static AnalyticsRuntimeMode ResolveCompileMode();

    /// Once only: a second sink throws InvalidOperationError.
    static void ConfigureAttributionReleaseSink(std::unique_ptr<IAnalyticsSink> sink);
    /// One that is never ready, until a sink is configured.
    static IAnalyticsSink& GetAttributionReleaseSink();

    /// Puts the batching sink in front of the primary service, once.
    static void InstallTelemetryBatch();
    static void FlushTelemetryBatch(std::string_view reason);

    /// False when the queue is full.
    static bool TryDeferTelemetry(const std::string& eventName, const AnalyticsProperties& properties, DateTime utc);
    /// Replays the waiting events in order, each with the time at which it happened.
    static void FlushPendingTelemetry(const TrackAt& trackAt);
    static int PendingTelemetryCount();
    static void ClearPendingTelemetry();
};
} // namespace Pourwell::Analytics
