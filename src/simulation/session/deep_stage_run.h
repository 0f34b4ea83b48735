#pragma once

#include "levels/model/level_data.h"

namespace Pourwell::Core
{
/// Which board of a stage is being played, and the time that it starts with. An ordinary stage is a run of one board.
class DeepStageRun
{
public:
    static constexpr float MinCarrySeconds = 1.0f;

    explicit DeepStageRun(std::shared_ptr<const LevelData> level);

    static bool CanChangeBoardNow(bool isDeepStage, bool hasLiveSession, bool finished, bool cleared, bool failed,
                                  bool boardTransitionPending, bool stageEntryPending);

    const LevelData& Level() const { return *_level; }
    int BoardIndex() const { return _boardIndex; }
    int BoardCount() const { return _level->BoardCount(); }
    bool IsLastBoard() const { return _boardIndex >= BoardCount() - 1; }
    float StartingSeconds() const { return _startingSeconds; }
    DeepBoardDirection CurrentEnter() const { return _level->BoardEnter(_boardIndex); }
    /// The board as a level of its own.
    const std::shared_ptr<const LevelData>& CurrentBoard() const;
    bool HasStageStarted(bool currentSessionStarted) const { return _boardIndex > 0 || currentSessionStarted; }

    bool TryAdvance(float remainingSeconds) { return TryJumpTo(_boardIndex + 1, remainingSeconds); }
    bool TryJumpTo(int boardIndex, float remainingSeconds);

private:
    std::shared_ptr<const LevelData> _level;
    mutable std::shared_ptr<const LevelData> _currentBoard;
    int _boardIndex = 0;
    float _startingSeconds = 0.0f;
};

namespace DeepBoardDirections
{
Vec2 ToVector(DeepBoardDirection direction);
} // namespace DeepBoardDirections
} // namespace Pourwell::Core
