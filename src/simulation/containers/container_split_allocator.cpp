#include "simulation/containers/container_split_allocator.h"

#include "base/numbers.h"

namespace Pourwell::Core
{
std::vector<ContainerSplitPart> ContainerSplitAllocator::Allocate(int required, std::span<const DiruCell> grains,
                                                                  int partCount, int partCapacity)
{
    if (partCount <= 0 || required < partCount || int64_t{partCount} * partCapacity < required)
        throw ArgumentError("Split requirements cannot fit child containers.");
    if (CountOf(grains) >= required)
        throw ArgumentError("Only incomplete containers may be split.");

    std::vector<ContainerSplitPart> parts;
    for (int part = 0; part < partCount; ++part)
        parts.push_back({.Required = required / partCount + (part < required % partCount ? 1 : 0)});
    // The requirements are a round-robin deal of more grains than there are, so this one overfills no piece.
    for (size_t grain = 0; grain < grains.size(); ++grain)
        parts[grain % parts.size()].Grains.push_back(grains[grain]);
    return parts;
}
} // namespace Pourwell::Core
