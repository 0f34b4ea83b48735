/*
 * Hands out planned moves from the front of a queue while they can be played. When the front one
 * does not fit or none is left, the whole plan gives way to what FindNextMoves sees on the board
 * now.
 */
#include "authoring/solutions/solution_player.h"

#include "authoring/solutions/move_finder.h"

namespace Pourwell::Authoring
{
SolutionPlayer::SolutionPlayer(const Core::GameSession& session, const Core::LevelData& board,
                               const BoardSolution& stored)
    : _board(session, board), _planned(stored.begin(), stored.end())
{
}

std::optional<SolutionMove> SolutionPlayer::NextMove()
{
    if (std::optional<SolutionMove> move = TakePlayableMove())
        return move;
    // Stays set from here on, even if the search finds nothing.
    _hasStrayed = true;
    const BoardSolution found = FindNextMoves(_board);
    _planned.assign(found.begin(), found.end());
    return TakePlayableMove();
}

std::optional<SolutionMove> SolutionPlayer::TakePlayableMove()
{
    if (_planned.empty() || !_board.CanPlay(_planned.front()))
        return std::nullopt;
    SolutionMove move = std::move(_planned.front());
    _planned.pop_front();
    return move;
}
} // namespace Pourwell::Authoring
