/*
 * Repairs stored arena records and converts the pending reward between its stored and its usable
 * form. Normalize brings values read from a save back into the ranges that the service relies on.
 * The reward is kept as plain integers, and entries that do not form a valid grant are left out
 * when it is read.
 */
#include "events/arena/arena_save_data.h"

#include "base/numbers.h"
#include "events/common/record_repair.h"
#include "events/leaderboard/leaderboard_country.h"
#include "server/time/legacy_boundary_migrations.h"

#include <algorithm>

namespace Pourwell::Arena
{
namespace
{
ItemGrant GrantOf(const ArenaItemSaveData& stored)
{
    return {static_cast<Core::DiruItemType>(stored.item), stored.count};
}
} // namespace

void ArenaBotSaveData::Normalize()
{
    country = static_cast<int>(Leaderboard::CountryOf(country));
    basePerHour = PositiveFiniteOrZero(basePerHour);
    // Keeps the lower 31 bits, the same form in which Coefficients produces the hash.
    hash &= MaxInt;
    RaiseToZero(finalMedals);
}

Reward ArenaSaveData::PendingReward() const
{
    Reward reward;
    reward.Gold = std::max(0, pendingGold);
    for (const ArenaItemSaveData& stored : pendingItems)
    {
        if (GrantOf(stored).IsValid())
            reward.Items.push_back(GrantOf(stored));
    }
    return reward;
}

void ArenaSaveData::SetPendingReward(const Reward& reward)
{
    pendingGold = reward.Gold;
    pendingItems.clear();
    for (const ItemGrant& grant : reward.Items)
        pendingItems.push_back({static_cast<int>(grant.Item), grant.Count});
}

void ArenaSaveData::Normalize()
{
    ResetIfUndefined(state);
    // A state past NotJoined or a stored user id proves an earlier join. The flag matters because
    // it lets the service start later seasons without a new Join.
    hasJoined = hasJoined || state != ArenaState::NotJoined || !myUserId.empty();
    RaiseToZero(seasonId, passedCutline, cutlineReachedSeasonId, rounds, medals, highRound);
    RaiseToZero(carriedRounds, carriedMedals, loopIndex, pendingGold);
    lap = std::max(1, lap);
    if (lastRank < 0 || lastRank > MaxRank)
        lastRank = 0;
    std::erase_if(pendingItems, [](const ArenaItemSaveData& stored) { return !GrantOf(stored).IsValid(); });

    for (ArenaBotSaveData& bot : bots)
        bot.Normalize();
    // An active roster can be drawn again from rngSeed, so a wrong number of rivals is simply
    // cleared. A pending result keeps its rivals, whose final medals are already fixed.
    if (state == ArenaState::Active && CountOf(bots) != BotCount)
        bots.clear();
}

void ArenaSaveData::MigrateWeeklyBoundaries(const Core::LegacyWeeklyBoundaryMigration& migration)
{
    // Both fields are season ids compared with the current season, so they have to move together.
    seasonId = migration.Remap(seasonId);
    cutlineReachedSeasonId = migration.Remap(cutlineReachedSeasonId);
}
} // namespace Pourwell::Arena
