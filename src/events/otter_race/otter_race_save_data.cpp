/*
 * Brings a stored race back into its valid ranges and starts the record of a new cycle from the
 * previous one.
 */
#include "events/otter_race/otter_race_save_data.h"

#include "base/numbers.h"
#include "events/common/record_repair.h"
#include "server/time/legacy_boundary_migrations.h"

namespace Pourwell::OtterRace
{
void OtterRaceBotSaveData::Normalize()
{
    RaiseToZero(wins);
    winRate = ChanceOrZero(winRate);
}

OtterRaceSaveData OtterRaceSaveData::ForCycle(std::int64_t cycleId, const OtterRaceSaveData& previous)
{
    OtterRaceSaveData data;
    data.cycleId = cycleId;
    data.guideCompleted = previous.guideCompleted;
    data.redDotSeen = previous.redDotSeen;
    // Joins the last cycle's unclaimed stages with those carried before: masks 1 and 4 give 5.
    data.carriedClaimableMask = previous.AllClaimableMask() & StageMaskAll;
    return data;
}

int OtterRaceSaveData::StageBit(int stage)
{
    return BitWithin(stage, StageCount);
}

void OtterRaceSaveData::Normalize()
{
    ResetIfUndefined(state);
    stage = Clamp(stage, 0, StageCount - 1);
    RaiseToZero(playerWins, lastTickUnix, rngCounter);

    // Racers are known by lane, so a list of another length is dropped whole.
    if (CountOf(bots) != BotCount)
        bots.clear();
    for (OtterRaceBotSaveData& bot : bots)
        bot.Normalize();

    // Keeps the three stage bits: 13 becomes 5.
    claimableStageMask &= StageMaskAll;
    claimedStageMask &= StageMaskAll;
    carriedClaimableMask &= StageMaskAll;

    // One entry for the player and one for each racer, five in all.
    if (CountOf(presentedWins) != BotCount + 1)
        presentedWins.clear();
    for (int& wins : presentedWins)
        RaiseToZero(wins);
}

void OtterRaceSaveData::MigrateCycleBoundaries(const Core::LegacyCycleBoundaryMigration& migration)
{
    cycleId = migration.Remap(cycleId);
}
} // namespace Pourwell::OtterRace
