/*
 * Carries the competition's state to the screens as plain copies, so a snapshot does not follow
 * later changes and a new one must be taken after each command. Command results pair such a
 * snapshot with the reason for a refusal.
 */
#pragma once

#include "events/common/command_result.h"
#include "events/streak_competition/streak_competition_config.h"
#include "events/streak_competition/streak_competition_save_data.h"

namespace Pourwell::StreakCompetition
{
// StaleResult means that a stage no longer matches the stored attempt, InvalidPresentation that
// something must still be shown before a stage counts.
POURWELL_ENUM(StreakCompetitionFailureReason, None, Locked, InvalidState, InsufficientGold, Expired, StaleResult,
              InvalidPresentation, NoReward);

/// The competition at one moment, as the screens read it.
struct StreakCompetitionSnapshot
{
    StreakCompetitionSnapshot() = default;
    StreakCompetitionSnapshot(const StreakCompetitionSaveData& data, const StreakCompetitionConfig& config, int gold,
                              std::int64_t now, std::int64_t nextCycleStart);

    static std::int64_t CalculateRemaining(const StreakCompetitionSaveData& data, std::int64_t now,
                                           std::int64_t nextCycleStart);

    std::int64_t CycleId = 0;
    StreakCompetitionState State = StreakCompetitionState::None;
    // True from Ready through Cooldown, so the icon is gone once the streak is completed.
    bool IsIconVisible = false;
    std::int64_t OfferExpiresAt = 0;
    std::int64_t AttemptExpiresAt = 0;
    std::int64_t RetryAvailableAt = 0;
    /// On the timer that matters in this state.
    std::int64_t RemainingSeconds = 0;
    bool HasParticipatedThisCycle = false;
    // Limited to the range from 0 to MaxWins, even if the record holds more.
    int WinCount = 0;
    /// With the player.
    int SurvivorCount = 0;
    int AttemptSeed = 0;
    int AttemptCount = 0;
    int TotalPlays = 0;
    int GroupSize = 0;
    int MaxWins = 0;
    int UnlockClearLevel = 0;
    int DoubleEntryCost = 0;
    bool IsDoubleReward = false;
    // The whole pool for the chosen entry, before it is shared. RewardAmount is the player's part
    // and is set by the last win.
    int RewardPool = 0;
    int RewardAmount = 0;
    int FinalSurvivorCount = 0;
    bool CanStartFree = false;
    // Needs enough gold for the entry as well as the Ready state.
    bool CanStartDoubleReward = false;
    bool GuideCompleted = false;
    bool RedDotSeen = false;
    // In the order of the wins: index 0 belongs to the first.
    std::vector<int> SurvivorTargets;
    std::vector<int> RosterIndexes;
    std::vector<StreakCompetitionParticipantSaveData> Participants;
    StreakCompetitionPendingPresentation PendingPresentation;
};

using StreakCompetitionCommandResult = CommandResult<StreakCompetitionFailureReason, StreakCompetitionSnapshot>;
} // namespace Pourwell::StreakCompetition
