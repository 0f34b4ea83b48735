/*
 * Builds the pass events, each in a single EventDraft chain that is sent at once, with no state
 * kept and no other service told. Amounts and tiers pass through the draft's range calls, so the
 * limits of a field can be read from the call that adds it.
 */
#include "analytics/analytics_events.h"

#include "analytics/events/event_draft.h"

namespace Pourwell::Analytics::AnalyticsEvents
{
void PassView(Text entry, bool isPremium, int tier)
{
    EventDraft("kt_pass_view").Text("entry", entry).Any("is_premium", isPremium).NonNegative("tier", tier).Send();
}

void PassPurchasePopup(Text entry, Text action, int tier)
{
    EventDraft("kt_pass_purchase_popup").Text("entry", entry).Text("action", action).NonNegative("tier", tier).Send();
}

void PassKeyEarn(Text seasonId, int keys, int totalKeys, int level, Text difficulty, Text source)
{
    // The level is added as an ordinary NonNegative field and not through the draft's Level call
    // that the stage and offer events use; keys go through Positive, as an earning of 0 is no
    // earning.
    EventDraft("kt_pass_key_earn")
        .Text("season_id", seasonId)
        .Positive("keys", keys)
        .NonNegative("total_keys", totalKeys)
        .NonNegative("level", level)
        .Text("difficulty", difficulty)
        .Text("source", source)
        .Send();
}

void PassClaim(Text seasonId, int tier, Text track, Text rewards)
{
    EventDraft("kt_pass_claim")
        .Text("season_id", seasonId)
        .NonNegative("tier", tier)
        .Text("track", track)
        .Any("rewards", rewards)
        .Send();
}

void PassSettle(Text seasonId, int finalTier, int bonusCoins, int unclaimed)
{
    EventDraft("kt_pass_settle")
        .Text("season_id", seasonId)
        .NonNegative("final_tier", finalTier)
        .NonNegative("bonus_coins", bonusCoins)
        .NonNegative("unclaimed", unclaimed)
        .Send();
}
} // namespace Pourwell::Analytics::AnalyticsEvents
