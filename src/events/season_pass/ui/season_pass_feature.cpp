#include "events/season_pass/ui/season_pass_feature.h"

#include "app/feature/feature_registry.h"
#include "events/season_pass/season_pass_purchase.h"
#include "events/season_pass/season_pass_save_data.h"
#include "events/season_pass/ui/season_pass_dev_section.h"
#include "events/season_pass/ui/season_pass_stage_participant.h"

namespace Pourwell::SeasonPass
{
void RegisterSeasonPassFeature()
{
    FeatureRegistry::Register("SeasonPass")
        .SaveRecord<SeasonPassSaveData>()
        .StageParticipant<SeasonPassStageParticipant>()
        .PurchaseHandler(SeasonPassPurchaseHandler())
        .DevSection(DevSectionOf<SeasonPassDevSection>("시즌 패스"));
}
} // namespace Pourwell::SeasonPass
