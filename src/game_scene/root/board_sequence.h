#pragma once

#include "game_scene/root/stage_scope.h"

namespace Pourwell::View
{
class CameraLockedBackdrop;
class DifficultyIntroPlayer;
} // namespace Pourwell::View

namespace Pourwell::Game
{
/// Builds the boards of a stage one after the other, and brings each from its entry through its pregame into play.
class BoardSequence final : public StageCollaborator
{
public:
    using StageCollaborator::StageCollaborator;

    /// Asked for each new board, once the difficulty's intro is over. If it answers true a tutorial has begun, which
    /// calls ResumeBoardAfterPregame at its end.
    std::function<bool(BoardScope&)> BeginPregameTutorials;

    /// The difficulty's intro, and the first board.
    void BeginStage();
    void ResumeBoardAfterPregame();
    /// Carries the time over, and after a pause pans to the next board.
    void AdvanceAfterClear();
    /// For the developer menu: there at once, with the time that is left. False if there is no such other board.
    bool TryJumpToBoard(int boardIndex);
    /// Ends the play of the board, and returns its object; empty without a board.
    Ref<SceneObject> DetachBoardScope();
    void TeardownBoardScope();

private:
    void OnDestroy() override;

    void BeginDifficultyIntro();
    void OnDifficultyIntroEnded();
    void BeginNextBoard(bool carriesTime);
    void PrepareVacuumRoom(BoardScope& board) const;
    void BeginPregame(BoardScope& board);
    void BeginStageEntry(const BoardScope& board);
    void OnStageEntrySettled();
    void TryStartContinuedBoard();

    void AdvanceBoard();
    void OnBoardPanned();

    Ref<View::DifficultyIntroPlayer> _difficultyIntro;
    Ref<SceneObject> _previousBoardRoot;
    Ref<View::CameraLockedBackdrop> _lockedBackdrop;
    bool _boardEntrySettled = false;
    bool _boardPregameDone = false;
    /// The board was built while the difficulty's intro played.
    bool _pregameAwaitsIntro = false;
};
} // namespace Pourwell::Game
