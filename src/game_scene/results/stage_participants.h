#pragma once

#include "app/feature/stage_participant.h"
#include "game_scene/root/stage_scope.h"

#include <memory>
#include <vector>

namespace Pourwell::Game
{
/// The features' parts in the stage, made from the registry when the stage is built and gone with it. The stage
/// reaches the live events only through it, in the order of their registration, and guards each call.
class StageParticipants final : public StageCollaborator, public StageContext
{
public:
    using StageCollaborator::StageCollaborator;

    void RecordClear(ClearPhase phase, StageClearRecord& record);
    void RecordFail();
    void RecordContinue();
    void RecordAbandonment();
    void MarkInterruptedRun(InterruptedRunMarker& marker);
    std::vector<std::string> AnalyticsContents();
    std::vector<ClearSlotBoard> ClearBoards();
    std::vector<RetryBoard> RetryBoards();
    std::vector<ContinueBoard> ContinueBoards();
    std::vector<ClearRow> ClearRows();
    /// The first participant's that has one.
    std::optional<ClearRankingShow> ClearRanking();

    int LevelIndex() const override { return _stage.LevelIndex(); }
    Core::StageDifficulty Difficulty() const override { return _stage.Difficulty(); }
    const StageSessionPolicy& Policy() const override { return _stage.Policy; }
    const StageRunTracker& Run() const override { return _stage.Run; }
    bool IsFinished() const override { return _stage.IsFinished(); }
    bool IsStageStarted() const override { return _stage.IsStageStarted(); }
    StageStakes& Stakes() const override { return _stage.Stakes(); }
    SceneObject& Root() const override { return Object(); }
    Ref<UiRect> HudSlot() const override;
    std::optional<std::int64_t> AnalyticsAttemptId() const override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnBoardBuilt(BoardScope& board);
    void SetExitContents();
    void RecordStageStarted();

    /// Calls the action on each participant under a guard; what fails is logged and the others go on.
    template <typename Action>
    void Each(std::string_view what, Action&& action);

    std::vector<std::unique_ptr<StageParticipant>> _participants;
};
} // namespace Pourwell::Game
