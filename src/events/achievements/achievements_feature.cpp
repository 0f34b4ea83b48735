/*
 * Registers one feature, "Achievements", whose save holds two records: the progress of the
 * achievements and the queue of game statistics.
 */
#include "events/achievements/achievements_feature.h"

#include "app/feature/feature_registry.h"
#include "events/achievements/achievement_save_data.h"
#include "events/achievements/game_stats_save_data.h"

namespace Pourwell::Achievements
{
void RegisterAchievementsFeature()
{
    FeatureRegistry::Register("Achievements").SaveRecord<AchievementSaveData>().SaveRecord<GameStatsSaveData>();
}
} // namespace Pourwell::Achievements
