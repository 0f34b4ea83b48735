/*
 * Turns stage payloads and item actions into analytics events. The start, fail and end events
 * share a helper that adds the level and attempt id, then append their own fields, the arena round
 * and lap and, where present, the content context. Rules that span two fields are checked here
 * before Send, since the draft's calls take one field at a time. Item use is also reported to the
 * ads mediation.
 */
#include "analytics/analytics_events.h"

#include "analytics/events/event_draft.h"
#include "analytics/mediation_event_tracker.h"
#include "base/strings.h"

namespace Pourwell::Analytics::AnalyticsEvents
{
using AnalyticsEventValidation::RefuseArgument;

namespace
{
// The one fill rate that a clear may report. It is compared exactly, so a caller has to pass this
// value itself and not a computed sum that comes close.
constexpr float FullFillRate = 100.0f;

// The attempt id is what ties the start, the fails and the end of one attempt together, so all
// three events begin here.
EventDraft AttemptEvent(std::string name, int level, std::int64_t attemptId)
{
    return EventDraft(std::move(name)).Level(level).Positive("stage_attempt_id", attemptId);
}

// Works on the caller's draft and returns the same reference, so it can be nested or followed by
// more fields. The draft must be a named object, as a temporary does not bind to the parameter.
EventDraft& WithArena(EventDraft& event, StageArenaContext arena)
{
    return event.Any("arena_round", arena.Round()).Any("arena_lap", arena.Lap());
}

EventDraft& WithContent(EventDraft& event, StageContentContext content)
{
    // A played level of 0 or less stands for no content context. Both fields are then left out, so
    // is_fallback does not appear without played_level.
    if (content.PlayedLevel() > 0)
        event.Any("is_fallback", content.IsFallback()).Any("played_level", content.PlayedLevel());
    return event;
}
} // namespace

void StageStart(const StageStartPayload& payload)
{
    EventDraft event = AttemptEvent("kt_stage_start", payload.Level, payload.AttemptId);
    event.NonNegative("retry_count", payload.RetryCount)
        .Text("active_contents", payload.ActiveContents)
        .Positive("time_limit", payload.TimeLimit);
    // A negative round is raised to 0: -1 is sent as 0, and 3 stays 3.
    WithArena(event, payload.Arena).Any("dedozava_round", std::max(0, payload.DedOzavaRound));
    WithContent(event, payload.Content).Send();
}

void StageFail(const StageFailPayload& payload)
{
    EventDraft event = AttemptEvent("kt_stage_fail", payload.Level, payload.AttemptId);
    event.NonNegative("fail_index", payload.FailIndex)
        .Choice("fail_reason", payload.FailReason)
        .Percentage("fill_rate", payload.FillRate)
        .Duration("elapsed_sec", payload.ElapsedSec)
        .NonNegative("continue_price", payload.ContinuePrice)
        .Choice("continue_price_affordable", payload.ContinuePriceAvailability)
        .Any("continue_ad", payload.ContinueAd)
        .Text("active_contents", payload.ActiveContents);
    // Price and availability have to agree: NotOffered goes only with a price of 0, so a price of
    // 100 with NotOffered is refused. The reverse is allowed, a price of 0 with another
    // availability.
    if (payload.ContinuePrice != 0 && payload.ContinuePriceAvailability == ContinuePriceAvailability::NotOffered)
        RefuseArgument("A continue price that was not offered must be zero.", "continuePrice");
    WithContent(WithArena(event, payload.Arena), payload.Content).Send();
}

void StageEnd(const StageEndPayload& payload)
{
    const bool isClear = payload.Result == StageEndResult::Clear;
    EventDraft event = AttemptEvent("kt_stage_end", payload.Level, payload.AttemptId);
    event.Choice("result", payload.Result)
        .Duration("duration_sec", payload.DurationSec)
        .NonNegative("retry_count", payload.RetryCount)
        .Percentage("fill_rate", payload.FillRate);
    // Only a clear is tied to 100; the other results may carry whatever percentage was reached.
    if (isClear && payload.FillRate != FullFillRate)
        RefuseArgument("Clear stage end requires a fill rate of 100.", "fillRate");

    event.NonNegative("item_use_count_freeze", payload.FreezeCount)
        .NonNegative("item_use_count_hammer", payload.HammerCount)
        .NonNegative("item_use_count_magnet", payload.MagnetCount)
        .NonNegative("item_use_count_vacuum", payload.VacuumCount)
        .NonNegative("continue_taken", payload.ContinueTaken)
        .NonNegative("drag_count", payload.DragCount)
        .Duration("drag_ms", payload.DragMilliseconds)
        .Text("active_contents", payload.ActiveContents)
        .Duration("remain_seconds", payload.RemainSeconds);
    // DoubleTaken has three states, and these two checks test whether a value is there, not
    // whether it is true. A clear with false passes, a clear without a value is refused, and so is
    // a failed stage with either value.
    if (isClear && !payload.DoubleTaken)
        RefuseArgument("Clear stage end requires a double-taken value.", "doubleTaken");
    if (!isClear && payload.DoubleTaken)
        RefuseArgument("Non-clear stage end must omit the double-taken value.", "doubleTaken");

    WithArena(event, payload.Arena).IfPresent("double_taken", payload.DoubleTaken);
    WithContent(event, payload.Content).Send();
}

void StageLoadFail(int level, int playedLevel, Text reason, Text message)
{
    // The message is cut to StageLoadFailMessageLength before it joins the draft, so a long error
    // text costs its tail and not the event.
    EventDraft("kt_stage_load_fail")
        .Level(level)
        .NonNegative("played_level", playedLevel)
        .Text("fallback_reason", reason)
        .Any("error_message", TruncateUtf16(message, StageLoadFailMessageLength))
        .Send();
}

void ItemUsed(int level, AnalyticsItemId item)
{
    EventDraft("kt_item_use").Level(level).Choice("item_id", item).Send();
    // The mediation learns only that some item was used; which one, and at what level, is in the
    // draft's event.
    MediationEventTracker::UseProp();
}

void ItemBlocked(int level, AnalyticsItemId item, ItemBlockReason reason)
{
    EventDraft("kt_item_blocked").Level(level).Choice("item_id", item).Choice("reason", reason).Send();
}
} // namespace Pourwell::Analytics::AnalyticsEvents
