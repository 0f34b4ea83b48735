/*
 * Opens and closes a run of spawns into one grid. The constructor points the cell writer at the
 * grid's arrays, which spawns then write directly; the destructor adds the colour totals and
 * column changes that spawns leave out. It goes by the spawned count, so a borrowed copy must be
 * returned first or these are skipped.
 */
#include "simulation/diru/diru_column_fill.h"

#include "base/format.h"

#include <algorithm>

namespace Pourwell::Core
{
uint8_t DiruColumnFill::CodeOrThrow(ColorType color)
{
    const uint8_t code = DiruGrid::Grain::CodeOf(color);
    if (code == 0)
        throw RangeError(Format("Diru cannot have the color {0}.", color));
    return code;
}

DiruColumnFill::DiruColumnFill(DiruGrid& grid, ColorType color) : _grid(grid), _color(color)
{
    if (_grid._freeBoundsAreStale)
    {
        _grid._freeFromBelow.assign(static_cast<size_t>(_grid.Width()), 0);
        _grid._freeFromAbove.assign(static_cast<size_t>(_grid.Width()), _grid.Height() - 1);
        _grid._freeBoundsAreStale = false;
    }
    _cells._code = CodeOrThrow(color);
    _cells._width = grid.Width();
    _cells._rowWords = std::ssize(grid._open.Row(0));
    _cells._rowStride = grid.RowStride();
    _cells._openWords = grid._open.Row(0).data();
    _cells._filledWords = grid._filled.Row(0).data();
    _cells._grains = grid._grains.data();
    _cells._emptyInRow = grid._emptyInRow.data();
    _cells._grainsInRow = grid._grainsInRow.data();
    _cells._freeFromBelow = _grid._freeFromBelow.data();
    _cells._freeFromAbove = _grid._freeFromAbove.data();
    // Sized before its address is taken, since assign may move the array; the zeros drop the
    // columns of an earlier fill.
    _grid._fillColumns.assign(grid._open.Row(0).size(), 0);
    _cells._columns = _grid._fillColumns.data();
}

DiruColumnFill::~DiruColumnFill()
{
    const int spawned = _cells._spawned;
    if (spawned == 0)
        return;
    const std::span<const uint64_t> columns = _grid._fillColumns;
    for (size_t word = 0; word < columns.size(); ++word)
        _grid.MarkColumnsChanged(static_cast<int>(word), columns[word]);

    const uint8_t code = _cells._code;
    _grid._count += spawned;
    int& colorCount = _grid._countByCode[code];
    // A colour keeps its place in the order after its last grain goes, so a returning one must not
    // be added twice.
    if (colorCount == 0 && std::ranges::find(_grid._colorOrder, _color) == _grid._colorOrder.end())
        _grid._colorOrder.push_back(_color);
    colorCount += spawned;
}
} // namespace Pourwell::Core
