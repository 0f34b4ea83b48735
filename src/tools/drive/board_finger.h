#pragma once

#include "authoring/solutions/stage_solution.h"
#include "game_scene/root/stage_scope.h"
#include "tools/drive/journey.h"

namespace Pourwell::Drive
{
class Driver;

/// The diru has fallen so that no move draws any more of it.
class DeadEndError final : public JourneyError
{
public:
    using JourneyError::JourneyError;
};

/// Plays the board of the running stage with the driver's pointer.
class BoardFinger
{
public:
    /// Waits until a stage is shown.
    explicit BoardFinger(Driver& driver);

    Game::StageScope& Stage() const { return *_stage; }
    Vec2 ScreenPointOf(Vec2 boardPoint) const;

    /// A pause after each move of a solution. Diru falls differently at another pace.
    void SetHesitation(double seconds) { _hesitation = seconds; }

    /// Until the board takes input, or the stage has finished. It follows the tutorials that come on the way.
    void WaitForInput();
    /// Presses on the first cell, leads the finger through the others, and lets go.
    void Drag(const std::vector<Vec2>& cells);
    /// Makes at most that many moves, board after board, and stops when the stage has finished.
    void Solve(int maxMoves);
    /// To the end. Throws JourneyError unless that is a clear.
    void SolveStage();

private:
    void PassTutorials();
    /// Returns the number of moves that it made.
    int SolveBoard(const Authoring::BoardSolution& stored, int maxMoves);
    void Play(const Authoring::SolutionMove& move);
    void WaitForRest(const Core::GameSession& session);

    Driver& _driver;
    Ref<Game::StageScope> _stage;
    double _hesitation = 0.0;
};
} // namespace Pourwell::Drive
