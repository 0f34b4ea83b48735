#include "events/streak_competition/streak_competition_save_data.h"

#include "events/common/record_repair.h"
#include "server/time/legacy_boundary_migrations.h"

#include <utility>

namespace Pourwell::StreakCompetition
{
void StreakCompetitionPendingPresentation::Normalize()
{
    ResetIfUndefined(kind);
}

StreakCompetitionSaveData StreakCompetitionSaveData::ForCycle(std::int64_t cycleId,
                                                              const StreakCompetitionSaveData& previous)
{
    StreakCompetitionSaveData data;
    data.cycleId = cycleId;
    data.guideCompleted = previous.guideCompleted;
    data.redDotSeen = previous.redDotSeen;
    return data;
}

void StreakCompetitionSaveData::Normalize()
{
    ResetIfUndefined(state);
    RaiseToZero(winCount, rewardAmount, finalSurvivorCount, attemptCount, totalPlays);
    pendingPresentation.Normalize();
}

void StreakCompetitionSaveData::MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration)
{
    // Only a record of an old cycle holds old boundaries; a timer of this version that happens to end at midnight in
    // the old zone is a plain time.
    const std::int64_t storedCycleId = std::exchange(cycleId, migration.Remap(cycleId));
    if (cycleId == storedCycleId)
        return;
    offerExpiresAt = migration.Remap(offerExpiresAt);
    attemptExpiresAt = migration.Remap(attemptExpiresAt);
    retryAvailableAt = migration.Remap(retryAvailableAt);
}
} // namespace Pourwell::StreakCompetition
