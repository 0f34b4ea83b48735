/*
 * Hands the ladder to the game's feature registry as one chain of parts, and registers its three
 * screens through a function of its own. The lobby part is a table of callbacks: the lobby asks
 * whether a gain is pending, plays it, asks whether the gauge is moving and requests a sync, all
 * through static functions of the badge, so it needs no badge object for any of these.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_feature.h"

#include "app/feature/feature_registry.h"
#include "base/log.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_save_data.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_dev_section.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_info_popup.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_lobby_progress.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_panel.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_reward_popup.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_stage_participant.h"
#include "ui/screen_templates.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
Lobby::LobbyPresence MakeLobbyPresence()
{
    using Lobby::LobbyIconItem;
    // IsGainPlaying is handed over as a function, so the lobby can ask again while the gain runs.
    return {.name = "Ruruzuza Zirur",
            .buildSideIcon = RuruzuzaZirurLobbyProgress::Build,
            .gains = {{LobbyIconItem::RuruzuzaZirurGauge,
                       {.isPending = RuruzuzaZirurLobbyProgress::HasPendingGain,
                        .play = RuruzuzaZirurLobbyProgress::PlayGainForLobbyEntryAsync,
                        .logFailure =
                            [](const std::exception& error) {
                                Log::Warning("[UI_LobbyScene] Ruruzuza Zirur gain skipped: {0}", error);
                            }}}},
            .gaugeAnimations = {RuruzuzaZirurLobbyProgress::IsGainPlaying},
            .sync = [] {
                // The service is synced before the badge is redrawn, so that the badge shows the
                // state after the sync.
                const auto sync = [] { RuruzuzaZirurRuntime::Service().SyncForLobby(); };
                Guarded("[UI_LobbyScene] Ruruzuza Zirur lobby sync skipped", sync, LogLevel::Warning);
                RuruzuzaZirurLobbyProgress::RefreshActive();
            }};
}
} // namespace

void RegisterRuruzuzaZirurFeature()
{
    FeatureRegistry::Register("RuruzuzaZirur")
        .SaveRecord<RuruzuzaZirurSaveData>()
        .StageParticipant<RuruzuzaZirurStageParticipant>()
        .LobbyPresence(MakeLobbyPresence)
        .Pictures({.folders = {"firework"},
                   .isWanted =
                       [] {
                           // A new snapshot on each call makes the answer follow the ladder as it
                           // opens, unlocks or ends.
                           const RuruzuzaZirurSnapshot snapshot = RuruzuzaZirurRuntime::Service().Snapshot();
                           return snapshot.IsVisible() && !snapshot.IsLocked();
                       }})
        .DevSection(DevSectionOf<RuruzuzaZirurDevSection>("Ruruzuza Zirur", RuruzuzaZirurLobbyProgress::OpenPanel));
}

void RegisterRuruzuzaZirurScreens()
{
    RegisterScreens<RuruzuzaZirurPanel, RuruzuzaZirurRewardPopup, RuruzuzaZirurInfoPopup>();
}
} // namespace Pourwell::RuruzuzaZirur
