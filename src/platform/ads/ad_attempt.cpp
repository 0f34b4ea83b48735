/*
 * Collects the properties of one ad request and sends them as a single analytics event. The
 * constructor checks its arguments and starts the latency clock, Displayed and RewardGranted add
 * what happened, and Finish adds the result and sends. An impression has to be reported through
 * Displayed before Finish, or the result becomes an error.
 */
#include "platform/ads/ad_attempt.h"

#include "analytics/analytics_event_validation.h"
#include "analytics/analytics_events.h"
#include "analytics/events/wire_text.h"
#include "base/numbers.h"
#include "engine/scene/time.h"

namespace Pourwell::Platform
{
using namespace Analytics::AnalyticsEventValidation;

namespace
{
bool IsKnownItem(const std::string& itemId)
{
    const auto isIt = [&](Analytics::AnalyticsItemId item) { return Analytics::WireText(item) == itemId; };
    return std::ranges::any_of(EnumValues<Analytics::AnalyticsItemId>(), isIt);
}
} // namespace

AdAttempt::AdAttempt(int level, std::string_view adType, std::string_view placement, std::int64_t stageAttemptId,
                     std::string_view policySource, std::optional<std::string> itemId)
{
    RequireNonNegative(level, "level");
    RequireText(policySource, "policySource");
    if (adType != "rewarded" && adType != "interstitial" && adType != "appopen")
        RefuseArgument("Unknown ad type.", "adType");
    RequireText(placement, "placement");
    RequireNonNegative(stageAttemptId, "stageAttemptId");
    // Level 0 is outside a tracked stage, so there is no stage for an attempt id to belong to.
    if (level == 0 && stageAttemptId != 0)
        RefuseRange("A stage attempt needs a level.", "stageAttemptId", static_cast<double>(stageAttemptId));
    // Refuses both mismatches: an id with another placement, and the placement "item" without an
    // id.
    if (itemId.has_value() != (placement == "item"))
        RefuseArgument("Item ID is required only for item placement.", "itemId");
    if (itemId && !IsKnownItem(*itemId))
        RefuseArgument("Unknown item ID.", "itemId");

    // Latency counts from here, once the arguments have passed.
    _requestedAt = Time::RealNow();
    _properties = Json::Object({
        {"level", level},
        {"ad_type", adType},
        {"placement", placement},
        {"policy_source", policySource},
        {"network", ""},
        {"ad_unit_id", ""},
    });
    // Left out when 0, so that the event does not name an attempt that does not exist.
    if (stageAttemptId != 0)
        _properties.Set("stage_attempt_id", stageAttemptId);
    if (itemId)
        _properties.Set("item_id", *itemId);
    // Only rewarded ads carry this key, and RewardGranted takes its presence as the sign of one.
    if (adType == "rewarded")
        _properties.Set("rewarded", false);
}

void AdAttempt::SetAdUnit(std::string_view adUnitId)
{
    _properties.Set("ad_unit_id", adUnitId);
}

// Only the first call counts. Its ad unit replaces the one from SetAdUnit.
void AdAttempt::Displayed(std::string_view network, std::string_view adUnitId)
{
    if (std::exchange(_displayed, true))
        return;
    // Halves go to the even number: 0.0625 s is 62.5 ms and is recorded as 62.
    const double latency = RoundHalfToEven((Time::RealNow() - _requestedAt) * MillisecondsPerSecond);
    _properties.Set("network", network);
    _properties.Set("ad_unit_id", adUnitId);
    _properties.Set("latency_ms", TruncateToLong(std::max(0.0, latency)));
}

void AdAttempt::RewardGranted()
{
    if (_properties.Has("rewarded"))
        _properties.Set("rewarded", true);
}

void AdAttempt::Finish(AdAttemptResult result)
{
    if (_finished)
        return;
    // The text comes first because ResultText refuses an unknown result, which then leaves the
    // attempt unfinished. The flag is set before sending, so a call made from within the send
    // cannot send again.
    _properties.Set("result", ResultText(result));
    _finished = true;
    Analytics::AnalyticsEvents::AdAttemptEnded(_properties);
}

std::string AdAttempt::ResultText(AdAttemptResult result) const
{
    if (!IsDefined(result))
        RefuseRange("Unknown ad attempt result.", "result", static_cast<int>(result));
    // An impression that was never displayed is not counted as one.
    if (result == AdAttemptResult::Impression && !_displayed)
        return "error";
    return result == AdAttemptResult::NoFill ? "nofill" : Analytics::WireText(result);
}

void FinishAttempt(const AdAttemptPtr& attempt, AdAttemptResult result)
{
    if (attempt)
        attempt->Finish(result);
}
} // namespace Pourwell::Platform
