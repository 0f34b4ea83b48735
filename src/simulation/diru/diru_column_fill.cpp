#include "simulation/diru/diru_column_fill.h"

#include "base/format.h"

#include <bit>
#include <utility>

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
    _cells._freeFromBelow = _grid._freeFromBelow.data();
    _cells._freeFromAbove = _grid._freeFromAbove.data();
    _grid._fillBelowAtStart = _grid._freeFromBelow;
    _grid._fillAboveAtStart = _grid._freeFromAbove;
    _grid._fillColumns.assign(grid._open.Row(0).size(), 0);
    _cells._columns = _grid._fillColumns.data();
}

DiruColumnFill::~DiruColumnFill()
{
    const int spawned = _cells._spawned;
    if (spawned == 0)
        return;
    // A fill takes the cells of a few columns, whose bounds it moved: only those it spawned in are looked at.
    const std::vector<int>& belowAtStart = _grid._fillBelowAtStart;
    const std::vector<int>& aboveAtStart = _grid._fillAboveAtStart;
    const std::span<const uint64_t> columns = _grid._fillColumns;
    for (size_t word = 0; word < columns.size(); ++word)
    {
        for (uint64_t bits = columns[word]; bits != 0; bits &= bits - 1)
        {
            const int x = static_cast<int>(word) * GrainMask::WordBits + std::countr_zero(bits);
            const bool filledFromBelow = _grid._freeFromBelow[x] != belowAtStart[x];
            const bool filledFromAbove = _grid._freeFromAbove[x] != aboveAtStart[x];
            if (filledFromBelow)
                MarkFilled(x, belowAtStart[x], _grid._freeFromBelow[x] - 1);
            if (filledFromAbove)
                MarkFilled(x, _grid._freeFromAbove[x] + 1, aboveAtStart[x]);
            if (filledFromBelow || filledFromAbove)
                _grid.MarkChangedAt(x);
        }
    }
    CountRows();

    const uint8_t code = _cells._code;
    _grid._count += spawned;
    int& colorCount = _grid._countByCode[code];
    if (colorCount == 0 && std::ranges::find(_grid._colorOrder, _color) == _grid._colorOrder.end())
        _grid._colorOrder.push_back(_color);
    colorCount += spawned;
}

void DiruColumnFill::MarkFilled(int x, int firstY, int lastY)
{
    firstY = std::max(firstY, 0);
    lastY = std::min(lastY, _grid.Height() - 1);
    if (firstY > lastY)
        return;
    const size_t word = static_cast<size_t>(x) / GrainMask::WordBits;
    const uint64_t bit = uint64_t{1} << (x % GrainMask::WordBits);
    for (int y = firstY; y <= lastY; ++y)
        _grid._filled.Row(y)[word] |= _grid._open.Row(y)[word] & bit;
    _firstChangedRow = _lastChangedRow < 0 ? firstY : std::min(_firstChangedRow, firstY);
    _lastChangedRow = std::max(_lastChangedRow, lastY);
}

void DiruColumnFill::CountRows()
{
    for (int y = _firstChangedRow; y <= _lastChangedRow; ++y)
    {
        const std::span<const uint64_t> open = _grid._open.Row(y);
        const std::span<const uint64_t> filled = std::as_const(_grid._filled).Row(y);
        int empty = 0;
        int grains = 0;
        for (size_t word = 0; word < open.size(); ++word)
        {
            empty += std::popcount(open[word] & ~filled[word]);
            grains += std::popcount(filled[word]);
        }
        _grid._emptyInRow[y] = empty;
        _grid._grainsInRow[y] = grains;
    }
}
} // namespace Pourwell::Core
