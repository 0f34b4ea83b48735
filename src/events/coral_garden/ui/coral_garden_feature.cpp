#include "events/coral_garden/ui/coral_garden_feature.h"

#include "app/feature/feature_registry.h"
#include "events/coral_garden/coral_garden_save_data.h"
#include "events/coral_garden/ui/coral_garden_stage_participant.h"

namespace Pourwell::CoralGarden
{
void RegisterCoralGardenFeature()
{
    FeatureRegistry::Register("CoralGarden")
        .SaveRecord<CoralGardenSaveData>()
        .StageParticipant<CoralGardenStageParticipant>();
}
} // namespace Pourwell::CoralGarden
