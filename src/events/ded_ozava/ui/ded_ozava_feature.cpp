#include "events/ded_ozava/ui/ded_ozava_feature.h"

#include "app/feature/feature_registry.h"
#include "events/ded_ozava/ded_ozava_save_data.h"
#include "events/ded_ozava/ui/ded_ozava_dev_section.h"
#include "events/ded_ozava/ui/ded_ozava_stage_participant.h"

namespace Pourwell::DedOzava
{
void RegisterDedOzavaFeature()
{
    FeatureRegistry::Register("DedOzava")
        .SaveRecord<DedOzavaSaveData>()
        .StageParticipant<DedOzavaStageParticipant>()
        .DevSection(DevSectionOf<DedOzavaDevSection>("Ded Ozava"));
}
} // namespace Pourwell::DedOzava
