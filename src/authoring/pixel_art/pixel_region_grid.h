#pragma once

#include "levels/model/cell_pos.h"

namespace Pourwell::Authoring
{
/// Divides a canvas into rows and columns whose sizes differ by at most one pixel.
class PixelRegionGrid
{
public:
    PixelRegionGrid(int width, int height, int rows, int columns);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Rows() const { return _rows; }
    int Columns() const { return _columns; }

    /// Where each part but the first begins.
    std::vector<int> RowBoundaries() const;
    std::vector<int> ColumnBoundaries() const;
    Core::CellRect RegionAt(Core::CellPos pixel) const;

private:
    int _width;
    int _height;
    int _rows;
    int _columns;
};
} // namespace Pourwell::Authoring
