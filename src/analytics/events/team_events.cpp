/*
 * Builds the team events: opening, joining, applying, leaving, managing, and sending, claiming and
 * using hearts. Each function sends one EventDraft and keeps nothing. Joining a team and sending
 * hearts are also passed on to the attribution bridge, after the draft has been sent.
 */
#include "analytics/analytics_events.h"

#include "analytics/attribution_analytics_bridge.h"
#include "analytics/events/event_draft.h"

namespace Pourwell::Analytics::AnalyticsEvents
{
void TeamOpened()
{
    EventDraft("kt_team_open").Send();
}

void TeamJoined(Text teamId, Text method, int memberCount, bool isPublic)
{
    // Here and in the other team events the team id is added through Any, while method, reason,
    // action and role go through Text.
    EventDraft("kt_team_join")
        .Any("team_id", teamId)
        .Text("method", method)
        .Any("member_count", memberCount)
        .Any("is_public", isPublic)
        .Send();
    // The bridge gets the bare name, without team id, method or member count. It must match the
    // name in the draft if the two services are to be compared.
    AttributionAnalyticsBridge::Event("kt_team_join");
}

void TeamJoinFailed(Text method, Text reason)
{
    EventDraft("kt_team_join_fail").Text("method", method).Text("reason", reason).Send();
}

void TeamApplied(Text teamId, Text action)
{
    EventDraft("kt_team_apply").Any("team_id", teamId).Text("action", action).Send();
}

void TeamLeft(Text teamId, Text reason, Text role, int memberCount)
{
    EventDraft("kt_team_leave")
        .Any("team_id", teamId)
        .Text("reason", reason)
        .Text("role", role)
        .Any("member_count", memberCount)
        .Send();
}

void TeamManaged(Text teamId, Text action, Text role)
{
    EventDraft("kt_team_manage").Any("team_id", teamId).Text("action", action).Text("role", role).Send();
}

void TeamHeartSent(Text teamId, Text mode, int count, int gold, int sentToday)
{
    EventDraft("kt_team_heart_send")
        .Any("team_id", teamId)
        .Text("mode", mode)
        .Positive("count", count)
        .NonNegative("gold", gold)
        .NonNegative("sent_today", sentToday)
        .Send();
    // Runs after Send, so an exception thrown there would keep this event from the bridge as well.
    AttributionAnalyticsBridge::Event("kt_team_heart_send");
}

void TeamHeartClaimed(int count, int senders, int droppedFull, int bankAfter)
{
    // The count goes through NonNegative here but through Positive when hearts are sent or used,
    // so a claim that brings in 0 hearts can still be reported.
    EventDraft("kt_team_heart_claim")
        .NonNegative("count", count)
        .NonNegative("senders", senders)
        .NonNegative("dropped_full", droppedFull)
        .NonNegative("bank_after", bankAfter)
        .Send();
}

void TeamHeartUsed(Text mode, int count, int bankAfter)
{
    EventDraft("kt_team_heart_use")
        .Text("mode", mode)
        .Positive("count", count)
        .NonNegative("bank_after", bankAfter)
        .Send();
}
} // namespace Pourwell::Analytics::AnalyticsEvents
