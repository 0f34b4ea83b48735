/*
 * Folds cells one at a time into the rectangle that encloses them, and gives its size.
 */
#pragma once

#include "base/numbers.h"
#include "levels/model/cell_pos.h"

#include <span>

namespace Pourwell::Core
{
/// The smallest and largest coordinates of some cells, both inclusive.
struct CellBounds
{
    // Starts inverted, so the first cell sets all four limits; with no cells it stays inverted and
    // has no usable size.
    CellPos Min{MaxInt, MaxInt};
    CellPos Max{MinInt, MinInt};

    static CellBounds Of(std::span<const CellPos> cells)
    {
        CellBounds bounds;
        for (const CellPos cell : cells)
        {
            bounds.Min = {std::min(bounds.Min.x, cell.x), std::min(bounds.Min.y, cell.y)};
            bounds.Max = {std::max(bounds.Max.x, cell.x), std::max(bounds.Max.y, cell.y)};
        }
        return bounds;
    }

    int Width() const { return Max.x - Min.x + 1; }
    int Height() const { return Max.y - Min.y + 1; }
};
} // namespace Pourwell::Core
