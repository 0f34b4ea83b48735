/*
 * Carries the boards and the player's standing from the service to its callers as plain values.
 * They are copies, so one that was handed out does not follow later changes, and each command
 * answers with a new one.
 */
#pragma once

#include "events/common/command_result.h"
#include "events/leaderboard/leaderboard_country.h"
#include "events/leaderboard/leaderboard_save_data.h"

namespace Pourwell::Leaderboard
{
POURWELL_ENUM(LeaderboardBoard, Weekly, World, Country);
// None stands for success: Answer derives the result's success flag from it.
POURWELL_ENUM(LeaderboardFailureReason, None, Locked, NotJoined, ResultPending, NothingToClaim, InvalidState,
              SaveFailed);

struct LeaderboardRowSnapshot
{
    // Counted from 1 once the row is placed.
    int Rank = 0;
    std::string UserId;
    std::string Nickname;
    std::string AvatarId;
    std::string FrameId;
    /// This week's clears on the weekly board, and the level on the others.
    int Score = 0;
    int RewardGold = 0;
    bool IsMe = false;
    LeaderboardCountry Country = LeaderboardCountry::EN;

    bool operator==(const LeaderboardRowSnapshot&) const = default;
};

struct LeaderboardSnapshot
{
    bool IsUnlocked = false;
    int UnlockClearLevel = 0;
    LeaderboardState State = LeaderboardState::NotJoined;
    bool GuideSeen = false;
    std::int64_t CycleId = 0;
    // 0 while a result is pending; otherwise the time left in the clock's week, even before
    // joining.
    std::int64_t RemainingSeconds = 0;
    int MyWeeklyScore = 0;
    // Equal to LastRank while a result is pending, and 0 before joining.
    int MyWeeklyRank = 0;
    /// These two are 0 unless a result is pending.
    int LastRank = 0;
    int PendingGold = 0;
    int CarriedScore = 0;
    // The clear level, limited to 0..MaxLevel.
    int MyWorldLevel = 0;
    int MyWorldRank = 0;
    int MyCountryRank = 0;
    LeaderboardCountry MyCountry = LeaderboardCountry::EN;
    int MaxLevel = 0;
    std::string MyNickname;
    std::string MyAvatarId;
    std::string MyFrameId;
};

using LeaderboardCommandResult = CommandResult<LeaderboardFailureReason, LeaderboardSnapshot>;
} // namespace Pourwell::Leaderboard
