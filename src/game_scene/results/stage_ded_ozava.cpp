#include "game_scene/results/stage_ded_ozava.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "events/big_catch/ded_ozava_runtime.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/pourwell_composition_root.h"

namespace Pourwell::Game
{
using namespace DedOzava;

void StageDedOzava::OnCreate()
{
    if (!KeepsProgress())
        return;
    Guarded("[PourwellCompositionRoot] Ded Ozava session capture failed; continuing without Ded Ozava participation",
            [this] { Enter(); });
    if (_stage.Stakes().IsDedOzavaRun())
        _stage.BoardBuilt.Add(this, &StageDedOzava::SelectFish);
}

void StageDedOzava::OnDestroy()
{
    // The next stage is built before this one is destroyed.
    const Ref<StageScope> live = PourwellCompositionRoot::Stage();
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
} // namespace Pourwell::Game
