/*
 * Holds a direct sink, which drops an event when the SDK is not ready or fails, and a batching
 * sink, which keeps it. In the batching sink an event is stamped, queued and appended to the
 * store, and a flush sends the queue from its front in slices of at most the capacity. The queue
 * is what gets sent; the store is read to refill it and shortened after each batch. Store failures
 * are logged and leave the queue working in memory.
 */
#include "analytics/telemetry/telemetry_sinks.h"

#include "analytics/analytics_event_validation.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/time.h"

namespace Pourwell::Analytics
{
namespace
{
bool Attempt(std::string_view failure, const std::function<void()>& action)
{
    return Guarded("[Analytics][Telemetry] " + std::string(failure), action, LogLevel::Warning);
}

bool TryStore(const std::function<void()>& action)
{
    return Attempt("Batch store failed", action);
}
} // namespace

TelemetryAnalyticsSink::TelemetryAnalyticsSink(TelemetryReadiness isReady, TelemetryTrack track)
    : _isReady(std::move(isReady)), _track(std::move(track))
{
}

void TelemetryAnalyticsSink::Track(const std::string& eventName, const AnalyticsProperties& properties)
{
    if (IsReady())
        Attempt("Dropped event after SDK failure", [&] { _track(eventName, properties); });
    else
        Log::Warning("[Analytics][Telemetry] Dropped event because the SDK is not ready: {0}", eventName);
}

TelemetryBatchSink::TelemetryBatchSink(TelemetryReadiness isReady, TelemetryTrack track, Context context,
                                       std::unique_ptr<ITelemetryBatchStore> store, int capacity)
    : _isReady(std::move(isReady)), _track(std::move(track)), _context(std::move(context)), _store(std::move(store)),
      _capacity(capacity)
{
    if (capacity < 1)
        AnalyticsEventValidation::RefuseRange("Capacity must be positive.", "capacity", capacity);
}

bool TelemetryBatchSink::IsImmediate(std::string_view eventName)
{
    return eventName == "te_payment" || eventName == "te_payment_fail" || eventName == "te_rewarded_ad_complete";
}

void TelemetryBatchSink::Track(const std::string& eventName, const AnalyticsProperties& properties)
{
    if (IsImmediate(eventName))
    {
        // Goes out without entering the queue or the store, and an exception from _track reaches
        // the caller.
        _track(eventName, properties.IsNull() ? Json::Object() : properties);
        return;
    }

    const Json item = BuildItem(eventName, properties);
    EnsureRestored();
    _queue.push_back(item);
    // While the store is still unread, the item is remembered, so that a later load does not queue
    // it a second time.
    if (TryStore([&] { _store->Append(item); }) && !_restored)
        _storedBeforeRestore.push_back(item);
    // With a capacity of 50 the 50th event starts a flush. If that sends nothing, the queue grows
    // past 50 and each further event tries again.
    if (CountOf(_queue) >= _capacity)
        Flush(ReasonCapReached);
}

void TelemetryBatchSink::Flush(std::string_view reason)
{
    if (!IsReady())
        return;
    EnsureRestored();
    while (!_queue.empty() && TrySendBatch(reason))
    {
        // Shortened only after the batch was sent: a crash in between sends those events twice
        // instead of losing them.
        if (_restored)
            TryStore([&] { _store->Rewrite(_queue); });
    }
}

int TelemetryBatchSink::QueuedCount()
{
    EnsureRestored();
    return CountOf(_queue);
}

Json TelemetryBatchSink::BuildItem(const std::string& eventName, const AnalyticsProperties& properties) const
{
    // The time is taken now, since the batch may leave much later.
    Json item =
        Json::Object({{"event_name", eventName}, {"event_time", WallClock::UtcNow().ToString(EventTimeFormat)}});
    const auto addAll = [&item](const Json& source, bool replace) {
        if (source.IsNull())
            return;
        for (const auto& [key, value] : source.Members())
        {
            if (!value.IsNull() && (replace || !item.Has(key)))
                item.Set(key, value);
        }
    };
    // The event's own values win: with level 3 here and level 5 in the context, the item keeps 3.
    // Should the context throw, the item is still queued with what it has.
    addAll(properties, true);
    Attempt("Batch item context failed", [&] { addAll(_context(), false); });
    return item;
}

void TelemetryBatchSink::EnsureRestored()
{
    std::vector<Json> stored;
    // A failed load leaves _restored false, so the next call tries again.
    if (_restored || !TryStore([&] { stored = _store->Load(); }))
        return;
    _restored = true;
    // Say the store held A and B, could not be read, and then had C appended. The load now gives
    // A, B, C; C is taken out, and A and B go in front of the queue. One match is erased for each
    // own item, so an equal item from an earlier run survives.
    for (const Json& own : std::exchange(_storedBeforeRestore, {}))
    {
        const auto sameText = [text = own.Dump()](const Json& item) { return item.Dump() == text; };
        if (const auto found = std::ranges::find_if(stored, sameText); found != stored.end())
            stored.erase(found);
    }
    _queue.insert(_queue.begin(), stored.begin(), stored.end());
}

bool TelemetryBatchSink::TrySendBatch(std::string_view reason)
{
    // A queue of 120 with a capacity of 50 leaves as 50, 50 and 20.
    const int count = std::min(_capacity, CountOf(_queue));
    Json events = Json::Array();
    events.Items().assign(_queue.begin(), _queue.begin() + count);
    const Json batch = Json::Object({{"flush_reason", reason}, {"event_count", count}, {"events", std::move(events)}});
    if (!Attempt("Batch send failed, kept in queue", [&] { _track(BatchEventName, batch); }))
        return false;
    _queue.erase(_queue.begin(), _queue.begin() + count);
    return true;
}
} // namespace Pourwell::Analytics
