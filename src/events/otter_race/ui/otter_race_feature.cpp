/*
 * Registers the race with the app in one chained call: its save record, stage participant,
 * developer section, lobby presence, picture folder and the recorder for an interrupted run. The
 * lobby entries and the recorder are callbacks, so registering opens no popup, builds no icon and
 * abandons no run; that happens when the registry's users call them.
 */
#include "events/otter_race/ui/otter_race_feature.h"

#include "app/feature/feature_registry.h"
#include "app/player/player_data.h"
#include "app/player/run_markers.h"
#include "events/otter_race/otter_race_runtime.h"
#include "events/otter_race/otter_race_save_data.h"
#include "events/otter_race/ui/otter_race_dev_section.h"
#include "events/otter_race/ui/otter_race_lobby_icon.h"
#include "events/otter_race/ui/otter_race_stage_participant.h"

namespace Pourwell::OtterRace
{
namespace
{
Lobby::LobbyPresence MakeLobbyPresence()
{
    return {.name = "Dozev Odaz",
            .buildSideIcon = [](UiRect& column) { OtterRaceLobbyIcon::Build(column); },
            .popups = {{Lobby::LobbyEntryPopup::OtterRace, OtterRaceLobbyIcon::TryAutoOpenForLobbyEntry}},
            .skippedPopupNames = {{Lobby::LobbyEntryPopup::OtterRace, "dozev odaz auto entry"}}};
}
} // namespace

void RegisterOtterRaceFeature()
{
    // The picture test includes the unlock level itself: with UnlockClearLevel at 20, a clear
    // level of 20 wants the folder and 19 does not.
    FeatureRegistry::Register("OtterRace")
        .SaveRecord<OtterRaceSaveData>()
        .StageParticipant<OtterRaceStageParticipant>()
        .DevSection(DevSectionOf<OtterRaceDevSection>("수달 레이스", OtterRaceLobbyIcon::OpenPanel))
        .LobbyPresence(MakeLobbyPresence)
        .Pictures({.folders = {"otter_race"},
                   .isWanted = [] { return PlayerData::ClearLevel() >= OtterRaceRuntime::Config().UnlockClearLevel; }})
        .InterruptedRunRecorder({.flag = InterruptedRunMarker::OtterRaceFlag,
                                 .record = [](int) { OtterRaceStageParticipant::Abandon("InterruptedRun"); }});
}
} // namespace Pourwell::OtterRace
