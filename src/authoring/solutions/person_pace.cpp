/*
 * Sets the pace of a first-time player, plays boards at it through Playthrough, and turns seconds
 * played into a time limit.
 */
#include "authoring/solutions/person_pace.h"

#include "base/numbers.h"

namespace Pourwell::Authoring
{
using namespace Core;

namespace
{
/// Up to this level a player is new to the game.
constexpr int LastEarlyLevel = 30;
} // namespace

float PersonPace::SecondsPerMove(int levelIndex, StageDifficulty difficulty)
{
    const bool isEarly = levelIndex <= LastEarlyLevel;
    switch (difficulty)
    {
    case StageDifficulty::Normal:
        return isEarly ? 4.0f : 3.5f;
    case StageDifficulty::Hard:
        return isEarly ? 3.5f : 3.0f;
    default:
        return 3.0f;
    }
}

Playthrough PersonPace::Play(const LevelData& board, StageDifficulty stageDifficulty, const ShapeCatalog& shapes,
                             const BoardSolution& stored)
{
    return Playthrough::Run(board, shapes, stored, {.SecondsPerMove = SecondsPerMove(board.Index, stageDifficulty)});
}

int PersonPace::TimeLimitNeeded(const LevelData& level, float seconds)
{
    // Rounding up comes before the bonus is taken off: 61.2 seconds with 15 of bonus asks for 62 -
    // 15 = 47. A bonus larger than the time gives 0, not a negative limit.
    return std::max(CeilToInt(seconds) - level.TimeBlockBonusTotal(), 0);
}
} // namespace Pourwell::Authoring
