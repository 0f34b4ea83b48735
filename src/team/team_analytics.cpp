/*
 * Forwards each team report to the analytics event of the same name, with its arguments unchanged
 * and in the same order. Two helpers turn game values into the texts that reports carry: Role for
 * a role, and Fail for a refused join.
 */
#include "team/team_analytics.h"

#include "analytics/analytics_events.h"
#include "team/team_dto_mapper.h"

namespace Pourwell::Team
{
namespace Events = Analytics::AnalyticsEvents;

void TeamAnalytics::Joined(Text teamId, Text method, int memberCount, bool isPublic)
{
    Events::TeamJoined(teamId, method, memberCount, isPublic);
}

void TeamAnalytics::JoinFailed(Text method, Text reason)
{
    Events::TeamJoinFailed(method, reason);
}

void TeamAnalytics::Applied(Text teamId, Text action)
{
    Events::TeamApplied(teamId, action);
}

void TeamAnalytics::Left(Text teamId, Text reason, Text role, int memberCount)
{
    Events::TeamLeft(teamId, reason, role, memberCount);
}

void TeamAnalytics::Managed(Text teamId, Text action, Text role)
{
    Events::TeamManaged(teamId, action, role);
}

void TeamAnalytics::HeartSent(Text teamId, Text mode, int count, int gold, int sentToday)
{
    Events::TeamHeartSent(teamId, mode, count, gold, sentToday);
}

void TeamAnalytics::HeartClaimed(int count, int senders, int droppedFull, int bankAfter)
{
    Events::TeamHeartClaimed(count, senders, droppedFull, bankAfter);
}

void TeamAnalytics::HeartUsed(Text mode, int count, int bankAfter)
{
    Events::TeamHeartUsed(mode, count, bankAfter);
}

// Shares the server's spelling, so a change to ToWire changes the reports too. TeamRole::None
// comes out as "member".
const char* TeamAnalyticsValue::Role(TeamRole role)
{
    return TeamDtoMapper::ToWire(role);
}

// For a join that a local rule blocked; a block without a text of its own is reported as "error".
const char* TeamAnalyticsValue::Fail(JoinBlock block)
{
    switch (block)
    {
    case JoinBlock::Cooldown:
        return FailCooldown;
    case JoinBlock::Full:
        return FailFull;
    case JoinBlock::LevelTooLow:
        return FailLevel;
    default:
        return FailError;
    }
}

// For a join that the server refused. The codes must match exactly: "GUILD_FULL" gives "full", and
// an unknown or empty code gives "error".
const char* TeamAnalyticsValue::Fail(std::string_view errorCode)
{
    if (errorCode == "GUILD_FULL")
        return FailFull;
    return errorCode == "REJOIN_COOLDOWN" ? FailCooldown : FailError;
}
} // namespace Pourwell::Team
