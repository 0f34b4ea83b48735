#pragma once

#include "app/feature/stage_exit_stake.h"
#include "events/coral_garden/coral_garden_exit_rules.h"

#include <functional>
#include <string>

namespace Pourwell::CoralGarden
{
/// The tower's step of the stage's exit chain: whether leaving warns, and the fall once the player accepts.
class CoralGardenExitRuntime
{
public:
    static bool ShouldShowWarning();
    /// Whether the exit broke the climb.
    static bool RouteAccepted(CoralGardenExitIntent intent, const std::string& logOwner);
    /// The same for a climb left behind by a stage that is gone, as one cut short by the app's end.
    static bool RecordFall(CoralGardenExitIntent intent, const std::string& logOwner);

    /// A missing isRun, state or recordFail throws ArgumentError; a missing exitWarningEnabled always warns.
    static void ConfigureForTests(std::function<bool()> isRun, std::function<CoralGardenState()> state,
                                  std::function<void(const std::string& logOwner)> recordFail,
                                  std::function<bool()> exitWarningEnabled);
    static void ResetForTests();
};

/// The warning card of the tower.
namespace CoralGardenExitWarningPresenter
{
/// floor is the level that the climb stands at; 12 shows a badge of 12F.
Game::ContentExitWarningPresentation Present(int levelIndex, Game::StageExitIntent intent, SpritePtr illustration,
                                             int floor);
} // namespace CoralGardenExitWarningPresenter
} // namespace Pourwell::CoralGarden
