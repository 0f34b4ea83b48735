/*
 * Writes the outcome of a stage to the profile, the clear level, the achievements, the game stats
 * and the participants. StageResults calls it for a clear, a fail and a continue, before it
 * freezes or resumes the stage. The order within a clear matters, because several records compare
 * the player's state before and after it. The run tracker is shared by these methods and lets the
 * end of a stage be reported once.
 */
#include "game_scene/results/stage_recorder.h"

#include "account/profile/profile_runtime.h"
#include "app/economy/level_economy.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "events/achievements/achievement_runtime.h"
#include "events/achievements/game_stats_runtime.h"
#include "game_scene/results/stage_participants.h"
#include "simulation/session/game_session.h"

namespace Pourwell::Game
{
using namespace Achievements;

namespace
{
GameStatsEvent BuildStageEnd(const StageScope& stage, std::string_view result)
{
    // A stage without a session reports 0 grains.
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
    // Both values are read before anything is recorded, as RecordClearStats finds out what this
    // clear changed by comparing them with the values afterwards.
    const int firstTryWinsBefore = KeepsProgress() ? PlayerData::FirstTryWins() : 0;
    const int clearLevelBefore = KeepsProgress() ? PlayerData::ClearLevel() : 0;
    StageParticipants& participants = _stage.Get<StageParticipants>();
    StageClearRecord record;
    if (KeepsProgress())
    {
        // The win goes first because it passes on the clear level from before this clear. With 11
        // levels cleared, a win of level 12 is recorded against 11; after RecordClearLevel it
        // would be compared with 12 and no longer look new.
        Guarded("[PourwellCompositionRoot] Profile win record failed", [&] { RecordProfileWin(); });
        participants.RecordClear(ClearPhase::BeforeClearLevel, record);
        Guarded("[PourwellCompositionRoot] Clear level record failed", [&] { RecordClearLevel(); });
        RecordClearAchievements();
        RecordClearStats(firstTryWinsBefore, clearLevelBefore);
        participants.RecordClear(ClearPhase::LiveEvents, record);
    }
    // This phase runs even when no progress is kept, unlike the two above, so participants have to
    // cope with a stage that left no other records.
    participants.RecordClear(ClearPhase::AfterLiveEvents, record);
    return record.acceptedCompetitionClear;
}

void StageRecorder::RecordProfileWin() const
{
    Profile::ProfileStatsService& stats = Profile::ProfileRuntime::Stats();
    const StageMode* mode = _stage.Level.Mode();
    // A mode may bring its own way to record a win; a mode without one falls back to the normal
    // record.
    const Profile::ProfileStatsChange change = mode && mode->recordProfileWin
                                                   ? mode->recordProfileWin(stats)
                                                   : stats.RecordWin(_stage.LevelIndex(), PlayerData::ClearLevel());
    if (change.LocalChanged)
        SaveController::Save(true);
}

void StageRecorder::RecordProfileLoss() const
{
    Guarded("[PourwellCompositionRoot] Profile loss record failed", [&] {
        // A stage mode's stage is never a new level.
        const int highestCleared = _stage.Level.Mode() ? MaxInt : PlayerData::ClearLevel();
        if (Profile::ProfileRuntime::Stats().RecordLoss(_stage.LevelIndex(), highestCleared).LocalChanged)
            SaveController::Save(true);
    });
}

void StageRecorder::RecordClearLevel() const
{
    // Through the economy, so that whoever follows the clear level (the rewards service) hears of it.
    if (!_stage.Level.Mode() && LevelEconomy::RaiseClearLevel(_stage.LevelIndex()))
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
    // The last argument tells whether the count of first-try wins grew during this clear: 4 before
    // and 5 now gives true, 5 and 5 gives false.
    std::vector events{GameStatsEvents::LevelClear(_stage.LevelIndex(), _stage.Run.NoAssist(),
                                                   firstTryWinsBefore < PlayerData::FirstTryWins())};
    // Claims the end of the stage for the clear. ReportStageEnd goes through the same claim, so
    // leaving afterwards does not report a second end.
    if (_stage.Run.TryMarkEnded())
        events.push_back(BuildStageEnd(_stage, GameStatsEvents::ResultClear));
    // Sent only when this clear raised the level, so replaying an old level brings no progress
    // event.
    if (clearLevelBefore < PlayerData::ClearLevel())
        events.push_back(GameStatsEvents::ProgressUpdate(PlayerData::ClearLevel()));
    GameStatsRuntime::Record([&](GameStatsService& stats) { stats.RecordAll(events); });
}

void StageRecorder::RecordFail()
{
    _stage.Run.MarkFailed();
    _stage.Get<StageParticipants>().RecordFail();
    // HandleFailed makes this call before Freeze, so the policy judges the stage before it is
    // finished.
    if (ProfileStatsRunPolicy::ShouldRecordResult(_stage.Policy.PersistsProductionProgress, PlayerData::IsInitialized(),
                                                  _stage.IsFinished()))
        RecordProfileLoss();
}

void StageRecorder::RecordContinue()
{
    _stage.Run.MarkContinued();
    _stage.Get<StageParticipants>().RecordContinue();
}

void StageRecorder::RecordAbandonment()
{
    // The policy decides on the profile loss alone; the participants hear of the abandonment in
    // either case.
    if (ProfileStatsRunPolicy::ShouldRecordAbandonment(KeepsProgress(), _stage.IsStageStarted(), _stage.IsFinished()))
        RecordProfileLoss();
    _stage.Get<StageParticipants>().RecordAbandonment();
}

void StageRecorder::ReportStageEnd()
{
    // The claim has to be the last check. Tried earlier, it would be used up by a stage that has
    // not started or keeps no progress.
    if (!KeepsProgress() || !_stage.IsStageStarted() || !_stage.Run.TryMarkEnded())
        return;
    const std::string_view result = _stage.Run.Failed ? GameStatsEvents::ResultFail : GameStatsEvents::ResultAbandon;
    GameStatsRuntime::Record([&](GameStatsService& stats) { stats.RecordAll({BuildStageEnd(_stage, result)}); });
}
} // namespace Pourwell::Game
