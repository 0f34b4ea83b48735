/*
 * Decides where the player goes when a competition stage is lost or left, and whether that costs
 * the attempt. Route is a pure decision from state, intent and acceptance; Resolve takes its
 * answer and adds the recording of the loss.
 */
#include "events/streak_competition/streak_competition_exit.h"

namespace Pourwell::StreakCompetition
{
using enum StreakCompetitionExitIntent;
using enum StreakCompetitionFailureRoute;

bool StreakCompetitionFailureRouter::IsCompetitionExitState(StreakCompetitionState state)
{
    return state == StreakCompetitionState::Running || state == StreakCompetitionState::FailurePending;
}

StreakCompetitionFailureRoute StreakCompetitionFailureRouter::Route(StreakCompetitionState state,
                                                                    StreakCompetitionExitIntent intent,
                                                                    bool exitAccepted)
{
    // Comes first because continuing holds the attempt whatever the state, and even when no exit
    // was accepted.
    if (intent == GoldContinue || intent == FailOfferContinue)
        return ResumeCurrentAttempt;
    if (!exitAccepted)
        return KeepAttempt;
    // Comes before the look at the intent: a Retry in a running attempt leads to the lobby, not to
    // an ordinary retry.
    if (IsCompetitionExitState(state))
        return CompetitionFailureToLobby;
    return intent == Retry ? ExistingRetry : ExistingHome;
}

bool StreakCompetitionExitWarningPolicy::ShouldWarn(bool isCompetitionAttempt,
                                                    std::optional<StreakCompetitionState> state)
{
    // FailurePending also leads to the lobby but gives no warning.
    return isCompetitionAttempt && (!state || *state == StreakCompetitionState::Running);
}

StreakCompetitionFailureRoute StreakCompetitionFailureExitBoundary::Resolve(
    StreakCompetitionState state, StreakCompetitionExitIntent intent, bool exitAccepted,
    const std::function<void()>& recordAbandonment, const std::function<void(const std::exception&)>& logException)
{
    const StreakCompetitionFailureRoute route = StreakCompetitionFailureRouter::Route(state, intent, exitAccepted);
    try
    {
        // FailurePending takes the same route, but only a Running attempt is recorded as abandoned
        // here.
        if (route == CompetitionFailureToLobby && state == StreakCompetitionState::Running && recordAbandonment)
            recordAbandonment();
    }
    catch (const std::exception& error)
    {
        // The route is already settled, so a failed recording is logged and the player still
        // leaves.
        if (logException)
            logException(error);
    }
    return route;
}
} // namespace Pourwell::StreakCompetition
