#pragma once

#include "simulation/diru/diru_grid.h"

namespace Pourwell::Core
{
/// Spawns grains of one colour one after another, each in the cell where DiruGrid::TrySpawnInColumn would put it, and
/// brings the grid's counts up to date once, when the fill ends. Nothing else may use the grid while the fill lasts.
class DiruColumnFill
{
public:
    DiruColumnFill(DiruGrid& grid, ColorType color);
    ~DiruColumnFill();
    DiruColumnFill(const DiruColumnFill&) = delete;
    DiruColumnFill& operator=(const DiruColumnFill&) = delete;

    /// In the lowest free cell of the column, or the highest. False when the column has none.
    bool TrySpawn(int x, bool fromTop, int8_t shade)
    {
        if (x < 0 || x >= _width)
            return false;
        const ptrdiff_t word = x / GrainMask::WordBits;
        const uint64_t bit = uint64_t{1} << (x % GrainMask::WordBits);
        int& below = _freeFromBelow[x];
        int& above = _freeFromAbove[x];
        while (below <= above && !IsFree(fromTop ? above : below, word, bit))
        {
            if (fromTop)
                --above;
            else
                ++below;
        }
        if (below > above)
            return false;

        // The cell taken is free no more: the column's bound moves past it, so that the next spawn starts beyond.
        const int y = fromTop ? above-- : below++;
        _grains[(x + 1) * _columnStride + y] = {_code, shade};
        _filledWords[y * _rowWords + word] |= bit;
        --_emptyInRow[y];
        ++_grainsInRow[y];
        ++_spawned;
        return true;
    }

private:
    static uint8_t CodeOrThrow(ColorType color);
    bool IsFree(int y, ptrdiff_t word, uint64_t bit) const
    {
        const ptrdiff_t at = y * _rowWords + word;
        return (_openWords[at] & ~_filledWords[at] & bit) != 0;
    }

    DiruGrid& _grid;
    ColorType _color;
    uint8_t _code;
    int _spawned = 0;
    // The grid's arrays, read once: the grid does not change shape while the fill lasts.
    int _width;
    ptrdiff_t _rowWords;
    ptrdiff_t _columnStride;
    const uint64_t* _openWords;
    uint64_t* _filledWords;
    DiruGrid::Grain* _grains;
    int* _emptyInRow;
    int* _grainsInRow;
    int* _freeFromBelow;
    int* _freeFromAbove;
};
} // namespace Pourwell::Core
