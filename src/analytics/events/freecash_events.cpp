/*
 * Sends the FreeCash events through EventDraft; opening the link is also reported to the
 * attribution bridge.
 */
#include "analytics/analytics_events.h"

#include "analytics/attribution_analytics_bridge.h"
#include "analytics/events/event_draft.h"

namespace Pourwell::Analytics::AnalyticsEvents
{
void FreeCashPopup(int level, FreeCashEntryTrigger trigger, FreeCashPopupAction action,
                   const FreeCashPopupDetails& details)
{
    // Level, trigger and action are checked, while the details are added unchecked if present.
    // With only gold set, to 0, the event ends with gold 0 and has none of the other four.
    EventDraft("kt_freecash_popup")
        .Level(level)
        .Choice("trigger", trigger)
        .Choice("action", action)
        .IfPresent("link_gold", details.linkGold)
        .IfPresent("copy_ver", details.copyVer)
        .IfPresent("link_noads_h", details.linkNoAdsHours)
        .IfPresent("gold", details.gold)
        .IfPresent("mission_count", details.missionCount)
        .Send();
}

void FreeCashEarnGrant(bool isDuplicate, int pendingCount)
{
    EventDraft("kt_freecash_earn_grant")
        .Any("is_duplicate", isDuplicate)
        .NonNegative("pending_count", pendingCount)
        .Send();
}

void FreeCashLinked(int level)
{
    EventDraft("kt_freecash_linked").Level(level).Send();
}

void FreeCashLinkOpened()
{
    EventDraft("kt_freecash_click").Send();
    // Runs after the telemetry event, so if Send throws, this report is not made.
    AttributionAnalyticsBridge::Event("kt_freecash_click");
}
} // namespace Pourwell::Analytics::AnalyticsEvents
