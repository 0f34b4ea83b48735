/*
 * Holds the rules for the stored climb: what survives into a new cycle, how claimed chests are
 * noted as bits, and how loaded values are repaired.
 */
#include "events/coral_garden/coral_garden_save_data.h"

#include "events/common/record_repair.h"
#include "server/time/legacy_boundary_migrations.h"

namespace Pourwell::CoralGarden
{
CoralGardenSaveData CoralGardenSaveData::ForCycle(std::int64_t cycleId, const CoralGardenSaveData& previous)
{
    // Whatever is not copied starts at its default, so level, claims and concept are cleared and
    // the state is None.
    CoralGardenSaveData data;
    data.cycleId = cycleId;
    data.guideCompleted = previous.guideCompleted;
    data.infoGuideCompleted = previous.infoGuideCompleted;
    data.redDotSeen = previous.redDotSeen;
    return data;
}

bool CoralGardenSaveData::IsRewardClaimed(int rewardIndex) const
{
    return (claimedRewardMask & BitWithin(rewardIndex, MaxRewardCount)) != 0;
}

void CoralGardenSaveData::MarkRewardClaimed(int rewardIndex)
{
    claimedRewardMask |= BitWithin(rewardIndex, MaxRewardCount);
}

void CoralGardenSaveData::Normalize()
{
    ResetIfUndefined(state);
    RaiseToZero(level, winStreak);
}

void CoralGardenSaveData::MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration)
{
    // The id is itself a boundary time. Left unmoved, it would differ from the current cycle's id
    // and cost the player the climb.
    cycleId = migration.Remap(cycleId);
}
} // namespace Pourwell::CoralGarden
