/*
 * Writes the gold, heart, rewarded ad and payment events. Single values are mostly checked by
 * EventDraft as they are added, and rules that tie two arguments together are checked here before
 * Send, so a refused event is not sent in part. HeartEmpty and GoldSpent also inform
 * MediationEventTracker after their own event, and an exception from the checks or from Send skips
 * that second report.
 */
#include "analytics/analytics_events.h"

#include "analytics/events/event_draft.h"
#include "analytics/mediation_event_tracker.h"

namespace Pourwell::Analytics::AnalyticsEvents
{
using namespace AnalyticsEventValidation;

void HeartEmpty(int level)
{
    EventDraft("kt_heart_empty").Level(level).Send();
    MediationEventTracker::EnergyDepleted();
}

void GoldSpent(int level, GoldSink sink, int amount, int balanceAfter, std::optional<std::int64_t> stageAttemptId)
{
    EventDraft event("kt_gold_spend");
    event.Level(level).Choice("sink", sink).NonNegative("amount", amount).NonNegative("balance_after", balanceAfter);
    // The two tests together make the ID present exactly when the sink is Continue: a HeartRefill
    // spend with an ID throws just as a Continue without one does.
    if (sink == GoldSink::Continue && !stageAttemptId)
        RefuseArgument("A continue gold spend requires a stage attempt ID.", "stageAttemptId");
    if (sink != GoldSink::Continue && stageAttemptId)
        RefuseArgument("Only a continue gold spend can include a stage attempt ID.", "stageAttemptId");
    if (stageAttemptId)
        event.Positive("stage_attempt_id", *stageAttemptId);
    event.Send();
    // A spend is reported as a negative change: 900 becomes -900. The amount is already known not
    // to be negative, so the sign change cannot overflow.
    MediationEventTracker::VirtualResourceTransaction(-amount, MediationResourceType::Coins);
}

void RewardedAdFailed(int level, RewardedAdPlacement placement, RewardedAdFailureReason reason)
{
    EventDraft("kt_ad_rewarded_fail").Level(level).Choice("placement", placement).Choice("reason", reason).Send();
}

void RewardedAdCompleted(RewardedAdPlacement placement, int rewardCoinAmount, int rewardHeartAmount, int level,
                         std::int64_t stageAttemptId, Text policySource, std::optional<AnalyticsItemId> item)
{
    EventDraft event("te_rewarded_ad_complete");
    event.Choice("ad_placement", placement)
        .NonNegative("reward_coin_amount", rewardCoinAmount)
        .NonNegative("reward_heart_amount", rewardHeartAmount)
        .NonNegative("level", level)
        .NonNegative("stage_attempt_id", stageAttemptId)
        .Text("policy_source", policySource);
    // Level 0 is accepted only together with attempt 0, so attempt 7 with level 0 is refused.
    if (stageAttemptId != 0 && level == 0)
        RefuseRange("A stage attempt needs a level.", "stageAttemptId", static_cast<double>(stageAttemptId));
    // The comparison refuses both mismatches: an item with HeartRefill, and the Item placement
    // without an item.
    if (item.has_value() != (placement == RewardedAdPlacement::Item))
        RefuseArgument("Item is required only for item placement.", "item");
    if (item)
        event.Choice("item_id", *item);
    event.Send();
}

void AdAttemptEnded(const AnalyticsProperties& properties)
{
    Track("kt_ad", properties);
}

void PaymentSucceeded(const IapPaymentPayload& payload)
{
    EventDraft event("te_payment");
    event.Text("order_id", payload.OrderId).Text("product_id", payload.ProductId);
    if (payload.Revenue < Decimal())
        RefuseRange("Revenue cannot be negative.", "revenue", payload.Revenue.ToDouble());
    event.Any("revenue", payload.Revenue.ToDouble())
        .Any("is_first_pay", payload.IsFirstPay)
        .Text("currency", payload.Currency)
        .Text("product_name", payload.ProductName)
        .Choice("shop_location", payload.ShopLocation)
        .Any("bonus_coin", std::max(0, payload.BonusCoin))
        .Send();
}

void PaymentFailed(const IapPaymentFailurePayload& payload)
{
    EventDraft("te_payment_fail").Text("product_id", payload.ProductId).Text("fail_reason", payload.FailReason).Send();
}
} // namespace Pourwell::Analytics::AnalyticsEvents
