#pragma once

namespace Pourwell::Game
{
class BoardScope;

/// Builds every view of a board from its session, and the collaborators that keep them in step with it.
void BuildBoardViews(BoardScope& board);
} // namespace Pourwell::Game
