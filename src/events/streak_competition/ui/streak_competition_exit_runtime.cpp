/*
 * Connects the stage's exit to the competition's service and exit policies. Both functions first
 * ask whether the stage is a competition attempt and answer false if not, without touching the
 * service. For an attempt, an exception is logged and turned into the cautious answer: warn the
 * player, or route to the lobby.
 */
#include "events/streak_competition/ui/streak_competition_exit_runtime.h"

#include "base/log.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "events/streak_competition/ui/streak_competition_stage_participant.h"

namespace Pourwell::StreakCompetition
{
bool StreakCompetitionExitRuntime::ShouldShowWarning()
{
    if (!StreakCompetitionStageParticipant::IsStreakCompetitionAttempt())
        return false;
    try
    {
        const StreakCompetitionState state = StreakCompetitionRuntime::Service().Snapshot().State;
        return StreakCompetitionExitWarningPolicy::ShouldWarn(true, state);
    }
    catch (const std::exception& error)
    {
        Log::Error("[StreakCompetitionExitRuntime] Failed to resolve warning state; showing safety warning: {0}",
                   error);
        return ShouldWarnWhenStateUnavailable;
    }
}

bool StreakCompetitionExitRuntime::RouteAccepted(StreakCompetitionExitIntent intent, std::string_view logOwner)
{
    if (!StreakCompetitionStageParticipant::IsStreakCompetitionAttempt())
        return false;
    try
    {
        StreakCompetitionService& service = StreakCompetitionRuntime::Service();
        const StreakCompetitionState state = service.Snapshot().State;
        // Passed as a callback, so Resolve decides whether the abandonment is recorded; the level
        // index is read only at that moment.
        const auto recordAbandonment = [&] {
            service.RecordAttemptAbandoned(StreakCompetitionStageParticipant::CurrentLevelIndex());
        };
        const auto logAbandonment = [&](const std::exception& error) {
            Log::Error("[{0}] Didude Zevedavudur abandonment failed; routing to lobby for recovery: {1}", logOwner,
                       error);
        };
        // Works with the state read before any abandonment is recorded.
        return StreakCompetitionFailureExitBoundary::Resolve(state, intent, true, recordAbandonment, logAbandonment) ==
               StreakCompetitionFailureRoute::CompetitionFailureToLobby;
    }
    catch (const std::exception& error)
    {
        Log::Error("[{0}] Didude Zevedavudur exit reconciliation failed; routing to lobby for recovery: {1}", logOwner,
                   error);
        // Reached when the service, its snapshot or Resolve throws; true still sends the player to
        // the lobby.
        return true;
    }
}
} // namespace Pourwell::StreakCompetition
