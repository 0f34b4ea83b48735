#include "simulation/diru/diru_column_fill.h"

#include "base/format.h"

namespace Pourwell::Core
{
uint8_t DiruColumnFill::CodeOrThrow(ColorType color)
{
    const uint8_t code = DiruGrid::Grain::CodeOf(color);
    if (code == 0)
        throw RangeError(Format("Diru cannot have the color {0}.", color));
    return code;
}

DiruColumnFill::DiruColumnFill(DiruGrid& grid, ColorType color)
    : _grid(grid), _color(color), _code(CodeOrThrow(color)), _width(grid.Width()),
      _rowWords(std::ssize(grid._open.Row(0))), _columnStride(grid.ColumnStride()),
      _openWords(grid._open.Row(0).data()), _filledWords(grid._filled.Row(0).data()), _grains(grid._grains.data()),
      _emptyInRow(grid._emptyInRow.data()), _grainsInRow(grid._grainsInRow.data())
{
    if (_grid._freeBoundsAreStale)
    {
        _grid._freeFromBelow.assign(static_cast<size_t>(_grid.Width()), 0);
        _grid._freeFromAbove.assign(static_cast<size_t>(_grid.Width()), _grid.Height() - 1);
        _grid._freeBoundsAreStale = false;
    }
    _freeFromBelow = _grid._freeFromBelow.data();
    _freeFromAbove = _grid._freeFromAbove.data();
}

DiruColumnFill::~DiruColumnFill()
{
    if (_spawned == 0)
        return;
    _grid._count += _spawned;
    int& colorCount = _grid._countByCode[_code];
    if (colorCount == 0 && std::ranges::find(_grid._colorOrder, _color) == _grid._colorOrder.end())
        _grid._colorOrder.push_back(_color);
    colorCount += _spawned;
    _grid.MarkChanged();
}
} // namespace Pourwell::Core
