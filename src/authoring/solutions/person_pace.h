#pragma once

#include "authoring/solutions/playthrough.h"

namespace Pourwell::Authoring
{
/// How fast a person plays a level that they meet for the first time, and how much time that asks of its limit. The
/// shipped levels are held to it, and the generator gives its boards that much time.
struct PersonPace
{
    /// Looking, thinking and dragging, over one move. A new player is slower, and a harder level asks for a quicker
    /// hand.
    static float SecondsPerMove(int levelIndex, Core::StageDifficulty difficulty);

    /// Plays one board (see LevelData::ResolveBoard) at that pace. The boards of a deep stage go at the pace of the
    /// stage's difficulty, which is that of its hardest board.
    static Playthrough Play(const Core::LevelData& board, Core::StageDifficulty stageDifficulty,
                            const Core::ShapeCatalog& shapes, const BoardSolution& stored);

    /// The least time limit that leaves a person the seconds they played a level or board for, once its time blocks
    /// have added theirs.
    static int TimeLimitNeeded(const Core::LevelData& level, float seconds);
};
} // namespace Pourwell::Authoring
