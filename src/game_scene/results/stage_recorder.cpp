#include "game_scene/results/stage_recorder.h"

#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"

namespace Pourwell::Game
{
bool StageRecorder::KeepsProgress() const
{
    return _stage.Policy.PersistsProductionProgress && PlayerData::IsInitialized();
}

bool StageRecorder::RecordClear()
{
    bool acceptedCompetitionClear = false;
    if (KeepsProgress())
    {
        Guarded("[PourwellCompositionRoot] Clear level record failed", [&] { RecordClearLevel(); });
        if (_stage.Run.TryMarkEnded())
            Ended.RaiseGuarded("clear");
    }
    return acceptedCompetitionClear;
}

void StageRecorder::RecordClearLevel() const
{
    if (_stage.Stakes().isArenaRun || PlayerData::ClearLevel() >= _stage.LevelIndex())
        return;
    PlayerData::SetClearLevel(_stage.LevelIndex());
    SaveController::Save(true);
}

void StageRecorder::RecordFail()
{
    _stage.Run.MarkFailed();
    if (ProfileStatsRunPolicy::ShouldRecordResult(_stage.Policy.PersistsProductionProgress, PlayerData::IsInitialized(),
                                                  _stage.IsFinished()))
        Lost.RaiseGuarded();
}

void StageRecorder::RecordContinue()
{
    _stage.Run.MarkContinued();
}

void StageRecorder::RecordAbandonment()
{
    if (ProfileStatsRunPolicy::ShouldRecordAbandonment(KeepsProgress(), _stage.IsStageStarted(), _stage.IsFinished()))
        Lost.RaiseGuarded();
}

void StageRecorder::ReportStageEnd()
{
    if (KeepsProgress() && _stage.IsStageStarted() && _stage.Run.TryMarkEnded())
        Ended.RaiseGuarded(_stage.Run.Failed ? "fail" : "abandon");
}
} // namespace Pourwell::Game
