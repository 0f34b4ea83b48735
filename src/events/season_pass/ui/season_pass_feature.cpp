#include "events/season_pass/ui/season_pass_feature.h"

#include "app/feature/feature_registry.h"
#include "events/season_pass/season_pass_save_data.h"

namespace Pourwell::SeasonPass
{
void RegisterSeasonPassFeature()
{
    FeatureRegistry::Register("SeasonPass").SaveRecord<SeasonPassSaveData>();
}
} // namespace Pourwell::SeasonPass
