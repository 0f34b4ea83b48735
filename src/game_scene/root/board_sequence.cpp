/*
 * Takes a stage from board to board: it builds each one, lets its entry and its pregame run side
 * by side, and removes the old board when the next takes over. Input blocks on the stage mark what
 * is still going on, and two flags record whether the entry has settled and the pregame is done.
 * The first board enters with its own animation, a cleared board gives way to the next through a
 * camera pan, and a jump swaps them at once. All three ways build through the same method and end
 * in the same settling step.
 */
#include "game_scene/root/board_sequence.h"

#include "base/log.h"
#include "board_view/backdrop/camera_locked_backdrop.h"
#include "board_view/board/board_view.h"
#include "board_view/diru/diru_grid_view.h"
#include "board_view/effects/deep_board_transition_view.h"
#include "board_view/effects/difficulty_intro_player.h"
#include "board_view/effects/stage_entry_transition_view.h"
#include "board_view/frames/frame_view.h"
#include "board_view/gimmicks/rocket_dock_view.h"
#include "engine/render/camera.h"
#include "game_scene/board_build/board_builder.h"
#include "game_scene/root/board_camera.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/tutorials/item_tutorial.h"
#include "game_scene/ui/running_stage.h"
#include "ui/scenes/ui_diru_transition.h"

namespace Pourwell::Game
{
void BoardSequence::BeginStage()
{
    BeginDifficultyIntro();
    BeginNextBoard(false);
}

void BoardSequence::BeginDifficultyIntro()
{
    // The callback holds a Ref and tests it before use, because the intro may report its end when
    // this component is no longer there.
    _difficultyIntro =
        View::DifficultyIntroPlayer::Play(Object(), _stage.Difficulty(), [sequence = Ref<BoardSequence>(*this)] {
            if (sequence)
                sequence->OnDifficultyIntroEnded();
        });
    _stage.SetBlocked(InputBlock::DifficultyIntro, static_cast<bool>(_difficultyIntro));
}

void BoardSequence::OnDifficultyIntroEnded()
{
    _difficultyIntro = nullptr;
    _stage.SetBlocked(InputBlock::DifficultyIntro, false);
    // The flag is cleared as it is read, so the waiting pregame begins once. Without a board there
    // is nothing to begin.
    if (std::exchange(_pregameAwaitsIntro, false) && _stage.Board)
        BeginPregame(*_stage.Board);
}

void BoardSequence::OnDestroy()
{
    if (_difficultyIntro)
        _difficultyIntro->Cancel();
}

// Resets both halves of the readiness check and blocks input before the new board exists. Paused
// is lifted by the end of the pregame and StageEntry by the settled entry, in whichever order they
// come.
void BoardSequence::BeginNextBoard(bool carriesTime)
{
    _stage.BoardCarriesTime = carriesTime;
    _boardEntrySettled = false;
    _boardPregameDone = false;
    _stage.SetBlocked(InputBlock::Paused, true);
    _stage.SetBlocked(InputBlock::StageEntry, true);

    const std::optional<float> startingSeconds =
        _stage.BoardContinuesStage() ? std::optional(_stage.DeepRun.StartingSeconds()) : std::nullopt;
    BoardScope& board =
        Object().CreateChild("BoardScope").Add<BoardScope>(_stage, _stage.DeepRun.CurrentBoard(), startingSeconds);
    // The stage must know the board before its views are built and the camera is fitted, since
    // FitCamera does nothing without it and uses the floor, pellets and pipes. BoardBuilt is
    // raised between the two, so its listeners run before the first fit.
    _stage.Board = board;
    BuildBoardViews(board);
    _stage.BoardBuilt.RaiseGuarded(board);
    PrepareVacuumRoom(board);
    _stage.Get<BoardCamera>().FitCamera();
    _stage.RefreshPlayState();

    // A board that continues the stage gets no entry animation here. AdvanceBoard and
    // TryJumpToBoard settle it themselves, after the pan or at once.
    if (!_stage.BoardContinuesStage())
        BeginStageEntry(board);
    // The intro covers the whole screen and takes every touch, so a tutorial's popup waits until it has gone.
    if (_difficultyIntro)
        _pregameAwaitsIntro = true;
    else
        BeginPregame(board);
}

void BoardSequence::PrepareVacuumRoom(BoardScope& board) const
{
    // While the board is still being built: the vacuum's start would otherwise ask the system for its pellets' memory,
    // page by page, in the frame in which it starts. A vacuum that is not owned can be bought once it is unlocked.
    if (!_stage.Get<ItemTutorial>().IsItemLocked(Core::DiruItemType::Vacuum))
        board.Session.PrepareVacuumRoom();
}

void BoardSequence::BeginPregame(BoardScope& board)
{
    // With no tutorial hook set, or when the hook answers false, the pregame ends immediately.
    if (!BeginPregameTutorials || !BeginPregameTutorials(board))
        ResumeBoardAfterPregame();
}

void BoardSequence::BeginStageEntry(const BoardScope& board)
{
    constexpr float RocketEntranceDelaySeconds = 0.175f;

    std::vector<Ref<SceneObject>> actors;
    // The holders' children are the actors, not the holders themselves, gathered in the order of
    // ActorRoots.
    for (const Ref<SceneObject>& root : board.ActorRoots)
        std::ranges::copy(root->Children(), std::back_inserter(actors));
    std::vector<Ref<View::DiruGridView>> dirus;
    for (const Ref<View::FrameView>& frame : board.Frames)
        dirus.emplace_back(frame->DiruView());

    for (const Ref<View::RocketDockView>& rocket : board.Object().GetAllInChildren<View::RocketDockView>())
        rocket->PlayEntrance(RocketEntranceDelaySeconds);

    const Core::BoardGeometry& geometry = board.Session.Geometry();
    // Cells are centred on whole coordinates, so the area starts half a cell before zero: a board
    // of 6 by 8 covers -0.5 to 5.5 across and -0.5 to 7.5 upwards.
    const Vec2 size = Vec2Int{geometry.Width(), geometry.Height()}.ToVec2();
    // On the board's object, so that it ends with the board.
    View::StageEntryTransitionView::Begin(board.Object(), {-0.5f, -0.5f, size.x, size.y}, actors, dirus,
                                          _stage.LevelIndex(), UI_DiruTransition::HoldsBoard,
                                          [this] { OnStageEntrySettled(); });
}

void BoardSequence::OnStageEntrySettled()
{
    // An entry that is destroyed along with the scene also calls.
    if (!_stage.Board || !IsActiveAndEnabled())
        return;
    _boardEntrySettled = true;
    _stage.SetBlocked(InputBlock::StageEntry, false);
    _stage.BoardSettled.RaiseGuarded(*_stage.Board);
    TryStartContinuedBoard();
}

void BoardSequence::ResumeBoardAfterPregame()
{
    _boardPregameDone = true;
    _stage.SetBlocked(InputBlock::Paused, false);
    TryStartContinuedBoard();
}

void BoardSequence::TryStartContinuedBoard()
{
    // Called from both the settled entry and the finished pregame; the later of the two passes the
    // check and starts the session. A board that does not continue the stage is not started here.
    if (_stage.Board && _stage.BoardContinuesStage() && _boardEntrySettled && _boardPregameDone &&
        _stage.Session()->StartGame())
        _stage.RefreshPlayState();
}

void BoardSequence::AdvanceAfterClear()
{
    // The remaining time is handed over while the cleared session is still the stage's, because
    // BeginNextBoard later reads the starting seconds from DeepRun.
    _stage.DeepRun.TryAdvance(_stage.Session()->State().RemainingSeconds());
    // Stays set through the pause and the pan, until OnBoardPanned. It also keeps BoardCamera from
    // refitting by itself in the meantime.
    _stage.SetBlocked(InputBlock::BoardTransition, true);
    View::DeepBoardTransitionView::Wait(Object(), View::DeepBoardTransitionMath::ClearSettleSeconds, [this] {
        // The stage may have been given up meanwhile, from the exit warning that the home button opens.
        if (_stage.IsFinished())
            return;
        if (!Guarded("[PourwellCompositionRoot] 레벨 구성 실패", [this] { AdvanceBoard(); }))
            RunningStage::ExitToMenu();
    });
}

void BoardSequence::AdvanceBoard()
{
    const Ref<Camera> camera = _stage.MainCamera;
    // The view and the backdrop are read before BeginNextBoard, which fits the camera to the new
    // board and replaces the stage's board.
    const Rect previousView = camera ? camera->View() : Rect{};
    const Ref<SceneObject> previousBackdrop = _stage.Board->Floor->BackgroundRoot();
    // Detached but not destroyed: the old board stays in the picture until the pan is over.
    _previousBoardRoot = DetachBoardScope();
    BeginNextBoard(false);
    if (!camera)
    {
        OnBoardPanned();
        return;
    }

    // The old board moves aside, the camera with it, and then the camera pans to the new one.
    const Vec2 previousHalf = previousView.Size() * 0.5f;
    const Vec2 offset = View::DeepBoardTransitionMath::PanOffset(_stage.DeepRun.CurrentEnter(), previousHalf,
                                                                 camera->View().Size() * 0.5f);
    // The old board and the pan's starting point move by the same offset, so the picture does not
    // jump. With a view centred on (3, 4) and an offset of (0, -20), the pan starts at (3, -16),
    // where the old board now lies.
    _previousBoardRoot->SetPosition(_previousBoardRoot->Position() + offset);
    if (previousBackdrop)
        previousBackdrop->SetActive(false);
    if (const Ref<SceneObject> backdrop = _stage.Board->Floor->BackgroundRoot())
        _lockedBackdrop = View::CameraLockedBackdrop::Attach(*backdrop, *camera);
    View::DeepBoardTransitionView::PanCamera(Object(), *camera, previousView.Center() + offset, previousHalf.y,
                                             [this] { OnBoardPanned(); });
}

// Ends the transition, with or without a pan. Both references are emptied as they are read, and
// the block is lifted before the board settles, so BoardSettled listeners and the start of the
// session no longer find it.
void BoardSequence::OnBoardPanned()
{
    if (const Ref<View::CameraLockedBackdrop> backdrop = std::exchange(_lockedBackdrop, nullptr))
        backdrop->Release();
    if (const Ref<SceneObject> previous = std::exchange(_previousBoardRoot, nullptr))
        previous->Destroy();
    _stage.SetBlocked(InputBlock::BoardTransition, false);
    OnStageEntrySettled();
}

bool BoardSequence::TryJumpToBoard(int boardIndex)
{
    // The board in play is refused first, before DeepRun is asked to change. A refusal returns
    // while the current board is still untouched.
    if (boardIndex == _stage.DeepRun.BoardIndex() ||
        !_stage.DeepRun.TryJumpTo(boardIndex, _stage.Session()->State().RemainingSeconds()))
        return false;
    _stage.SetBlocked(InputBlock::StageEntry, true);
    // Item presentations are cancelled while their board is still there.
    _stage.CancelItemPresentations();
    TeardownBoardScope();
    BeginNextBoard(true);
    OnStageEntrySettled();
    return true;
}

Ref<SceneObject> BoardSequence::DetachBoardScope()
{
    const Ref<BoardScope> board = _stage.Board;
    if (!board)
        return nullptr;
    // Listeners hear of the end while the stage still points to the board; afterwards the stage
    // has none. The caller decides what becomes of the returned object.
    _stage.BoardTornDown.RaiseGuarded(*board);
    _stage.Board = nullptr;
    return board->Object();
}

void BoardSequence::TeardownBoardScope()
{
    if (const Ref<SceneObject> root = DetachBoardScope())
    {
        // Switched off first, so that hiding the old board does not depend on when its destruction
        // takes effect.
        root->SetActive(false);
        root->Destroy();
    }
}
} // namespace Pourwell::Game
