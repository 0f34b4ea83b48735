#include "game_scene/results/stage_recorder.h"

#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "events/achievements/achievement_runtime.h"
#include "events/achievements/game_stats_runtime.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Game
{
using namespace Achievements;

namespace
{
GameStatsEvent BuildStageEnd(const StageScope& stage, std::string_view result)
{
    const int grains = stage.Session() ? stage.Session()->CollectedGrains() : 0;
    return GameStatsEvents::StageEnd(result, grains, stage.Run.FilledBlocks, stage.Run.DragCount);
}
} // namespace

bool StageRecorder::KeepsProgress() const
{
    return _stage.Policy.PersistsProductionProgress && PlayerData::IsInitialized();
}

bool StageRecorder::RecordClear()
{
    const int firstTryWinsBefore = KeepsProgress() ? PlayerData::FirstTryWins() : 0;
    const int clearLevelBefore = KeepsProgress() ? PlayerData::ClearLevel() : 0;
    bool acceptedCompetitionClear = false;
    if (KeepsProgress())
    {
        Guarded("[PourwellCompositionRoot] Clear level record failed", [&] { RecordClearLevel(); });
        RecordClearAchievements();
        RecordClearStats(firstTryWinsBefore, clearLevelBefore);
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

void StageRecorder::RecordClearAchievements() const
{
    const StageRunTracker& run = _stage.Run;
    AchievementRuntime::Record([&](AchievementService& achievements) {
        achievements.RecordStageClear(
            {_stage.LevelIndex(), _stage.Difficulty(), run.UsedItem, run.Continued, run.FilledBlocks});
    });
}

void StageRecorder::RecordClearStats(int firstTryWinsBefore, int clearLevelBefore) const
{
    std::vector events{GameStatsEvents::LevelClear(_stage.LevelIndex(), _stage.Run.NoAssist(),
                                                   firstTryWinsBefore < PlayerData::FirstTryWins())};
    if (_stage.Run.TryMarkEnded())
        events.push_back(BuildStageEnd(_stage, GameStatsEvents::ResultClear));
    if (clearLevelBefore < PlayerData::ClearLevel())
        events.push_back(GameStatsEvents::ProgressUpdate(PlayerData::ClearLevel()));
    GameStatsRuntime::Record([&](GameStatsService& stats) { stats.RecordAll(events); });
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
    if (!KeepsProgress() || !_stage.IsStageStarted() || !_stage.Run.TryMarkEnded())
        return;
    const std::string_view result = _stage.Run.Failed ? GameStatsEvents::ResultFail : GameStatsEvents::ResultAbandon;
    GameStatsRuntime::Record([&](GameStatsService& stats) { stats.RecordAll({BuildStageEnd(_stage, result)}); });
}
} // namespace Pourwell::Game
