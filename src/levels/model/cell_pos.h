#pragma once

#include "base/enum.h"
#include "base/vectors.h"

#include <array>
#include <vector>

namespace Pourwell::Core
{
/// A cell of a board, a mask or a picture. X grows to the right and y upward; row 0 is the bottom.
using CellPos = Vec2Int;

POURWELL_ENUM(FrameFacing, Down, Up, Left, Right);

/// The unit steps, in the order of FrameFacing.
inline constexpr std::array<CellPos, 4> UnitSteps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

/// A rectangle of board cells, given by its lower left cell and its size.
struct CellRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const CellRect&) const = default;

    constexpr bool Contains(CellPos cell) const
    {
        return cell.x >= x && cell.x < x + width && cell.y >= y && cell.y < y + height;
    }

    /// Row by row from the lowest, left to right.
    std::vector<CellPos> Cells() const;
};

/// Whether the cells form one area joined by their sides. No cells form none.
bool IsFourConnected(const std::vector<CellPos>& cells);
} // namespace Pourwell::Core
