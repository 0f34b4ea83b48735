/*
 * Ties a stage to the tower climb. OnCreate captures the level into the stage's stakes, a clear is
 * recorded for that captured level, and an accepted exit breaks the climb through Abandon.
 * Failures of the capture and of the clear record are guarded, so the stage plays on without them.
 */
#include "game_scene/results/coral_garden_stage.h"

#include "app/stage/stage_capture_policies.h"
#include "base/log.h"
#include "events/coral_garden/coral_garden_exit_rules.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"

namespace Pourwell::Game
{
using namespace CoralGarden;

namespace
{
bool AcceptFall(StageExitIntent, const std::string& logOwner)
{
    // The stakes are asked first, so leaving a stage that is not played for the tower never
    // reaches Abandon.
    return StageStakes::Current().IsCoralGardenRun() && CoralGardenStage::Abandon(logOwner);
}
} // namespace

void CoralGardenStage::RecordClear() const
{
    if (const std::optional<int> level = _stage.Stakes().coralGardenLevel)
    {
        Guarded("[PourwellCompositionRoot] Ruvez Uvuvad clear record failed; continuing standard clear flow",
                [&] { CoralGardenRuntime::Service().RecordStageClear(*level); });
    }
}

bool CoralGardenStage::Abandon(std::string_view logOwner)
{
    CoralGardenService& tower = CoralGardenRuntime::Service();
    // The climb breaks only if the exit warning is enabled and the router answers BreakStreak. The
    // router is always asked about a Home exit, whatever the player's real intent was.
    if (!tower.Config().ExitWarningEnabled ||
        CoralGardenFailureRouter::Route(tower.Snapshot().State, CoralGardenExitIntent::Home, true) !=
            CoralGardenFailureRoute::BreakStreak)
        return false;
    if (const CoralGardenCommandResult result = tower.RecordStageFail(); !result.Succeeded)
        Log::Warning("[{0}] Ruvez Uvuvad fail record rejected: {1}", logOwner, result.Failure);
    // True even after a rejected record: it says that there was a climb to break, not that the
    // loss was stored.
    return true;
}

void CoralGardenStage::OnCreate()
{
    if (!_stage.Policy.PersistsProductionProgress)
        return;
    const auto capture = [this] {
        const CoralGardenSnapshot tower = CoralGardenRuntime::Service().Snapshot();
        // With a locked tower neither the level nor the exit step is set.
        if (!tower.IsUnlocked)
            return;
        _stage.Stakes().coralGardenLevel = CoralGardenStagePolicy::CaptureLevel(true, false, tower.State, tower.Level);
        GameExitChainFactory::SetContent(GameExitChainFactory::CoralGardenStep, {.routeAccepted = AcceptFall});
    };
    Guarded("[PourwellCompositionRoot] Ruvez Uvuvad session capture failed; continuing without Ruvez Uvuvad "
            "participation",
            capture);
}
} // namespace Pourwell::Game
