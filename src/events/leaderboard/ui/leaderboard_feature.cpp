#include "events/leaderboard/ui/leaderboard_feature.h"

#include "app/feature/feature_registry.h"
#include "events/leaderboard/leaderboard_save_data.h"
#include "events/leaderboard/ui/leaderboard_stage_participant.h"

namespace Pourwell::Leaderboard
{
void RegisterLeaderboardFeature()
{
    FeatureRegistry::Register("Leaderboard")
        .SaveRecord<LeaderboardSaveData>()
        .StageParticipant<LeaderboardStageParticipant>();
}
} // namespace Pourwell::Leaderboard
