#pragma once

#include "levels/model/cell_pos.h"

#include <string>

namespace Pourwell::View
{
/// One sprite of a wall or a shadow, and the cell on whose centre its pivot goes.
struct WallPieceDescriptor
{
    Core::CellPos Position;
    /// The two digits at its end are a quadrant of the cell, clockwise from 00 at the top right.
    std::string SpriteName;
    int SortingOrder = 0;
    /// A floor tile belongs under it, shifted along the diagonal.
    bool HasUnderFloor = false;
    Core::CellPos UnderFloorDiagonal{};
    /// In cells.
    Vec2 LocalOffset{};
    bool IsConcaveCorner = false;

    bool operator==(const WallPieceDescriptor&) const = default;
};
} // namespace Pourwell::View
