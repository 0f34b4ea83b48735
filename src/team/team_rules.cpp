/*
 * Computes join, heart and day decisions purely from the values passed in, the current time among
 * them. The join checks are layered: Check puts the player's own blocks before the team's,
 * CheckCreate reuses the player's part and adds the price, and PickQuickJoin reuses the team's
 * part for its public candidates. Both day functions start from the same shifted date, so the day
 * key changes exactly at the midnight that NextMidnightUtcMs gives.
 */
#include "team/team_rules.h"

#include "base/date_time.h"
#include "base/strings.h"

namespace Pourwell::Team
{
namespace
{
constexpr int TeamDayOffsetHours = 9;

// The time is moved nine hours ahead before the clock part is cut off, so the UTC date of the
// result is the team day.
DateTime TeamDate(std::int64_t nowUtcMs)
{
    return DateTime::FromUnixMilliseconds(nowUtcMs).AddHours(TeamDayOffsetHours).Date();
}

bool IsBetterPick(const TeamSummary& team, const TeamSummary& best)
{
    // Ids are compared by UTF-16 code units, an order that can differ from that of the UTF-8 bytes
    // for characters outside the basic plane.
    return team.MemberCount != best.MemberCount ? team.MemberCount > best.MemberCount
                                                : ToUtf16(team.Id) < ToUtf16(best.Id);
}
} // namespace

JoinBlock TeamJoinPolicy::CheckSelf(int clearLevel, const MyTeamState& state, std::int64_t nowMs,
                                    const TeamConfig& config)
{
    if (clearLevel < config.UnlockClearLevel)
        return JoinBlock::Locked;
    if (state.Team)
        return JoinBlock::AlreadyInTeam;
    // The end itself is free: a cooldown that ends at 5000 blocks at 4999 and no longer at 5000.
    return nowMs < state.CooldownEndsAtMs ? JoinBlock::Cooldown : JoinBlock::None;
}

JoinBlock TeamJoinPolicy::CheckTeam(const TeamSummary& team, int clearLevel)
{
    if (IsFull(team.MemberCount, team.MaxMembers))
        return JoinBlock::Full;
    // A team without Data sets no level requirement.
    return team.Data && clearLevel < team.Data->MinLevel ? JoinBlock::LevelTooLow : JoinBlock::None;
}

JoinBlock TeamJoinPolicy::Check(const TeamSummary& team, int clearLevel, const MyTeamState& state, std::int64_t nowMs,
                                const TeamConfig& config)
{
    const JoinBlock own = CheckSelf(clearLevel, state, nowMs, config);
    return own != JoinBlock::None ? own : CheckTeam(team, clearLevel);
}

CreateBlock TeamJoinPolicy::CheckCreate(int clearLevel, int gold, const MyTeamState& state, std::int64_t nowMs,
                                        const TeamConfig& config)
{
    switch (CheckSelf(clearLevel, state, nowMs, config))
    {
    case JoinBlock::Locked:
        return CreateBlock::Locked;
    case JoinBlock::AlreadyInTeam:
        return CreateBlock::AlreadyInTeam;
    case JoinBlock::Cooldown:
        return CreateBlock::Cooldown;
    // CheckSelf gives no team block such as Full, so what arrives here is None.
    default:
        return gold < config.CreateCostGold ? CreateBlock::NotEnoughGold : CreateBlock::None;
    }
}

std::optional<TeamSummary> TeamJoinPolicy::PickQuickJoin(std::span<const TeamSummary> candidates, int clearLevel)
{
    std::optional<TeamSummary> best;
    for (const TeamSummary& team : candidates)
    {
        if (team.IsPublic && CheckTeam(team, clearLevel) == JoinBlock::None && (!best || IsBetterPick(team, *best)))
            best = team;
    }
    return best;
}

HeartButtonState TeamHeartSendPolicy::Evaluate(const TeamMember& target, const std::optional<TeamHearts>& hearts,
                                               bool online, const TeamConfig& config)
{
    if (!hearts)
        return HeartButtonState::Hidden;
    if (!online)
        return HeartButtonState::Offline;
    if (target.HeartSent)
        return HeartButtonState::Sent;
    if (target.HeartFull)
        return HeartButtonState::ReceiverFull;
    return hearts->SentToday < config.GiftDailyLimit ? HeartButtonState::Sendable : HeartButtonState::DailyLimitReached;
}

int TeamHeartSendPolicy::GoldFor(const TeamMember& target, std::int64_t nowMs, const TeamConfig& config)
{
    // The edge counts as active: with ActiveDays 7, a member last seen exactly 604800000 ms ago
    // still earns the gold.
    return target.Online || target.LastSeenAtMs >= nowMs - config.ActiveDays * DayMs ? config.GiftGold : 0;
}

int TeamHeartSendPolicy::RemainingToday(const std::optional<TeamHearts>& hearts, const TeamConfig& config)
{
    // More hearts sent than the limit allows gives 0, not a negative rest.
    return hearts ? std::max(0, config.GiftDailyLimit - hearts->SentToday) : 0;
}

int KstDay::DayKey(std::int64_t nowUtcMs)
{
    const DateTime date = TeamDate(nowUtcMs);
    // Month and day take two digits each, so month 4, day 9 ends the key in 0409 and later days
    // have larger keys.
    return (date.Year() * 100 + date.Month()) * 100 + date.Day();
}

std::int64_t KstDay::NextMidnightUtcMs(std::int64_t nowUtcMs)
{
    // At 16:00 UTC the team clock shows 01:00 of the next date; the midnight after that falls at
    // 15:00 UTC on that next date.
    return TeamDate(nowUtcMs).AddDays(1).AddHours(-TeamDayOffsetHours).UnixMilliseconds();
}
} // namespace Pourwell::Team
