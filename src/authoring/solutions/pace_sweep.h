#pragma once

#include "authoring/solutions/playthrough.h"

#include <map>

namespace Pourwell::Authoring
{
/// How a board goes when its stored moves are played at many uneven paces, as people play. A stage whose diru can bury
/// the way on at some pace shows here as runs that end with no move left.
struct PaceSweep
{
    std::map<PlaythroughEnd, int> RunsByEnd;
    /// The seeds of the runs that were not cleared, for playing one of them again.
    std::vector<int> SeedsLost;

    /// Plays seeds 1 to runs, each a PaceVariation like the template with that seed.
    static PaceSweep Run(const Core::LevelData& board, const Core::ShapeCatalog& shapes, const BoardSolution& stored,
                         int runs, PaceVariation variation = {});
};
} // namespace Pourwell::Authoring
