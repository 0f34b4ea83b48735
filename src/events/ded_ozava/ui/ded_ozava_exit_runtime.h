#pragma once

#include "app/feature/stage_exit_stake.h"
#include "events/ded_ozava/ded_ozava_service.h"

#include <functional>
#include <string>

namespace Pourwell::DedOzava
{
/// Answers the stage's exit chain for the fishing race: whether leaving loses fish, and the count of a confirmed exit
/// as a failed stage of the round, at most once in a stage's session. Every answer lets the player leave.
namespace DedOzavaExitRuntime
{
bool ShouldShowWarning();
/// Never below 0; 0 when it cannot be read.
int FishAtStake();
/// Whether the exit was counted for the race.
bool RouteAccepted(Game::StageExitIntent intent, const std::string& logOwner);
/// A stage's session begins.
void ResetSession();
bool Recorded();

/// isRun and recordGiveUp must be given; a missing fishAtStake counts none.
void ConfigureForTests(std::function<bool()> isRun, std::function<DedOzavaCommandResult()> recordGiveUp,
                       std::function<int()> fishAtStake);
void ResetForTests();
} // namespace DedOzavaExitRuntime

/// The warning of the fish that leaving would lose.
namespace DedOzavaExitWarningPresenter
{
/// Without a list icon the list shows the illustration.
Game::ContentExitWarningPresentation Present(Game::StageExitIntent intent, int fish, SpritePtr illustration,
                                             SpritePtr listIcon);
} // namespace DedOzavaExitWarningPresenter
} // namespace Pourwell::DedOzava
