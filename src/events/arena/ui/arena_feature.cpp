#include "events/arena/ui/arena_feature.h"

#include "app/feature/feature_registry.h"
#include "events/arena/arena_cloud_record.h"
#include "events/arena/arena_save_data.h"
#include "events/arena/ui/arena_stage_participant.h"

namespace Pourwell::Arena
{
void RegisterArenaFeature()
{
    FeatureRegistry::Register("Arena")
        .SaveRecord<ArenaSaveData>(ArenaCloudParts())
        .StageParticipant<ArenaStageParticipant>();
}
} // namespace Pourwell::Arena
