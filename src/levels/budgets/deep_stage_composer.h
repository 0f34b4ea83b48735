#pragma once

#include "levels/model/level_data.h"

namespace Pourwell::Core
{
/// Joins single-board levels into one deep stage.
class DeepStageComposer
{
public:
    /// The stage gets the sum of the time limits, the highest difficulty and the schema that its boards need.
    /// The first board always enters Down.
    static LevelData Compose(int index, const std::vector<LevelData>& boards,
                             const std::vector<DeepBoardDirection>& enters);
};
} // namespace Pourwell::Core
