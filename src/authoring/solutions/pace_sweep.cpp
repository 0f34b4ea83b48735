/*
 * Plays one board once per seed and tallies how the runs end. Only the seed differs between them,
 * so a lost seed brings its run back under the same variation.
 */
#include "authoring/solutions/pace_sweep.h"

namespace Pourwell::Authoring
{
PaceSweep PaceSweep::Run(const Core::LevelData& board, const Core::ShapeCatalog& shapes, const BoardSolution& stored,
                         int runs, PaceVariation variation)
{
    PaceSweep sweep;
    for (int seed = 1; seed <= runs; ++seed)
    {
        variation.Seed = seed;
        const Playthrough play = Playthrough::Run(board, shapes, stored, {.Variation = variation});
        ++sweep.RunsByEnd[play.End];
        if (!play.IsCleared)
            sweep.SeedsLost.push_back(seed);
    }
    return sweep;
}
} // namespace Pourwell::Authoring
