#include "simulation/diru/diru_column_fill.h"

#include "base/format.h"

namespace Pourwell::Core
{
DiruColumnFill::DiruColumnFill(DiruGrid& grid, ColorType color)
    : _grid(grid), _color(color), _code(DiruGrid::Grain::CodeOf(color))
{
    if (_code == 0)
        throw RangeError(Format("Diru cannot have the color {0}.", color));
    if (_grid._freeBoundsAreStale)
    {
        _grid._freeFromBelow.assign(static_cast<size_t>(_grid.Width()), 0);
        _grid._freeFromAbove.assign(static_cast<size_t>(_grid.Width()), _grid.Height() - 1);
        _grid._freeBoundsAreStale = false;
    }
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

bool DiruColumnFill::TrySpawn(int x, bool fromTop, int8_t shade)
{
    if (x < 0 || x >= _grid.Width())
        return false;
    const auto word = static_cast<size_t>(x / GrainMask::WordBits);
    const uint64_t bit = uint64_t{1} << (x % GrainMask::WordBits);
    const auto isFree = [&](int y) { return (_grid._open.Row(y)[word] & ~_grid._filled.Row(y)[word] & bit) != 0; };
    int& below = _grid._freeFromBelow[static_cast<size_t>(x)];
    int& above = _grid._freeFromAbove[static_cast<size_t>(x)];
    while (below <= above && !isFree(fromTop ? above : below))
    {
        if (fromTop)
            --above;
        else
            ++below;
    }
    if (below > above)
        return false;

    const int y = fromTop ? above : below;
    _grid._grains[_grid.IndexOf(x, y)] = {_code, shade};
    _grid._filled.Row(y)[word] |= bit;
    --_grid._emptyInRow[static_cast<size_t>(y)];
    ++_grid._grainsInRow[static_cast<size_t>(y)];
    ++_spawned;
    return true;
}
} // namespace Pourwell::Core
