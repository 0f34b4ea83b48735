#include "game_scene/results/stage_ded_ozava.h"

#include "app/player/player_data.h"
#include "base/log.h"
#include "events/big_catch/ded_ozava_runtime.h"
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
    _stage.Clearing.Add(this, [this] { RecordPace(); });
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

void StageDedOzava::RecordPace() const
{
    if (!_stage.Stakes().isArenaRun)
        Guarded("[PourwellCompositionRoot] Ded Ozava pace record failed",
                [this] { DedOzavaPaceRecorder::RecordClear(_stage.LevelIndex()); });
}
} // namespace Pourwell::Game
