#pragma once

#include "events/streak_competition/streak_competition_exit.h"

#include <string_view>

namespace Pourwell::StreakCompetition
{
/// Answers the stage's exit chain for the competition: whether leaving warns, and what leaving does to the attempt.
namespace StreakCompetitionExitRuntime
{
/// When the state cannot be read, the player is warned.
inline constexpr bool ShouldWarnWhenStateUnavailable = true;

bool ShouldShowWarning();
/// Whether this exit ends the attempt, so that its failure screen must be shown, over the stage or in the lobby.
bool RouteAccepted(StreakCompetitionExitIntent intent, std::string_view logOwner);
} // namespace StreakCompetitionExitRuntime
} // namespace Pourwell::StreakCompetition
