/*
 * Registers the Arena with its save record, its stage and lobby parts, its developer section and
 * its test stages, and separately lists its three screens. The registry is handed types, callbacks
 * and ready-made parts.
 */
#include "events/arena/ui/arena_feature.h"

#include "app/feature/feature_registry.h"
#include "events/arena/arena_cloud_record.h"
#include "events/arena/arena_runtime.h"
#include "events/arena/arena_save_data.h"
#include "events/arena/arena_test_stage_table.h"
#include "events/arena/ui/arena_dev_section.h"
#include "events/arena/ui/arena_lobby_presence.h"
#include "events/arena/ui/arena_screens.h"
#include "events/arena/ui/arena_stage_mode.h"
#include "events/arena/ui/arena_stage_participant.h"
#include "ui/screen_templates.h"

namespace Pourwell::Arena
{
void RegisterArenaFeature()
{
    FeatureRegistry::Register("Arena")
        .SaveRecord<ArenaSaveData>(ArenaCloudParts())
        .StageParticipant<ArenaStageParticipant>()
        .StageMode(MakeArenaStageMode())
        .LobbyPresence(MakeArenaLobbyPresence)
        .Pictures({.folders = {"rigs/arena_entrance"},
                   .isWanted =
                       [] {
                           // Read anew at each call, so the answer follows the repository's state:
                           // the entrance's pictures are wanted while a season is active or its
                           // result waits, and not while the player has not joined.
                           const ArenaState state = ArenaRuntime::Service().GetRepository().Read().state;
                           return state == ArenaState::Active || state == ArenaState::ResultPending;
                       }})
        .DevSection(DevSectionOf<ArenaDevSection>("아레나"))
        .LiveStart(ArenaRuntime::ResetService)
        .TestStageTable(ArenaTestStageTable());
}

void RegisterArenaScreens()
{
    RegisterScreens<ArenaBoardPanel, ArenaInfoPopup, ArenaIntroPanel>();
}
} // namespace Pourwell::Arena
