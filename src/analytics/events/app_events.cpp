/*
 * Sends the app and profile events: each function builds an EventDraft in one chain, whose checks
 * run in the order written, and the closing Send is reached only if none of them threw.
 */
#include "analytics/analytics_events.h"

#include "analytics/events/event_draft.h"

namespace Pourwell::Analytics::AnalyticsEvents
{
void LoadingCompleted()
{
    EventDraft("complete_loading").Send();
}

void HomeViewed(int userLevel)
{
    // Level() would write the key level; this event uses user_level with the same minimum of 1.
    EventDraft("view_home").Positive("user_level", userLevel).Send();
}

void CampaignResolve(bool found, Text source, int tryIndex, int secSinceLaunch, Text trigger, Text reason)
{
    EventDraft("kt_campaign_resolve")
        .Any("result", found ? "found" : "not_found")
        .Text("source", source)
        .Positive("try_index", tryIndex)
        .NonNegative("sec_since_launch", secSinceLaunch)
        .Text("trigger", trigger)
        .Text("reason", reason)
        .Send();
}

void ProfileItemEquipped(Text kind, Text itemId)
{
    EventDraft("kt_profile_equip").Text("kind", kind).Text("item_id", itemId).Send();
}
} // namespace Pourwell::Analytics::AnalyticsEvents
