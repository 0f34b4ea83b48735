/*
 * Opens the competition panel during a stage when a failure is pending, and reports false in the
 * cases where the caller has to go on without it.
 */
#include "events/streak_competition/ui/streak_competition_in_game_failure.h"

#include "app/root/game_services.h"
#include "base/log.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_panel.h"
#include "ui/ui_manager.h"

namespace Pourwell::StreakCompetition
{
bool StreakCompetitionInGameFailure::TryPresent(std::function<void()> closeCover, std::function<void()> onFinished)
{
    std::optional<StreakCompetitionSnapshot> snapshot;
    try
    {
        snapshot = StreakCompetitionRuntime::Service().Snapshot();
    }
    catch (const std::exception& error)
    {
        // Neither callback has been used at this point, so the cover stays as it was.
        Log::Error("[StreakCompetitionInGameFailure] snapshot unavailable; deferring to lobby: {0}", error);
        return false;
    }
    if (!snapshot || snapshot->PendingPresentation.kind != StreakCompetitionPresentationKind::Failure)
        return false;
    const Ref<StreakCompetitionPanel> panel = GameServices::UI().OpenPanel<StreakCompetitionPanel>();
    if (!panel)
        return false;
    // Shared with the handler so that it outlives this call; the exchange lets only the first
    // close through to onFinished.
    auto finished = std::make_shared<bool>(false);
    panel->OnClosed.Add([finished, onFinished = std::move(onFinished)] {
        if (std::exchange(*finished, true))
            return;
        if (onFinished)
            onFinished();
    });
    // Filled after the handler is attached, so a close during Set is still reported.
    panel->Set(snapshot);
    panel->NotifyOpenedFromLobby();
    // Last, when the panel already stands over the stage.
    if (closeCover)
        closeCover();
    return true;
}
} // namespace Pourwell::StreakCompetition
