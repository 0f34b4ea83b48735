#pragma once

#include "base/json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pourwell::Core
{
class LegacyCycleBoundaryMigration;
}

namespace Pourwell::StreakCompetition
{
POURWELL_ENUM(StreakCompetitionState, None, Ready, Running, FailurePending, Cooldown, Completed, Expired, Claimed);
POURWELL_ENUM(StreakCompetitionPresentationKind, None, ParticipantReveal, StepAdvanced, Failure, Victory);

/// One simulated rival.
struct StreakCompetitionParticipantSaveData
{
    std::string avatarId;
    std::string frameId;
    bool isAlive = true;

    bool operator==(const StreakCompetitionParticipantSaveData&) const = default;
    POURWELL_JSON_FIELDS(avatarId, frameId, isAlive)
};

/// The animation that the screens still owe the player.
struct StreakCompetitionPendingPresentation
{
    StreakCompetitionPresentationKind kind = StreakCompetitionPresentationKind::None;
    int fromStep = 0;
    int toStep = 0;
    /// The rivals that a win eliminated, or for a failure the living ones to show beside the player.
    std::vector<int> eliminatedIndexes;

    static StreakCompetitionPendingPresentation None() { return {}; }
    void Normalize();

    bool operator==(const StreakCompetitionPendingPresentation&) const = default;
    POURWELL_JSON_FIELDS(kind, fromStep, toStep, eliminatedIndexes)
};

/// The stored state of the streak competition. Times are Unix seconds, 0 when not set.
struct StreakCompetitionSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "streakCompetition";

    std::int64_t cycleId = 0;
    StreakCompetitionState state = StreakCompetitionState::None;
    std::int64_t offerExpiresAt = 0;
    std::int64_t attemptExpiresAt = 0;
    std::int64_t retryAvailableAt = 0;
    bool hasParticipatedThisCycle = false;
    int winCount = 0;
    bool isDoubleReward = false;
    int rewardAmount = 0;
    int finalSurvivorCount = 0;
    int attemptSeed = 0;
    int attemptCount = 0;
    int totalPlays = 0;
    /// False only in records older than attemptCount and totalPlays.
    bool analyticsCountersInitialized = false;
    std::int64_t stageStartRecordedAttemptId = 0;
    std::vector<int> survivorTargets;
    std::vector<StreakCompetitionParticipantSaveData> participants;
    std::vector<int> rosterIndexes;
    StreakCompetitionPendingPresentation pendingPresentation;
    bool guideCompleted = false;
    bool redDotSeen = false;

    /// A fresh record that keeps the guide flags.
    static StreakCompetitionSaveData ForCycle(std::int64_t cycleId, const StreakCompetitionSaveData& previous);

    void Normalize();
    void MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration);

    bool operator==(const StreakCompetitionSaveData&) const = default;
    POURWELL_JSON_FIELDS(cycleId, state, offerExpiresAt, attemptExpiresAt, retryAvailableAt, hasParticipatedThisCycle,
                         winCount, isDoubleReward, rewardAmount, finalSurvivorCount, attemptSeed, attemptCount,
                         totalPlays, analyticsCountersInitialized, stageStartRecordedAttemptId, survivorTargets,
                         participants, rosterIndexes, pendingPresentation, guideCompleted, redDotSeen)
};
} // namespace Pourwell::StreakCompetition
