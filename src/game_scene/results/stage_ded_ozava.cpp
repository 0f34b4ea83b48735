/*
 * Reports a stage to the race service and keeps in the stage's stakes what it puts at risk there.
 * Creation announces the stage and stores the race's round; the first board then gets its fish
 * from that round, and a clear hands their total to the service. The exit functions are static and
 * have no stage object, so they work from StageStakes::Current(). Calls into the service run under
 * a guard, so a failing race does not stop the stage.
 */
#include "game_scene/results/stage_ded_ozava.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "events/ded_ozava/ded_ozava_runtime.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"

namespace Pourwell::Game
{
using namespace DedOzava;

namespace
{
bool RecordGiveUpOnLeaving(StageExitIntent, const std::string& logOwner)
{
    return StageDedOzava::RecordGiveUp(logOwner);
}
} // namespace

void StageDedOzava::OnCreate()
{
    if (!KeepsProgress())
        return;
    // Has to come before the subscription below: Enter stores the round that SelectFish reads when
    // a board is built.
    Guarded("[PourwellCompositionRoot] Ded Ozava session capture failed; continuing without Ded Ozava participation",
            [this] { Enter(); });
    // The warning of the fish at stake (ShouldShowWarning) comes with the race's screens.
    GameExitChainFactory::SetContent(GameExitChainFactory::DedOzavaStep, {.routeAccepted = RecordGiveUpOnLeaving});
    if (_stage.Stakes().IsDedOzavaRun())
        _stage.BoardBuilt.Add(this, &StageDedOzava::SelectFish);
}

void StageDedOzava::OnDestroy()
{
    // The next stage is built before this one is destroyed.
    const Ref<StageScope> live = PourwellCompositionRoot::Stage();
    // When stage B replaces stage A, B has already announced its start, so A finds B live and
    // stays silent. Reporting an end here would end B in the service.
    if (PlayerData::IsInitialized() && (!live || live.Get() == &_stage))
        Guarded("[PourwellCompositionRoot] Ded Ozava stage end failed",
                [] { DedOzavaRuntime::Service().NotifyStageEnded(); });
}

bool StageDedOzava::KeepsProgress() const
{
    return _stage.Policy.PersistsProductionProgress && PlayerData::IsInitialized();
}

void StageDedOzava::Enter() const
{
    DedOzavaService& race = DedOzavaRuntime::Service();
    race.NotifyStageStarted(_stage.LevelIndex());
    _stage.Stakes().dedOzavaRound = race.Snapshot().CurrentRoundForAnalytics();
}

void StageDedOzava::SelectFish(BoardScope& board)
{
    // The fish belong to the first board of the stage.
    if (_fish.IsActive())
        return;
    _fish = DedOzavaStageFish::Select(_stage.Stakes().dedOzavaRound, *board.Level, &_stage.Level.Shapes(),
                                      CountedRandom::NewSeed());
    _stage.Stakes().dedOzavaFishTotal = _fish.Total();
}

void StageDedOzava::RecordClear()
{
    if (!_fish.IsActive())
        return;
    Guarded("[PourwellCompositionRoot] Ded Ozava clear record failed", [this] {
        // The cleared count is written only after the service accepts the record; a refusal or an
        // exception leaves it as it was.
        if (DedOzavaRuntime::Service().RecordRoundStageClear(_fish.Total()).Succeeded)
            _stage.Stakes().dedOzavaClearedFish = _fish.Total();
    });
}

void StageDedOzava::RecordPace() const
{
    if (!_stage.Stakes().isArenaRun)
        Guarded("[PourwellCompositionRoot] Ded Ozava pace record failed",
                [this] { DedOzavaPaceRecorder::RecordClear(_stage.LevelIndex()); });
}

int StageDedOzava::FishAtStake()
{
    const StageStakes& stakes = StageStakes::Current();
    if (!stakes.IsDedOzavaRun())
        return 0;
    int fish = 0;
    // The count starts at 0, so an exception in the guard gives the same answer as a race that is
    // not being played.
    Guarded("[DedOzavaExitRuntime] warning check failed; treating as silent", [&] {
        if (DedOzavaRuntime::Service().Snapshot().State == DedOzavaState::Playing)
            fish = std::max(stakes.dedOzavaFishTotal, 0);
    });
    return fish;
}

bool StageDedOzava::ShouldShowWarning()
{
    return !StageStakes::Current().dedOzavaGiveUpRecorded && FishAtStake() > 0;
}

bool StageDedOzava::RecordGiveUp(const std::string& logOwner)
{
    StageStakes& stakes = StageStakes::Current();
    // The exchange marks the exit as counted and returns the old flag: the first call gets false
    // and goes on, a second gets true and stops here. Outside a run of the race the flag is not
    // touched.
    if (!stakes.IsDedOzavaRun() || std::exchange(stakes.dedOzavaGiveUpRecorded, true))
        return false;
    Guarded(Format("[{0}] Ded Ozava give-up record failed; continuing the exit flow", logOwner), [&] {
        // A round that has ended meanwhile has no stage to fail.
        if (const DedOzavaCommandResult result = DedOzavaRuntime::Service().RecordRoundStageGiveUp();
            !result.Succeeded && result.Failure != DedOzavaFailureReason::InvalidState)
            Log::Warning("[{0}] Ded Ozava give-up record rejected: {1}", logOwner, result.Failure);
    });
    // The flag is already set, so the exit counts even when the record above threw.
    return true;
}
} // namespace Pourwell::Game
