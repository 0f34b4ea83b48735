/*
 * Tracks the board in play and resolves it from the level on first request, then keeps it until a
 * jump succeeds. Advancing is a jump to the next index, so it fails on the last board.
 */
#include "simulation/session/deep_stage_run.h"

namespace Pourwell::Core
{
DeepStageRun::DeepStageRun(std::shared_ptr<const LevelData> level) : _level(std::move(level))
{
    if (!_level)
        throw ArgumentError("A stage run needs a level.");
    _startingSeconds = static_cast<float>(_level->TimeLimit);
}

bool DeepStageRun::CanChangeBoardNow(bool isDeepStage, bool hasLiveSession, bool finished, bool cleared, bool failed,
                                     bool boardTransitionPending, bool stageEntryPending)
{
    return isDeepStage && hasLiveSession && !finished && !cleared && !failed && !boardTransitionPending &&
           !stageEntryPending;
}

const std::shared_ptr<const LevelData>& DeepStageRun::CurrentBoard() const
{
    if (!_currentBoard)
        _currentBoard = std::make_shared<const LevelData>(_level->ResolveBoard(_boardIndex));
    return _currentBoard;
}

bool DeepStageRun::TryJumpTo(int boardIndex, float remainingSeconds)
{
    if (boardIndex < 0 || boardIndex >= BoardCount() || boardIndex == _boardIndex)
        return false;
    // The kept board belongs to the old index. Callers that need it after a jump must hold their
    // own copy of the pointer.
    _currentBoard.reset();
    _boardIndex = boardIndex;
    // With 0.3 seconds left the next board starts with 1, with 42 left it starts with 42.
    _startingSeconds = std::max(MinCarrySeconds, remainingSeconds);
    return true;
}

Vec2 DeepBoardDirections::ToVector(DeepBoardDirection direction)
{
    // An undefined direction counts as Down, which keeps the index inside the table.
    return UnitSteps[static_cast<size_t>(IsDefined(direction) ? direction : DeepBoardDirection::Down)].ToVec2();
}
} // namespace Pourwell::Core
