#pragma once

#include "simulation/diru/diru_grid.h"

#include <span>
#include <vector>

namespace Pourwell::Core
{
/// One piece's share of a container stage.
struct ContainerSplitPart
{
    int Required = 0;
    std::vector<DiruCell> Grains;
};

namespace ContainerSplitAllocator
{
/// Shares a stage's requirement and collected grains evenly; the first pieces take what is left over.
std::vector<ContainerSplitPart> Allocate(int required, std::span<const DiruCell> grains, int partCount,
                                         int partCapacity);
} // namespace ContainerSplitAllocator
} // namespace Pourwell::Core
