/*
 * Decides whether leaving a tower run shows a warning, and records the broken streak after the
 * player accepts. Both questions go through a shared set of replaceable functions, which by
 * default ask the live service and config. Errors while reading the state lean towards the streak
 * being at stake, and errors while recording never stop the exit itself. The presenter at the end
 * only builds the card's content.
 */
#include "events/coral_garden/ui/coral_garden_exit_runtime.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/system/engine_state.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "events/coral_garden/ui/coral_garden_stage_participant.h"
#include "localization/loc.h"

namespace Pourwell::CoralGarden
{
namespace
{
// The defaults look up the service and config inside the lambdas, so they are resolved at the call
// and not when the set is created.
struct ExitHooks
{
    std::function<bool()> _isRun = [] { return CoralGardenStageParticipant::IsCoralGardenRun(); };
    std::function<CoralGardenState()> _state = [] { return CoralGardenRuntime::Service().Snapshot().State; };
    std::function<void(const std::string& logOwner)> _recordFail = [](const std::string& logOwner) {
        // A refusal is only logged. RecordFall does not see it and still reports the streak as
        // broken.
        if (const CoralGardenCommandResult result = CoralGardenRuntime::Service().RecordStageFail(); !result.Succeeded)
            Log::Warning("[{0}] Ruvez Uvuvad fail record rejected: {1}", logOwner, result.Failure);
    };
    std::function<bool()> _exitWarningEnabled = [] { return CoralGardenRuntime::Config().ExitWarningEnabled; };
};

ExitHooks& Hooks()
{
    return EngineState<ExitHooks>();
}

bool IsActive()
{
    // The run is asked first, so the config is not read for stages outside the tower.
    return Hooks()._isRun() && Hooks()._exitWarningEnabled();
}
} // namespace

bool CoralGardenExitRuntime::ShouldShowWarning()
{
    if (!IsActive())
        return false;
    try
    {
        return CoralGardenExitWarningPolicy::ShouldWarn(true, Hooks()._state());
    }
    catch (const std::exception& error)
    {
        Log::Error("[CoralGardenExitRuntime] Failed to resolve warning state; showing safety warning: {0}", error);
        // Without a state the normal rule cannot be applied, so a separate rule answers for an
        // active run.
        return CoralGardenExitWarningPolicy::ShouldWarnWhenStateUnavailable(true);
    }
}

bool CoralGardenExitRuntime::RouteAccepted(CoralGardenExitIntent intent, const std::string& logOwner)
{
    // The run check belongs here alone: RecordFall also serves a climb whose stage is gone, where
    // there is no current run to ask about.
    return Hooks()._isRun() && RecordFall(intent, logOwner);
}

bool CoralGardenExitRuntime::RecordFall(CoralGardenExitIntent intent, const std::string& logOwner)
{
    // The switch covers more than the card: with it off, no fall is recorded either, and the
    // caller is told that nothing broke.
    if (!Hooks()._exitWarningEnabled())
        return false;
    // Stays in force when the read below throws, so the router judges an unreadable state as a
    // climb in play.
    CoralGardenState state = CoralGardenState::Playing;
    try
    {
        state = Hooks()._state();
    }
    catch (const std::exception& error)
    {
        Log::Error("[{0}] Ruvez Uvuvad state unavailable; treating the run as broken: {1}", logOwner, error);
    }
    if (CoralGardenFailureRouter::Route(state, intent, true) != CoralGardenFailureRoute::BreakStreak)
        return false;
    try
    {
        Hooks()._recordFail(logOwner);
    }
    catch (const std::exception& error)
    {
        Log::Error("[{0}] Ruvez Uvuvad fail record failed; continuing the standard exit flow: {1}", logOwner, error);
    }
    // True means that the route broke the streak, even if the write above threw.
    return true;
}

void CoralGardenExitRuntime::ConfigureForTests(std::function<bool()> isRun, std::function<CoralGardenState()> state,
                                               std::function<void(const std::string&)> recordFail,
                                               std::function<bool()> exitWarningEnabled)
{
    // The required functions are all checked before the set is replaced, so a rejected call leaves
    // the earlier hooks in place.
    if (!isRun)
        throw ArgumentError("isRun");
    if (!state)
        throw ArgumentError("state");
    if (!recordFail)
        throw ArgumentError("recordFail");
    Hooks() = {._isRun = std::move(isRun),
               ._state = std::move(state),
               ._recordFail = std::move(recordFail),
               ._exitWarningEnabled = exitWarningEnabled ? std::move(exitWarningEnabled) : [] { return true; }};
}

void CoralGardenExitRuntime::ResetForTests()
{
    // An empty initializer brings back the default member functions, and with them the live
    // service and config.
    Hooks() = {};
}

Game::ContentExitWarningPresentation CoralGardenExitWarningPresenter::Present(int, Game::StageExitIntent intent,
                                                                              SpritePtr illustration, int floor)
{
    // A floor below 1 gives an empty badge text, so level 0 does not show as 0F.
    Game::ContentExitWarningPresentation presentation =
        Game::MakeExitWarning(intent, Loc::Get("Fail_LoseStreak"), Loc::Get("Fail_ListCoralStreak"),
                              floor >= 1 ? Format("{0}F", floor) : std::string());
    presentation.Illustration = std::move(illustration);
    return presentation;
}
} // namespace Pourwell::CoralGarden
