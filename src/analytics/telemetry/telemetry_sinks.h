#pragma once

#include "analytics/analytics_sink.h"
#include "analytics/telemetry/telemetry_batch_store.h"

#include <functional>
#include <memory>

// The two ways to the primary analytics service.
namespace Pourwell::Analytics
{
using TelemetryReadiness = std::function<bool()>;
using TelemetryTrack = std::function<void(const std::string& eventName, const AnalyticsProperties& properties)>;

/// Hands each event straight to the service.
class TelemetryAnalyticsSink final : public IAnalyticsSink
{
public:
    TelemetryAnalyticsSink(TelemetryReadiness isReady, TelemetryTrack track);

    bool IsReady() const override { return _isReady(); }
    void Track(const std::string& eventName, const AnalyticsProperties& properties) override;

private:
    TelemetryReadiness _isReady;
    TelemetryTrack _track;
};

/// Collects events in a queue that a store mirrors, and sends them in batches. Delivery is at least once.
class TelemetryBatchSink final : public IAnalyticsSink
{
public:
    static constexpr const char* BatchEventName = "event_batch";
    static constexpr std::string_view ReasonAppStart = "app_start";
    static constexpr std::string_view ReasonBackground = "background";
    static constexpr std::string_view ReasonCapReached = "cap_reached";
    static constexpr std::string_view EventTimeFormat = "yyyy-MM-dd HH:mm:ss.fff";
    static constexpr int DefaultCapacity = 50;

    /// The properties that each queued event is given, unless it has them.
    using Context = std::function<AnalyticsProperties()>;

    TelemetryBatchSink(TelemetryReadiness isReady, TelemetryTrack track, Context context,
                       std::unique_ptr<ITelemetryBatchStore> store, int capacity = DefaultCapacity);

    /// Payments and rewards do not wait for a batch.
    static bool IsImmediate(std::string_view eventName);

    bool IsReady() const override { return _isReady(); }
    void Track(const std::string& eventName, const AnalyticsProperties& properties) override;
    void Flush(std::string_view reason);
    int QueuedCount();

private:
    Json BuildItem(const std::string& eventName, const AnalyticsProperties& properties) const;
    void EnsureRestored();
    bool TrySendBatch(std::string_view reason);

    TelemetryReadiness _isReady;
    TelemetryTrack _track;
    Context _context;
    std::unique_ptr<ITelemetryBatchStore> _store;
    int _capacity;
    std::vector<Json> _queue;
    /// Until the store has been read it is never written over, since it may hold events that the queue lacks.
    bool _restored = false;
    /// What was appended to the store before it could be read: it is queued or sent already.
    std::vector<Json> _storedBeforeRestore;
};
} // namespace Pourwell::Analytics
