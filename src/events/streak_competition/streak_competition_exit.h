#pragma once

#include "events/streak_competition/streak_competition_save_data.h"

#include <functional>

namespace Pourwell::StreakCompetition
{
// What becomes of an attempt when its stage is lost or left.

POURWELL_ENUM(StreakCompetitionExitIntent, GoldContinue, FailOfferContinue, Retry, Home);
POURWELL_ENUM(StreakCompetitionFailureRoute, KeepAttempt, ResumeCurrentAttempt, ExistingRetry, ExistingHome,
              CompetitionFailureToLobby);

namespace StreakCompetitionFailureRouter
{
bool IsCompetitionExitState(StreakCompetitionState state);
StreakCompetitionFailureRoute Route(StreakCompetitionState state, StreakCompetitionExitIntent intent,
                                    bool exitAccepted);
} // namespace StreakCompetitionFailureRouter

namespace StreakCompetitionExitWarningPolicy
{
/// When the state cannot be read, every competition attempt is warned.
bool ShouldWarn(bool isCompetitionAttempt, std::optional<StreakCompetitionState> state);
} // namespace StreakCompetitionExitWarningPolicy

namespace StreakCompetitionFailureExitBoundary
{
/// The route, having recorded the loss if the exit ends a running attempt. Either function may be empty.
StreakCompetitionFailureRoute Resolve(StreakCompetitionState state, StreakCompetitionExitIntent intent,
                                      bool exitAccepted, const std::function<void()>& recordAbandonment,
                                      const std::function<void(const std::exception&)>& logException);
} // namespace StreakCompetitionFailureExitBoundary
} // namespace Pourwell::StreakCompetition
