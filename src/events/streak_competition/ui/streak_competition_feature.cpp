/*
 * Registers the competition with the feature registry and supplies the callbacks through which the
 * rest of the game reaches it. MakeLobbyPresence gives each lobby its own LobbyState, shared by
 * the callback that builds the icon and the one that syncs it. A sync takes a snapshot from the
 * service, refreshes the icon with it and, when the lobby is idle, routes a pending presentation
 * to its screen. The same routing function also serves the lobby's entry queue, next to the one
 * that opens the start popup by itself.
 */
#include "events/streak_competition/ui/streak_competition_feature.h"

#include "app/feature/feature_registry.h"
#include "app/feature/lobby_presence.h"
#include "app/player/player_data.h"
#include "app/player/run_markers.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "events/streak_competition/streak_competition_cloud_record.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/streak_competition_save_data.h"
#include "events/streak_competition/ui/streak_competition_dev_section.h"
#include "events/streak_competition/ui/streak_competition_lobby_auto_open.h"
#include "events/streak_competition/ui/streak_competition_lobby_routing.h"
#include "events/streak_competition/ui/streak_competition_matching_popup.h"
#include "events/streak_competition/ui/streak_competition_panel.h"
#include "events/streak_competition/ui/streak_competition_stage_participant.h"
#include "events/streak_competition/ui/streak_competition_start_popup.h"
#include "events/streak_competition/ui/ui_streak_competition_lobby_icon.h"
#include "ui/ui_manager.h"

#include <memory>

namespace Pourwell::StreakCompetition
{
namespace
{
// Reads 0 until the player data is initialised, so callers can ask at any time. With an unlock
// level of 10, for instance, 0 keeps the start popup and the pictures back.
int ClearLevel()
{
    return PlayerData::IsInitialized() ? PlayerData::ClearLevel() : 0;
}

// The result says that a presentation was pending, not that a screen opened: OpenPending reports
// nothing back.
bool RoutePendingStreakPresentation()
{
    const StreakCompetitionSnapshot snapshot = StreakCompetitionRuntime::Service().Snapshot();
    if (snapshot.PendingPresentation.kind == StreakCompetitionPresentationKind::None)
        return false;
    StreakCompetitionLobbyRouting::OpenPending(snapshot);
    return true;
}

bool TryAutoOpenStreakCompetitionStart()
{
    StreakCompetitionService& service = StreakCompetitionRuntime::Service();
    // The skip flag is tested first, so with the flag set no snapshot is taken.
    if (StreakCompetitionLobbyAutoOpen::IsSkipped() ||
        !StreakCompetitionLobbyRouting::ShouldAutoOpenStart(service.Snapshot(), ClearLevel()))
        return false;
    const Ref<StreakCompetitionStartPopup> popup = GameServices::UI().OpenPopup<StreakCompetitionStartPopup>();
    if (!popup)
        return false;
    // Marked only once the popup exists. A failed opening returns before this and leaves the start
    // free to open by itself at a later try. The snapshot is then taken again, so the icon and the
    // popup both show the state after the marking.
    service.MarkRedDotSeen();
    const StreakCompetitionSnapshot fresh = service.Snapshot();
    UI_StreakCompetitionLobbyIcon::RefreshActive(fresh);
    popup->Set(fresh, StreakCompetitionEntryPoint::Auto);
    return true;
}

// Covers the two screens that OpenPending can open. The start popup does not count here.
bool IsAnyScreenOpen()
{
    return GameServices::UI().GetPanel<StreakCompetitionPanel>() ||
           GameServices::UI().GetPopup<StreakCompetitionMatchingPopup>();
}

/// What one lobby keeps of the competition: its icon, which the sync brings back when it has hidden itself.
struct LobbyState
{
    // Empty until buildSideIcon has run, which is why the sync tests it first.
    Ref<UI_StreakCompetitionLobbyIcon> icon;
};

void SyncForLobby(const LobbyState& lobby)
{
    // The service syncs before anything is drawn, and the icon gets the snapshot that this very
    // sync returned. The routing below takes its own, later snapshot.
    const StreakCompetitionSnapshot snapshot = StreakCompetitionRuntime::Service().SyncForLobby(ClearLevel());
    if (lobby.icon)
        lobby.icon->RefreshSnapshot(snapshot);
    // Back at the front, the lobby shows what the competition still owes, outside the entry's queue. While the entry
    // presents, its queue shows it, and the popups after it wait until it has closed.
    if (Lobby::LobbyControls::Current().IsHomeIdleNow() && !IsAnyScreenOpen())
        RoutePendingStreakPresentation();
}

Lobby::LobbyPresence MakeLobbyPresence()
{
    // Both lambdas hold this pointer, so the state lives as long as either of them. A new one is
    // made on each call, so two lobbies never refresh each other's icon.
    auto lobby = std::make_shared<LobbyState>();
    // Each popup callback answers false when it has nothing to show. IsHandingOver covers the gap
    // in which one competition screen has closed and the next has not opened yet.
    return {.name = "Didude Zevedavudur",
            .buildSideIcon = [lobby](UiRect& column) { lobby->icon = UI_StreakCompetitionLobbyIcon::Build(column); },
            .popups = {{Lobby::LobbyEntryPopup::StreakPresentation, RoutePendingStreakPresentation},
                       {Lobby::LobbyEntryPopup::StreakCompetitionStart, TryAutoOpenStreakCompetitionStart}},
            .flights = {StreakCompetitionLobbyRouting::IsHandingOver},
            .sync = [lobby] { SyncForLobby(*lobby); },
            .syncOnFocus = true};
}

/// What the lobby icon opens for the snapshot.
void OpenFromDevMenu(const StreakCompetitionSnapshot& snapshot)
{
    using enum StreakCompetitionState;
    // OpenFor is reached for these five states only; the rest end in a log line.
    if (snapshot.State == Ready || snapshot.State == Running || snapshot.State == FailurePending ||
        snapshot.State == Completed || snapshot.State == Cooldown)
        UI_StreakCompetitionLobbyIcon::OpenFor(snapshot);
    else
        Log::Info("[VadiruVidizDev] {0} 상태는 열 화면이 없습니다", snapshot.State);
}
} // namespace

// The functions and lambdas handed over here run later, when the registry's users call them. The
// pictures' condition is therefore evaluated at each call: with an unlock level of 20 it is false
// at clear level 19 and true at 20. An interrupted run is recorded through the stage participant's
// Abandon, with its own reason text.
void RegisterStreakCompetitionFeature()
{
    FeatureRegistry::Register("StreakCompetition")
        .SaveRecord<StreakCompetitionSaveData>(StreakCompetitionCloudParts())
        .StageParticipant<StreakCompetitionStageParticipant>()
        .LobbyPresence(MakeLobbyPresence)
        .Pictures({.folders = {"streak_competition"},
                   .isWanted = [] { return ClearLevel() >= StreakCompetitionRuntime::Config().UnlockClearLevel; }})
        .DataReset(StreakCompetitionRuntime::ResetForDataReset)
        .InterruptedRunRecorder(
            {.flag = InterruptedRunMarker::VadiruVidizFlag,
             .record = [](int level) { StreakCompetitionStageParticipant::Abandon(level, "InterruptedRun"); }})
        .DevSection({"Revizu Dorur", [](DevStatus status, std::function<void()> closePopup) {
                         // Both arguments arrive by value and are moved into the section, which
                         // also gets OpenFromDevMenu as its way to open screens.
                         return std::make_unique<StreakCompetitionDevSection>(std::move(status), std::move(closePopup),
                                                                              OpenFromDevMenu);
                     }});
}
} // namespace Pourwell::StreakCompetition
