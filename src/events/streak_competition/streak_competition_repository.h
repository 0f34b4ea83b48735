#pragma once

#include "events/common/save_repository.h"
#include "events/streak_competition/streak_competition_save_data.h"

namespace Pourwell::StreakCompetition
{
/// The competition's record, with the gold that moves in the same save. The gold's listeners hear of it only once that
/// save has succeeded.
class PlayerDataStreakCompetitionRepository : public SaveRepository<StreakCompetitionSaveData>
{
public:
    /// Records of older versions, whose days began at midnight in another zone, are moved to days that begin at
    /// midnight here. With another reset hour no day begins at a midnight, and the move could only take the start of a
    /// current day away, so nothing is moved.
    PlayerDataStreakCompetitionRepository(std::string_view timeZoneId, int resetHour);

    int Gold() const;
    bool TrySpendGoldAndSave(int cost, const Mutation& mutation) const;
    /// Pays the prize of a completed attempt, which the mutation must mark as claimed.
    bool TryGrantGoldAndSave(const Mutation& mutation) const;

private:
    bool TryMoveGold(int change, const Mutation& mutation) const;
};
} // namespace Pourwell::StreakCompetition
