#pragma once

#include "authoring/solutions/stage_solution.h"
#include "levels/model/level_data.h"

namespace Pourwell::Authoring
{
struct PlaythroughOptions
{
    /// How long each drag holds its container; waits come on top.
    float SecondsPerMove = 1.0f;
    int MaxMoves = 150;
};

/// How a board went when SolutionPlayer played it on a real session, without items and without views.
struct Playthrough
{
    bool IsCleared = false;
    /// Whether the stored moves alone were not enough.
    bool HasStrayed = false;
    float Seconds = 0.0f;
    BoardSolution Moves;

    /// Plays one board (see LevelData::ResolveBoard), seeded by its index as in the game.
    static Playthrough Run(const Core::LevelData& board, const Core::ShapeCatalog& shapes,
                           const BoardSolution& stored = {}, PlaythroughOptions options = {});

    /// The moves that only made way for another.
    int MovesThatMakeWay() const;
};

/// The share of a stage's time limit that its stored solution may take.
float AllowedTimeShare(Core::StageDifficulty difficulty);
} // namespace Pourwell::Authoring
