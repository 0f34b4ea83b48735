#pragma once

#include "simulation/diru/diru_grid.h"

namespace Pourwell::Core
{
/// Spawns grains of one colour one after another, each in the cell where DiruGrid::TrySpawnInColumn would put it. A
/// spawn marks its cell and its row's counts at once; the grid's grain counts and the changes of the columns spawned in
/// are brought up to date once, when the fill ends. Nothing else may use the grid while the fill lasts.
///
/// A spawn moves its column's free bound past the cell that it takes, so that the next spawn in the column starts
/// beyond it.
class DiruColumnFill
{
public:
    /// What a fill writes, held by value: a loop that keeps a copy in a local spawns without reading the fill's fields
    /// again after each grain that it stores. Hand the copy back with Return before the fill ends.
    class Cells
    {
    public:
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
            _grains[y * _rowStride + x + 1] = {_code, shade};
            _filledWords[y * _rowWords + word] |= bit;
            --_emptyInRow[y];
            ++_grainsInRow[y];
            _columns[word] |= bit;
            ++_spawned;
            return true;
        }

    private:
        friend class DiruColumnFill;
        bool IsFree(int y, ptrdiff_t word, uint64_t bit) const
        {
            const ptrdiff_t at = y * _rowWords + word;
            return (_openWords[at] & ~_filledWords[at] & bit) != 0;
        }

        uint8_t _code = 0;
        int _spawned = 0;
        // The grid's arrays, read once: the grid does not change shape while the fill lasts.
        int _width = 0;
        ptrdiff_t _rowWords = 0;
        ptrdiff_t _rowStride = 0;
        const uint64_t* _openWords = nullptr;
        uint64_t* _filledWords = nullptr;
        DiruGrid::Grain* _grains = nullptr;
        int* _emptyInRow = nullptr;
        int* _grainsInRow = nullptr;
        int* _freeFromBelow = nullptr;
        int* _freeFromAbove = nullptr;
        /// The columns spawned in, one bit a column.
        uint64_t* _columns = nullptr;
    };

    DiruColumnFill(DiruGrid& grid, ColorType color);
    ~DiruColumnFill();
    DiruColumnFill(const DiruColumnFill&) = delete;
    DiruColumnFill& operator=(const DiruColumnFill&) = delete;

    /// In the lowest free cell of the column, or the highest. False when the column has none.
    bool TrySpawn(int x, bool fromTop, int8_t shade) { return _cells.TrySpawn(x, fromTop, shade); }
    /// A copy to spawn through, in place of TrySpawn.
    Cells Borrow() const { return _cells; }
    /// Takes back the copy that was spawned through, with what it spawned.
    void Return(const Cells& cells) { _cells = cells; }

private:
    static uint8_t CodeOrThrow(ColorType color);

    DiruGrid& _grid;
    ColorType _color;
    Cells _cells;
};
} // namespace Pourwell::Core
