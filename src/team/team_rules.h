#pragma once

#include "team/team_config.h"
#include "team/team_records.h"

#include <span>

// The decisions of teams that need no server. Where several blocks hold, the one listed first counts.
namespace Pourwell::Team
{
POURWELL_ENUM(JoinBlock, None, Locked, AlreadyInTeam, Cooldown, Full, LevelTooLow);
POURWELL_ENUM(CreateBlock, None, Locked, AlreadyInTeam, Cooldown, NotEnoughGold);
POURWELL_ENUM(HeartButtonState, Hidden, Offline, Sent, ReceiverFull, DailyLimitReached, Sendable);

namespace TeamJoinPolicy
{
JoinBlock CheckSelf(int clearLevel, const MyTeamState& state, std::int64_t nowMs, const TeamConfig& config);
JoinBlock CheckTeam(const TeamSummary& team, int clearLevel);
JoinBlock Check(const TeamSummary& team, int clearLevel, const MyTeamState& state, std::int64_t nowMs,
                const TeamConfig& config);
CreateBlock CheckCreate(int clearLevel, int gold, const MyTeamState& state, std::int64_t nowMs,
                        const TeamConfig& config);

constexpr bool IsFull(int memberCount, int maxMembers)
{
    return memberCount >= maxMembers;
}

/// The largest public team that the player may join, and of equals the one with the lowest id.
std::optional<TeamSummary> PickQuickJoin(std::span<const TeamSummary> candidates, int clearLevel);
} // namespace TeamJoinPolicy

namespace TeamHeartSendPolicy
{
inline constexpr std::int64_t DayMs = 86'400'000;

/// Online says whether the player is.
HeartButtonState Evaluate(const TeamMember& target, const std::optional<TeamHearts>& hearts, bool online,
                          const TeamConfig& config);
/// Only a heart for an active member earns gold.
int GoldFor(const TeamMember& target, std::int64_t nowMs, const TeamConfig& config);
int RemainingToday(const std::optional<TeamHearts>& hearts, const TeamConfig& config);
} // namespace TeamHeartSendPolicy

/// The team day, which is the calendar day at UTC+9.
namespace KstDay
{
/// As the number yyyyMMdd.
int DayKey(std::int64_t nowUtcMs);
std::int64_t NextMidnightUtcMs(std::int64_t nowUtcMs);
} // namespace KstDay
} // namespace Pourwell::Team
