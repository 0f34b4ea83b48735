/*
 * Plays the running stage's board with the driver's pointer, turning board cells into screen
 * points and solution moves into drags. Solve waits until the board takes input, then hands the
 * board's stored solution to SolveBoard, which asks a SolutionPlayer for one move at a time, drags
 * it through Play and lets the board settle where that is needed. The stage found at construction
 * is kept throughout, and its current board index tells when play has gone on to another board.
 * Waits go through the driver, so the game keeps running meanwhile.
 */
#include "tools/drive/board_finger.h"

#include "authoring/solutions/solution_player.h"
#include "authoring/source/stage_name.h"
#include "engine/render/camera.h"
#include "engine/system/resources.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/pourwell_composition_root.h"
#include "game_scene/tutorials/pregame_tutorials.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_query.h"
#include "ui/scenes/scene_transitions.h"

namespace Pourwell::Drive
{
namespace
{
constexpr double SecondsPerCell = 0.04;
/// At each corner of a path, for the container to catch up.
constexpr double CornerSeconds = 0.12;
constexpr float PortalPushCells = 1.5f;
constexpr double PortalSeconds = 0.5;
constexpr double TutorialStepSeconds = 0.5;
constexpr int MostTutorialTaps = 60;
constexpr int MostMovesOfAStage = 500;

// A stage without a solution file gets an empty solution. The resize gives each board of the run
// an entry, so that Solve can index by board without a check.
Authoring::StageSolution StoredSolutionOf(const Game::StageScope& stage)
{
    const Authoring::StageName name{stage.Level.Content().PlayedLevel()};
    const std::optional<std::string> text = Resources::TryReadText(name.SolutionPath());
    Authoring::StageSolution solution = text ? Authoring::StageSolution::Parse(*text) : Authoring::StageSolution{};
    solution.Boards.resize(stage.DeepRun.BoardCount());
    return solution;
}
} // namespace

BoardFinger::BoardFinger(Driver& driver) : _driver(driver)
{
    // The stage can be null until one is shown, so it is read only after this wait; the other
    // methods use it unchecked.
    driver.WaitUntil([] { return Game::PourwellCompositionRoot::Stage() && !SceneTransitions::IsInProgress(); },
                     "No stage is shown");
    _stage = Game::PourwellCompositionRoot::Stage();
}

Vec2 BoardFinger::ScreenPointOf(Vec2 boardPoint) const
{
    return _stage->MainCamera->WorldToScreen(boardPoint);
}

void BoardFinger::PassTutorials()
{
    const auto& tutorials = _stage->Get<Game::PregameTutorials>();
    // A round counts even when it finds nothing to tap: 60 rounds of 0.5 seconds give the
    // tutorials about 30 seconds to end.
    for (int taps = 0; tutorials.IsActive(); ++taps)
    {
        if (taps == MostTutorialTaps)
            throw JourneyError("The tutorial does not end.");
        _driver.Wait(TutorialStepSeconds);
        if (const std::optional<Vec2> confirm = ScreenQuery::TapPointOf("ConfirmButton"))
            _driver.Tap(*confirm);
        else if (const std::optional<Vec2> target = ScreenQuery::GuideTarget())
            _driver.Tap(*target);
    }
}

void BoardFinger::WaitForInput()
{
    const auto& tutorials = _stage->Get<Game::PregameTutorials>();
    // An active tutorial also ends this first wait, because it needs taps before the board can be
    // waited for again.
    _driver.WaitUntil([&] { return _stage->Input->IsEnabled() || _stage->IsFinished() || tutorials.IsActive(); },
                      "The board takes no input");
    PassTutorials();
    _driver.WaitUntil([this] { return _stage->Input->IsEnabled() || _stage->IsFinished(); },
                      "The board takes no input");
}

void BoardFinger::Drag(const std::vector<Vec2>& cells)
{
    _driver.Press(ScreenPointOf(cells.front()));
    for (std::size_t index = 1; index < cells.size(); ++index)
    {
        // The time grows with the distance, which keeps the finger's pace even: from (0, 0) to (3,
        // 0) takes 3 * 0.04 = 0.12 seconds.
        _driver.MoveTo(ScreenPointOf(cells[index]), Distance(cells[index - 1], cells[index]) * SecondsPerCell);
        _driver.Wait(CornerSeconds);
    }
    _driver.Release();
}

void BoardFinger::Solve(int maxMoves)
{
    const Authoring::StageSolution stored = StoredSolutionOf(*_stage);
    for (WaitForInput(); maxMoves > 0 && !_stage->IsFinished(); WaitForInput())
        maxMoves -= SolveBoard(stored.Boards[_stage->DeepRun.BoardIndex()], maxMoves);
}

void BoardFinger::SolveStage()
{
    Solve(MostMovesOfAStage);
    // Solve also returns when its moves run out or the stage finishes uncleared.
    if (!_stage->Session()->State().IsCleared())
        throw JourneyError("The stage was not cleared.");
}

int BoardFinger::SolveBoard(const Authoring::BoardSolution& stored, int maxMoves)
{
    const Game::BoardScope& board = *_stage->Board;
    Authoring::SolutionPlayer player(board.Session, *board.Level, stored);
    const int boardIndex = _stage->DeepRun.BoardIndex();
    const auto isOver = [&] { return _stage->IsFinished() || _stage->DeepRun.BoardIndex() != boardIndex; };

    int moves = 0;
    // Having no move is a dead end only on a board at rest, since what still falls may open one.
    // The first empty answer therefore leads to a wait and a second look; another one throws.
    for (bool hasRested = false; moves < maxMoves && !isOver();)
    {
        const std::optional<Authoring::SolutionMove> move = player.NextMove();
        if (!move && hasRested)
            throw DeadEndError(Format("No move is left on board {0} after {1} moves.", boardIndex + 1, moves));
        if (move)
        {
            Play(*move);
            ++moves;
            _driver.Wait(_hesitation);
        }
        hasRested = !move || move->ThenWait;
        if (hasRested && !isOver())
            WaitForRest(board.Session);
    }
    return moves;
}

void BoardFinger::Play(const Authoring::SolutionMove& move)
{
    // The path gives the container's origins, but the finger has to hold one of its cells. With a
    // grip of (1, 0), the origin (2, 3) puts the finger on (3, 3).
    const Core::CellPos grip = _stage->Session()->ResolveContainer(move.ContainerId)->Shape().Cells.front();
    std::vector<Vec2> cells;
    for (const Core::CellPos origin : move.Path)
        cells.push_back((origin + grip).ToVec2());
    // From a last point of (3, 0) and an outward direction of (0, -1), the finger ends at (3,
    // -1.5). The path must not be empty.
    if (move.Push)
        cells.push_back(cells.back() + Core::PortalNetwork::OutwardOf(*move.Push).ToVec2() * PortalPushCells);
    Drag(cells);
    if (move.Push)
        _driver.Wait(PortalSeconds);
}

void BoardFinger::WaitForRest(const Core::GameSession& session)
{
    Authoring::RestWatch watch;
    _driver.WaitUntil([&] { return session.State().HasEnded() || watch.HasComeToRest(session, Driver::FrameSeconds); },
                      "The board does not come to rest");
}
} // namespace Pourwell::Drive
