#include "events/season_pass/ui/season_pass_feature.h"

#include "account/profile/profile_runtime.h"
#include "app/feature/feature_registry.h"
#include "events/season_pass/season_pass_cloud_record.h"
#include "events/season_pass/season_pass_profile_rewards.h"
#include "events/season_pass/season_pass_purchase.h"
#include "events/season_pass/season_pass_runtime.h"
#include "events/season_pass/season_pass_save_data.h"
#include "events/season_pass/ui/season_pass_dev_section.h"
#include "events/season_pass/ui/season_pass_lobby_icon.h"
#include "events/season_pass/ui/season_pass_stage_participant.h"

namespace Pourwell::SeasonPass
{
namespace
{
Lobby::LobbyPresence MakeLobbyPresence()
{
    using Lobby::LobbyEntryPopup;
    using Lobby::LobbyIconItem;
    return {
        .name = "Season Pass",
        .buildSideIcon = [](UiRect& column) { SeasonPassLobbyIcon::Build(column); },
        .popups = {{LobbyEntryPopup::SeasonPassNotice, SeasonPassLobbyIcon::TryAutoOpenForLobbyEntry}},
        .gains = {{LobbyIconItem::SeasonPassKeys,
                   {.isPending = SeasonPassLobbyIcon::HasPendingKeys, .play = SeasonPassLobbyIcon::PlayPendingKeys}}},
        .flights = {SeasonPassLobbyIcon::IsKeysPlaying}};
}
} // namespace

void RegisterSeasonPassFeature()
{
    FeatureRegistry::Register("SeasonPass")
        .SaveRecord<SeasonPassSaveData>(SeasonPassCloudParts())
        .StageParticipant<SeasonPassStageParticipant>()
        .PurchaseHandler(SeasonPassPurchaseHandler())
        .DevSection(DevSectionOf<SeasonPassDevSection>("시즌 패스"))
        .LobbyPresence(MakeLobbyPresence)
        .DataReset(SeasonPassRuntime::ResetForDataReset);
    Profile::EarnedProfileItems::AddSource(SeasonPassProfileRewards::Sync);
}
} // namespace Pourwell::SeasonPass
