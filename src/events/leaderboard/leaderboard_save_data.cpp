/*
 * Brings stored values back into the ranges that the service counts on, and remaps the week's id.
 */
#include "events/leaderboard/leaderboard_save_data.h"

#include "base/numbers.h"
#include "events/common/record_repair.h"
#include "server/time/legacy_boundary_migrations.h"

namespace Pourwell::Leaderboard
{
void LeaderboardBotSaveData::Normalize()
{
    country = static_cast<int>(CountryOf(country));
    growthRate = ChanceOrZero(growthRate);
    RaiseToZero(score);
}

void LeaderboardSaveData::Normalize()
{
    ResetIfUndefined(state);
    RaiseToZero(cycleId, myScore, carriedScore, lastRank, pendingGold, lastActiveUnix, rngCounter);
    // A roster of any other size is dropped whole, and the service deals a new one when an active
    // room has none.
    if (CountOf(bots) != BotCount)
        bots.clear();
    for (LeaderboardBotSaveData& bot : bots)
        bot.Normalize();
}

void LeaderboardSaveData::MigrateWeeklyBoundaries(const Core::LegacyWeeklyBoundaryMigration& migration)
{
    cycleId = migration.Remap(cycleId);
}
} // namespace Pourwell::Leaderboard
