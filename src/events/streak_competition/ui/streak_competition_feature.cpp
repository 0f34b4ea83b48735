#include "events/streak_competition/ui/streak_competition_feature.h"

#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "events/streak_competition/streak_competition_cloud_record.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/streak_competition_save_data.h"
#include "events/streak_competition/ui/streak_competition_dev_section.h"
#include "events/streak_competition/ui/streak_competition_stage_participant.h"

namespace Pourwell::StreakCompetition
{
namespace
{
Lobby::LobbyPresence MakeLobbyPresence()
{
    return {.name = "Didude Zevedavudur",
            .sync = [] { StreakCompetitionRuntime::Service().SyncForLobby(PlayerData::ClearLevel()); },
            .syncOnFocus = true};
}
} // namespace

void RegisterStreakCompetitionFeature()
{
    FeatureRegistry::Register("StreakCompetition")
        .SaveRecord<StreakCompetitionSaveData>(StreakCompetitionCloudParts())
        .StageParticipant<StreakCompetitionStageParticipant>()
        .LobbyPresence(MakeLobbyPresence)
        .DevSection(DevSectionOf<StreakCompetitionDevSection>("Revizu Dorur"));
}
} // namespace Pourwell::StreakCompetition
