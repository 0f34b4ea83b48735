/*
 * Plays a stage as a round of the race. OnCreate captures into the stakes whether the race is
 * running, and a clear or a lost round is then reported to the race's service. Results that the
 * service rejects on a loss are logged and do not stop the exit.
 */
#include "game_scene/results/otter_race_stage.h"

#include "app/stage/stage_capture_policies.h"
#include "base/log.h"
#include "events/otter_race/otter_race_runtime.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"

namespace Pourwell::Game
{
using namespace OtterRace;

namespace
{
bool LoseRoundOnce(StageExitIntent, const std::string& logOwner)
{
    StageStakes& stakes = StageStakes::Current();
    // The exchange sets the flag and tests its old value in one step: the first exit finds false
    // and goes on, a second finds true and stops. The flag is set before recording, so a failed
    // record is not tried again.
    if (!stakes.IsOtterRaceRun() || std::exchange(stakes.otterRaceFailRecorded, true))
        return false;
    Guarded(Format("[{0}] Dozev Odaz fail record failed; continuing the exit flow", logOwner),
            [&] { OtterRaceStage::Abandon(logOwner); });
    // The exit step counts as accepted even if the guarded record failed.
    return true;
}
} // namespace

void OtterRaceStage::RecordClear() const
{
    if (_stage.Stakes().IsOtterRaceRun())
    {
        Guarded("[PourwellCompositionRoot] Dozev Odaz clear record failed",
                [] { OtterRaceRuntime::Service().RecordStageClear(); });
    }
}

void OtterRaceStage::Abandon(std::string_view logOwner)
{
    if (const OtterRaceCommandResult result = OtterRaceRuntime::Service().RecordStageFail(); !result.Succeeded)
        Log::Warning("[{0}] Dozev Odaz fail record rejected: {1}", logOwner, result.Failure);
}

void OtterRaceStage::OnCreate()
{
    if (!_stage.Policy.PersistsProductionProgress)
        return;
    const auto capture = [this] {
        const OtterRaceSnapshot race = OtterRaceRuntime::Service().Snapshot();
        if (!race.IsUnlocked)
            return;
        _stage.Stakes().otterRaceRacing = OtterRaceStagePolicy::CaptureRacing(true, false, race.State);
        // Set for any unlocked race, running or not, because LoseRoundOnce asks the stakes when
        // the player leaves.
        GameExitChainFactory::SetContent(GameExitChainFactory::OtterRaceStep, {.routeAccepted = LoseRoundOnce});
    };
    Guarded("[PourwellCompositionRoot] Dozev Odaz session capture failed; continuing without Dozev Odaz participation",
            capture);
}
} // namespace Pourwell::Game
