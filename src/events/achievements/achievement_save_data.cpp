/*
 * Passes every integer of the progress to RaiseToZero, the item mask included, so that no negative
 * one is kept.
 */
#include "events/achievements/achievement_save_data.h"

#include "events/common/record_repair.h"

namespace Pourwell::Achievements
{
void AchievementSaveData::Normalize()
{
    RaiseToZero(noAssistClears, deliveryDay7Claims, vadiruVidizWins, weeklyFirsts, otterChampions, coralTops);
    RaiseToZero(blocksFilled, usedItemMask, hardClears, veryHardClears, difficultyScannedThrough);
}
} // namespace Pourwell::Achievements
