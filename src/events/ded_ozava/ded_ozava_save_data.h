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

namespace Pourwell::DedOzava
{
POURWELL_ENUM(DedOzavaState, None, Ready, Playing, Finished, Ended);
POURWELL_ENUM(DedOzavaRoundResult, None, Win, Lose);

/// The simulated opponent of one round.
struct DedOzavaBotSaveData
{
    std::string nickname;
    std::string avatarId;
    std::string frameId;
    float roundJitter = 1.0f;
    int fish = 0;
    int stagesCleared = 0;
    int stageLevel = 0;
    /// The length of the opponent's current stage at normal speed, or 0 before it has started one.
    double stageSeconds = 0.0;
    double stageProgress = 0.0;
    bool finalSlowdownUsed = false;

    /// 0 for a value that is negative or not finite.
    static double NonNegative(double value);

    void Normalize();

    bool operator==(const DedOzavaBotSaveData&) const = default;
    POURWELL_JSON_FIELDS(nickname, avatarId, frameId, roundJitter, fish, stagesCleared, stageLevel, stageSeconds,
                         stageProgress, finalSlowdownUsed)
};

/// The stored state of one week's fishing race.
struct DedOzavaSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "dedOzava";

    static constexpr int RoundCount = 10;
    static constexpr int FinishedRound = RoundCount + 1;
    static constexpr int MilestoneCount = 4;
    static constexpr int MilestoneMaskAll = (1 << MilestoneCount) - 1;
    static constexpr int MaxPaceSamples = 50;

    std::int64_t cycleId = 0;
    DedOzavaState state = DedOzavaState::None;
    int round = 1;
    int totalWins = 0;
    /// The last round's result, until the player has seen it.
    DedOzavaRoundResult pendingResult = DedOzavaRoundResult::None;
    DedOzavaRoundResult previousResult = DedOzavaRoundResult::None;
    float userPace = 0.0f;
    int rngSeed = 0;
    int rngCounter = 0;
    int claimableMilestoneMask = 0;
    int claimedMilestoneMask = 0;
    int maxRoundStarted = 0;
    bool cycleCompleteSent = false;
    bool introShown = false;
    bool guideCompleted = false;
    bool redDotSeen = false;
    int roundStartLevel = 0;
    std::int64_t roundStartUnix = 0;
    int userFish = 0;
    int userStagesCleared = 0;
    int userStagesFailed = 0;
    DedOzavaBotSaveData bot;
    std::int64_t botClockUnix = 0;
    std::int64_t lastAnyClearUnix = 0;
    /// Recent pace samples, oldest first.
    std::vector<float> paceRatios;

    /// A fresh record that keeps the guide flags and the pace history.
    static DedOzavaSaveData ForCycle(std::int64_t cycleId, const DedOzavaSaveData& previous);

    static int MilestoneBit(int index);

    void CopyFrom(const DedOzavaSaveData& source) { *this = source; }
    /// Resets what belongs to a single round, the opponent included.
    void ClearRound();
    void Normalize();
    void MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration);

    bool operator==(const DedOzavaSaveData&) const = default;
    POURWELL_JSON_FIELDS(cycleId, state, round, totalWins, pendingResult, previousResult, userPace, rngSeed, rngCounter,
                         claimableMilestoneMask, claimedMilestoneMask, maxRoundStarted, cycleCompleteSent, introShown,
                         guideCompleted, redDotSeen, roundStartLevel, roundStartUnix, userFish, userStagesCleared,
                         userStagesFailed, bot, botClockUnix, lastAnyClearUnix, paceRatios)
};
} // namespace Pourwell::DedOzava
