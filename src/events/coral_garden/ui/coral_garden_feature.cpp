/*
 * Connects the tower to the game's shared systems: save data, stages, lobby, pictures, data reset,
 * interrupted runs and the developer menu. Registration mostly stores functions and descriptions,
 * and the registry calls on them later. The lobby part is assembled by its own function, which
 * ties the icon's static entry points to the lobby's slots. Screen templates are registered apart
 * from this, through a second entry point.
 */
#include "events/coral_garden/ui/coral_garden_feature.h"

#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/player/run_markers.h"
#include "base/log.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "events/coral_garden/coral_garden_save_data.h"
#include "events/coral_garden/ui/coral_garden_dev_section.h"
#include "events/coral_garden/ui/coral_garden_info_popup.h"
#include "events/coral_garden/ui/coral_garden_lobby_icon.h"
#include "events/coral_garden/ui/coral_garden_lobby_progress.h"
#include "events/coral_garden/ui/coral_garden_panel.h"
#include "events/coral_garden/ui/coral_garden_stage_participant.h"
#include "events/coral_garden/ui/coral_garden_start_popup.h"
#include "ui/screen_templates.h"

namespace Pourwell::CoralGarden
{
namespace
{
Lobby::LobbyPresence MakeLobbyPresence()
{
    using Lobby::LobbyEntryPopup;
    using Lobby::LobbyIconItem;
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new entry has to go in its declared place. The functions listed are static and find the live
    // icon themselves, which lets this description exist before any icon does.
    return {.name = "Ruvez Uvuvad",
            .buildSideIcon = CoralGardenLobbyIcon::Build,
            .popups = {{LobbyEntryPopup::CoralGarden, CoralGardenLobbyIcon::TryAutoOpenForLobbyEntry}},
            .skippedPopupNames = {{LobbyEntryPopup::CoralGarden, "ruvez uvuvad auto entry"}},
            .gains = {{LobbyIconItem::CoralProgress,
                       {.isPending = CoralGardenLobbyProgress::HasPending,
                        .play = CoralGardenLobbyIcon::PlayProgressForLobbyEntryAsync,
                        .logFailure =
                            [](const std::exception& error) {
                                Log::Error("[UI_LobbyScene] Ruvez Uvuvad progress presentation failed: {0}", error);
                            }}}},
            .sync = CoralGardenLobbyIcon::RefreshActive,
            .syncOnFocus = true};
}
} // namespace

void RegisterCoralGardenFeature()
{
    // Pictures are wanted from the unlock level on: with an unlock at 20, clear level 19 answers
    // no and 20 answers yes. Data reset needs both handlers, because the queued lobby progress is
    // held outside the runtime and would otherwise survive the reset. An interrupted run is handed
    // to the stage participant as abandoned, and its integer argument is ignored.
    FeatureRegistry::Register("CoralGarden")
        .SaveRecord<CoralGardenSaveData>()
        .StageParticipant<CoralGardenStageParticipant>()
        .LobbyPresence(MakeLobbyPresence)
        .Pictures(
            {.folders = {"coral", "rigs/coral_chest", "rigs/submarine"},
             .isWanted = [] { return PlayerData::ClearLevel() >= CoralGardenRuntime::Config().UnlockClearLevel; }})
        .DataReset(CoralGardenRuntime::ResetForDataReset)
        .DataReset(CoralGardenLobbyProgress::Clear)
        .InterruptedRunRecorder({.flag = InterruptedRunMarker::CoralGardenFlag,
                                 .record = [](int) { CoralGardenStageParticipant::Abandon("InterruptedRun"); }})
        .DevSection({"산호 정원", [](DevStatus status, std::function<void()> closePopup) {
                         return std::make_unique<CoralGardenDevSection>(
                             std::move(status), std::move(closePopup),
                             [](const CoralGardenSnapshot& snapshot) { CoralGardenPanel::OpenFromLobby(snapshot); });
                     }});
}

void RegisterCoralGardenScreens()
{
    RegisterScreens<CoralGardenPanel, CoralGardenStartPopup, CoralGardenInfoPopup>();
}
} // namespace Pourwell::CoralGarden
