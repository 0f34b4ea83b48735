/*
 * Splits a canvas into nearly equal parts with integer arithmetic. The boundary lists and the
 * region lookup both take their edges from StartOfPart, so they agree. The constructor refuses
 * more parts than pixels, so no part is empty.
 */
#include "authoring/pixel_art/pixel_region_grid.h"

#include "base/errors.h"
#include "base/format.h"

namespace Pourwell::Authoring
{
namespace
{
// Part 0 starts at 0 and part number count at size, so a part ends where the next begins. Size 10
// in 3 parts gives 0, 3, 6 and 10: lengths 3, 3 and 4.
int StartOfPart(int part, int size, int count)
{
    return static_cast<int>(std::int64_t{part} * size / count);
}

std::vector<int> Boundaries(int size, int count)
{
    std::vector<int> boundaries;
    for (int part = 1; part < count; ++part)
        boundaries.push_back(StartOfPart(part, size, count));
    return boundaries;
}

/// The start and the length of the part that holds the coordinate.
std::pair<int, int> PartAt(int coordinate, int size, int count)
{
    int part = count - 1;
    // Walks back from the last part. With size 10 in 3 parts, coordinate 5 passes part 2, which
    // starts at 6, and stops at part 1, giving start 3 and length 3.
    while (coordinate < StartOfPart(part, size, count))
        --part;
    const int start = StartOfPart(part, size, count);
    return {start, StartOfPart(part + 1, size, count) - start};
}
} // namespace

PixelRegionGrid::PixelRegionGrid(int width, int height, int rows, int columns)
    : _width(width), _height(height), _rows(rows), _columns(columns)
{
    if (width < 1 || height < 1)
        throw RangeError(Format("Canvas must be positive ({0}x{1})", width, height));
    if (rows < 1 || rows > height)
        throw RangeError(Format("Rows must be between 1 and {0}", height));
    if (columns < 1 || columns > width)
        throw RangeError(Format("Columns must be between 1 and {0}", width));
}

std::vector<int> PixelRegionGrid::RowBoundaries() const
{
    return Boundaries(_height, _rows);
}

std::vector<int> PixelRegionGrid::ColumnBoundaries() const
{
    return Boundaries(_width, _columns);
}

Core::CellRect PixelRegionGrid::RegionAt(Core::CellPos pixel) const
{
    // PartAt has no bounds of its own: a negative coordinate would take it below part 0, and one
    // past the end would land in the last part.
    if (!Core::CellRect{0, 0, _width, _height}.Contains(pixel))
        throw RangeError(Format("Outside {0}x{1}", _width, _height));
    const auto [x, width] = PartAt(pixel.x, _width, _columns);
    const auto [y, height] = PartAt(pixel.y, _height, _rows);
    return {x, y, width, height};
}
} // namespace Pourwell::Authoring
