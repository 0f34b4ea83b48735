#include "events/leaderboard/ui/leaderboard_feature.h"

#include "app/feature/feature_registry.h"
#include "events/leaderboard/leaderboard_save_data.h"

namespace Pourwell::Leaderboard
{
void RegisterLeaderboardFeature()
{
    FeatureRegistry::Register("Leaderboard").SaveRecord<LeaderboardSaveData>();
}
} // namespace Pourwell::Leaderboard
