/*
 * Keeps the stored race record within its ranges and decides what outlives a week or a round.
 * Normalize repairs values in place and does not reject the record, while ForCycle and ClearRound
 * go back to defaults.
 */
#include "events/ded_ozava/ded_ozava_save_data.h"

#include "base/numbers.h"
#include "events/common/record_repair.h"
#include "server/time/legacy_boundary_migrations.h"

namespace Pourwell::DedOzava
{
double DedOzavaBotSaveData::NonNegative(double value)
{
    return PositiveFiniteOrZero(value);
}

void DedOzavaBotSaveData::Normalize()
{
    // Falls back to the neutral factor 1, not to 0.
    if (PositiveFiniteOrZero(roundJitter) == 0.0f)
        roundJitter = 1.0f;
    RaiseToZero(fish, stagesCleared, stageLevel);
    stageSeconds = NonNegative(stageSeconds);
    stageProgress = Clamp01(NonNegative(stageProgress));
}

DedOzavaSaveData DedOzavaSaveData::ForCycle(std::int64_t cycleId, const DedOzavaSaveData& previous)
{
    // The pace itself starts again at 0, which makes the first round of the week compute it from
    // the ratios kept here.
    DedOzavaSaveData data;
    data.cycleId = cycleId;
    data.guideCompleted = previous.guideCompleted;
    data.redDotSeen = previous.redDotSeen;
    data.lastAnyClearUnix = previous.lastAnyClearUnix;
    data.paceRatios = previous.paceRatios;
    data.Normalize();
    return data;
}

int DedOzavaSaveData::MilestoneBit(int index)
{
    return BitWithin(index, MilestoneCount);
}

void DedOzavaSaveData::ClearRound()
{
    // State, round number and results stay, as they belong to the week's progress.
    roundStartLevel = 0;
    roundStartUnix = 0;
    userFish = 0;
    userStagesCleared = 0;
    userStagesFailed = 0;
    botClockUnix = 0;
    bot = {};
}

void DedOzavaSaveData::Normalize()
{
    ResetIfUndefined(state, pendingResult, previousResult);
    // Round 11 is valid: it stands for a race whose ten rounds are over.
    round = Clamp(round, 1, FinishedRound);
    totalWins = Clamp(totalWins, 0, RoundCount);
    maxRoundStarted = Clamp(maxRoundStarted, 0, RoundCount);
    userPace = PositiveFiniteOrZero(userPace);
    claimableMilestoneMask &= MilestoneMaskAll;
    claimedMilestoneMask &= MilestoneMaskAll;
    RaiseToZero(rngCounter, userFish, userStagesCleared, userStagesFailed, botClockUnix, lastAnyClearUnix);
    bot.Normalize();
    // Unusable ratios go first, so that they take none of the 50 places.
    std::erase_if(paceRatios, [](float ratio) { return PositiveFiniteOrZero(ratio) == 0.0f; });
    KeepLast(paceRatios, MaxPaceSamples);
}

void DedOzavaSaveData::MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration)
{
    // An id left on the old boundary would differ from the schedule's and pass for another week,
    // losing the progress.
    cycleId = migration.Remap(cycleId);
}
} // namespace Pourwell::DedOzava
