#pragma once

#include "events/arena/arena_loop_list.h"
#include "events/arena/arena_save_data.h"
#include "events/leaderboard/leaderboard_country.h"

// What the arena service answers.
namespace Pourwell::Arena
{
POURWELL_ENUM(ArenaFailureReason, None, Locked, Unavailable, NotJoined, AlreadyJoined, ResultPending, StageMismatch,
              NothingToClaim, SaveFailed);

struct ArenaCommandResult
{
    bool Succeeded = false;
    ArenaFailureReason Reason = ArenaFailureReason::None;

    static ArenaCommandResult Ok() { return {true}; }
    static ArenaCommandResult Fail(ArenaFailureReason reason) { return {false, reason}; }
};

/// The stage that the arena assigns, or why it cannot.
struct ArenaStageResult : ArenaCommandResult, ArenaLoopEntry
{
    int LoopIndex = 0;
    /// The pass through the stage table, from 1.
    int Lap = 0;

    static ArenaStageResult Ok(const ArenaLoopEntry& entry, int loopIndex, int lap)
    {
        return {ArenaCommandResult::Ok(), entry, loopIndex, lap};
    }

    static ArenaStageResult Fail(ArenaFailureReason reason) { return {ArenaCommandResult::Fail(reason), {}}; }

    Core::StageDifficulty Difficulty() const { return ArenaTiers::ToDifficulty(Tier); }
};

struct ArenaSnapshot
{
    bool IsUnlocked = false;
    /// Unlocked, and there are stages to play.
    bool IsAvailable = false;
    ArenaState State = ArenaState::NotJoined;
    bool HasJoined = false;
    bool GuideSeen = false;

    std::int64_t SeasonId = 0;
    std::int64_t SeasonEndUnix = 0;
    /// 0 while a result is pending.
    std::int64_t RemainingSeconds = 0;

    /// The stages cleared in this season.
    int Rounds = 0;
    int Medals = 0;
    int HighRound = 0;
    /// 0 before joining.
    int MyRank = 0;
    int LastRank = 0;
    Reward PendingReward;
    int CarriedRounds = 0;
    int CarriedMedals = 0;

    int CurrentLevelIndex = 0;
    int LoopIndex = 0;
    int Lap = 0;
    int LoopCount = 0;

    bool HasPendingResult() const { return State == ArenaState::ResultPending; }
    int PendingGold() const { return PendingReward.Gold; }
};

/// Someone on the board.
struct ArenaCompetitor
{
    std::string UserId;
    std::string Nickname;
    std::string AvatarId;
    std::string FrameId;
    Leaderboard::LeaderboardCountry Country = Leaderboard::LeaderboardCountry::EN;

    bool operator==(const ArenaCompetitor&) const = default;
};

struct ArenaRowSnapshot : ArenaCompetitor
{
    int Medals = 0;
    bool IsMe = false;
    int Rank = 0;
    Pourwell::Reward Reward = {};

    int RewardGold() const { return Reward.Gold; }
    bool operator==(const ArenaRowSnapshot&) const = default;
};
} // namespace Pourwell::Arena
