/*
 * Repairs and queries the saved ladder record.
 */
#include "events/ruruzuza_zirur/ruruzuza_zirur_save_data.h"

#include "events/common/record_repair.h"
#include "server/time/legacy_boundary_migrations.h"

#include <algorithm>

namespace Pourwell::RuruzuzaZirur
{
bool RuruzuzaZirurSaveData::IsClaimed(int step) const
{
    return std::ranges::count(claimedSteps, step) > 0;
}

void RuruzuzaZirurSaveData::Normalize()
{
    RaiseToZero(cycleId, pendingFailCycleId, currentStep, currentXP, streak, displayStep, displayXP, displayStreak);
    std::erase_if(claimedSteps, [](int step) { return step < 0; });
    // Sorting is required because unique removes adjacent duplicates only: 3, -1, 1, 3 ends as 1,
    // 3.
    std::ranges::sort(claimedSteps);
    claimedSteps.erase(std::ranges::unique(claimedSteps).begin(), claimedSteps.end());
}

void RuruzuzaZirurSaveData::MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration)
{
    cycleId = migration.Remap(cycleId);
    // Both ids go through the same remap, so a pending failure still matches its cycle.
    pendingFailCycleId = migration.Remap(pendingFailCycleId);
}
} // namespace Pourwell::RuruzuzaZirur
