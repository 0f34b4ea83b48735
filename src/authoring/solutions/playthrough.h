#pragma once

#include "authoring/solutions/stage_solution.h"
#include "base/enum.h"
#include "levels/model/level_data.h"

namespace Pourwell::Authoring
{
/// How unevenly a person plays. Each drag, each pause after it and each wait is drawn anew from these ranges.
struct PaceVariation
{
    int Seed = 0;
    float FastestMove = 0.25f;
    float SlowestMove = 1.5f;
    /// After each move, before the next is looked for.
    float LongestPause = 1.0f;
    /// The share of waits that a player cuts short, going on after a glance rather than when the board rests.
    float ImpatientShare = 0.25f;
    float LongestGlance = 1.0f;
};

struct PlaythroughOptions
{
    /// How long each drag holds its container; waits come on top.
    float SecondsPerMove = 1.0f;
    int MaxMoves = 150;
    /// When set, it decides the timing instead of SecondsPerMove, and a container draws what it is dragged under, as
    /// in the game. Without it a drag draws only where it ends, which is how the stored solutions were found.
    std::optional<PaceVariation> Variation;
};

/// NoMoveLeft: the board rested and no move would draw any more diru.
POURWELL_ENUM(PlaythroughEnd, Cleared, NoMoveLeft, TimeUp, TooManyMoves);

/// How a board went when SolutionPlayer played it on a real session, without items and without views.
struct Playthrough
{
    bool IsCleared = false;
    PlaythroughEnd End = PlaythroughEnd::NoMoveLeft;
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
