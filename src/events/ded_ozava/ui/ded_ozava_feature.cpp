/*
 * Connects the fishing race to the game's registry: its save record, stage participant, lobby
 * parts, pictures, remote config, test table and developer section. Most of it is handed over as
 * functions for the game to call later, so little runs at registration itself. The popups are
 * listed by a separate call. The one rule worked out here is when the race's pictures are wanted.
 */
#include "events/ded_ozava/ui/ded_ozava_feature.h"

#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "base/log.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "events/ded_ozava/ded_ozava_save_data.h"
#include "events/ded_ozava/ded_ozava_server_config.h"
#include "events/ded_ozava/ded_ozava_test_stage_table.h"
#include "events/ded_ozava/ui/ded_ozava_dev_section.h"
#include "events/ded_ozava/ui/ded_ozava_lobby_icon.h"
#include "events/ded_ozava/ui/ded_ozava_main_popup.h"
#include "events/ded_ozava/ui/ded_ozava_popups.h"
#include "events/ded_ozava/ui/ded_ozava_stage_participant.h"
#include "events/ded_ozava/ui/ded_ozava_ui.h"
#include "ui/screen_templates.h"

namespace Pourwell::DedOzava
{
namespace
{
/// The screen that a tap on the lobby icon opens for the event's state; false when there is none.
bool OpenScreenOfIcon()
{
    // One snapshot decides the target, and both the opening and the answer use it, so the two
    // can't disagree.
    const DedOzavaTapTarget target = DedOzavaLobbyRouting::TapTarget(DedOzavaUiActions::TrySnapshot());
    DedOzavaUiActions::Open(target, -1);
    return target != DedOzavaTapTarget::None;
}

Lobby::LobbyPresence MakeLobbyPresence()
{
    // The popup and its skipped name share one key, and the fish gain is keyed by its lobby item.
    // The functions belong to the icon and the reward popup; this only ties them to the lobby's
    // slots.
    return {.name = "Ded Ozava",
            .buildSideIcon = [](UiRect& column) { DedOzavaLobbyIcon::Create(column); },
            .popups = {{Lobby::LobbyEntryPopup::DedOzava, DedOzavaLobbyIcon::TryAutoOpenForLobbyEntry}},
            .skippedPopupNames = {{Lobby::LobbyEntryPopup::DedOzava, "ded ozava auto entry"}},
            .gains = {{Lobby::LobbyIconItem::DedOzavaFish,
                       {.isPending = DedOzavaLobbyIcon::HasPendingGain,
                        .play = DedOzavaLobbyIcon::PlayGainForLobbyEntryAsync,
                        .logFailure =
                            [](const std::exception& error) {
                                // A gain animation that fails ends as a warning in the log.
                                Log::Warning("[UI_LobbyScene] ded ozava gain skipped: {0}", error);
                            }}}},
            .flights = {DedOzavaRewardPopup::IsHandingOver},
            .sync = DedOzavaLobbyIcon::RefreshActive};
}
} // namespace

void RegisterDedOzavaFeature()
{
    FeatureRegistry::Register("DedOzava")
        .SaveRecord<DedOzavaSaveData>()
        .StageParticipant<DedOzavaStageParticipant>()
        .LobbyPresence(MakeLobbyPresence)
        .Pictures({.folders = {"ded_ozava", "rigs/milestone_chest"},
                   .isWanted =
                       [] {
                           // Reads the config, the schedule and the record directly. A Snapshot
                           // would first bring the record up to now and so move the opponent,
                           // which a mere question about pictures shouldn't do.
                           const DedOzavaService& service = DedOzavaRuntime::Service();
                           const bool hasResult =
                               PlayerData::Feature<DedOzavaSaveData>().pendingResult != DedOzavaRoundResult::None;
                           // The clear level is required in both cases. Past it, a pending result
                           // keeps the pictures wanted after the window has closed, since that
                           // result still has to be shown.
                           return PlayerData::ClearLevel() >= service.Config().UnlockClearLevel &&
                                  (service.Schedule().IsActive(service.Now()) || hasResult);
                       }})
        .RemoteConfig({.key = DedOzavaServerConfig::RemoteConfigKey, .apply = DedOzavaRuntime::SetRemoteConfigJson})
        .ServerFileReload(DedOzavaRuntime::ReloadServerFiles)
        .TestStageTable(DedOzavaTestStageTable())
        .DevSection(DevSectionOf<DedOzavaDevSection>("Ded Ozava", OpenScreenOfIcon));
}

void RegisterDedOzavaScreens()
{
    // A new popup of the race has to be added to this list as well.
    RegisterScreens<DedOzavaStartPopup, DedOzavaInfoPopup, DedOzavaRewardPopup, DedOzavaMainPopup,
                    DedOzavaMatchingPopup>();
}
} // namespace Pourwell::DedOzava
