#pragma once

#include "authoring/solutions/live_board.h"

#include <deque>

namespace Pourwell::Authoring
{
/// Says what to drag next on a running board. Diru falls differently at every pace of play, so it follows the stored
/// moves only while they fit and last, and then finds its own. Without stored moves it is a solver.
class SolutionPlayer
{
public:
    /// The level is the one board that the session plays. The session must outlive the player.
    SolutionPlayer(const Core::GameSession& session, const Core::LevelData& board, const BoardSolution& stored = {});

    /// Ask once the last move is done, with its wait, and nothing is held. A move that it gives can be played at once.
    /// Nothing means that it sees none: wait for the board to rest and ask again before giving up.
    std::optional<SolutionMove> NextMove();
    /// Whether it has had to look for moves of its own.
    bool HasStrayed() const { return _hasStrayed; }

private:
    std::optional<SolutionMove> TakePlayableMove();

    LiveBoard _board;
    std::deque<SolutionMove> _planned;
    bool _hasStrayed = false;
};
} // namespace Pourwell::Authoring
