/*
 * Moves gold and changes the competition's record in one commit, so that neither is stored without
 * the other. Spending and granting check their own conditions first and then share TryMoveGold,
 * which takes a signed amount and tells the listeners after the commit.
 */
#include "events/streak_competition/streak_competition_repository.h"

#include "app/economy/gold_wallet.h"
#include "app/player/player_data.h"
#include "base/numbers.h"
#include "server/time/legacy_boundary_migrations.h"

namespace Pourwell::StreakCompetition
{
namespace
{
Core::LegacyCycleBoundaryMigration MigrationFor(std::string_view timeZoneId, int resetHour)
{
    return resetHour == 0 ? Core::LegacyCycleBoundaryMigration::For(timeZoneId)
                          : Core::LegacyCycleBoundaryMigration::None();
}
} // namespace

PlayerDataStreakCompetitionRepository::PlayerDataStreakCompetitionRepository(std::string_view timeZoneId, int resetHour)
    : SaveRepository("StreakCompetition", PlayerData::Feature<StreakCompetition::StreakCompetitionSaveData>,
                     [migration = MigrationFor(timeZoneId, resetHour)](StreakCompetitionSaveData& data) {
                         data.MigrateCycleBoundaries(migration);
                     })
{
}

int PlayerDataStreakCompetitionRepository::Gold() const
{
    return PlayerData::StreakCompetitionGold();
}

bool PlayerDataStreakCompetitionRepository::TrySpendGoldAndSave(int cost, const Mutation& mutation) const
{
    // A cost below 1 is refused, since negating it would add gold or move none. A balance of
    // exactly the cost is enough.
    return cost >= 1 && Gold() >= cost && TryMoveGold(-cost, mutation);
}

bool PlayerDataStreakCompetitionRepository::TryGrantGoldAndSave(const Mutation& mutation) const
{
    const StreakCompetitionSaveData before = Read();
    if (before.state != StreakCompetitionState::Completed || before.rewardAmount < 1)
        return false;
    // The amount comes from the record as it was before the mutation. Requiring Claimed afterwards
    // keeps a prize from being paid while the record stays Completed and could be claimed again.
    return TryMoveGold(before.rewardAmount, [&](StreakCompetitionSaveData& data) {
        return mutation(data) && data.state == StreakCompetitionState::Claimed;
    });
}

bool PlayerDataStreakCompetitionRepository::TryMoveGold(int change, const Mutation& mutation) const
{
    if (!TryCommit(mutation, [&] { PlayerData::SetStreakCompetitionGold(CheckedAdd(Gold(), change)); }))
        return false;
    PlayerData::NotifyStreakCompetitionGoldChanged();
    // Only a gain counts as earned; a spend arrives here as a negative change.
    if (change > 0)
        GoldWallet::ReportCommittedEarn(change);
    return true;
}
} // namespace Pourwell::StreakCompetition
