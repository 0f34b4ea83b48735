#pragma once

#include "authoring/solutions/live_board.h"

namespace Pourwell::Authoring
{
/// Looks at a resting board as a player would: the moves that make way, if any, then the one that lets diru flow or a
/// waiting block come in. The last one waits. Empty when it sees none, or the board is too large for SlidingPuzzle.
BoardSolution FindNextMoves(const LiveBoard& board);
} // namespace Pourwell::Authoring
