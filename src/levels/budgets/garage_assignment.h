#pragma once

#include "levels/model/board_gimmick_specs.h"

namespace Pourwell::Core
{
class ShapeCatalog;

/// Which garage a block starts in.
class GarageAssignment
{
public:
    /// For each container the index of the first garage that it touches, or -1.
    static std::vector<int> Resolve(const std::vector<GarageSpec>& garages,
                                    const std::vector<ContainerSpec>& containers, const ShapeCatalog& shapes);
    static bool OverlapsAny(const GarageSpec& garage, CellPos origin, const std::vector<CellPos>& shapeCells);
    /// Whether some of the cells lie inside the garage and some outside.
    static bool Straddles(const GarageSpec& garage, const std::vector<CellPos>& absoluteCells);
};
} // namespace Pourwell::Core
