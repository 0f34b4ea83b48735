#include "events/streak_competition/ui/streak_competition_feature.h"

#include "app/feature/feature_registry.h"
#include "events/streak_competition/streak_competition_cloud_record.h"
#include "events/streak_competition/streak_competition_save_data.h"

namespace Pourwell::StreakCompetition
{
void RegisterStreakCompetitionFeature()
{
    FeatureRegistry::Register("StreakCompetition").SaveRecord<StreakCompetitionSaveData>(StreakCompetitionCloudParts());
}
} // namespace Pourwell::StreakCompetition
