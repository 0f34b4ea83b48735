// One row of a grid pulling grains from the row above it: what the granular and the settling steps share.
#pragma once

#include "simulation/diru/diru_grid.h"
#include "simulation/diru/grain_mask.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// Keeps the loop that follows whole. Unrolled, a loop whose count hangs on the grains gets a remainder to choose and
// two ends to find, each a branch that the processor guesses wrong as often as the count changes.
#if defined(__clang__)
#define POURWELL_KEEP_LOOP_WHOLE _Pragma("clang loop unroll(disable)")
#else
#define POURWELL_KEEP_LOOP_WHOLE
#endif

namespace Pourwell::Core::RowWords
{

inline constexpr int WordBits = GrainMask::WordBits;

/// The bits of a row's word whose columns lie below the given column.
inline uint64_t ColumnsBelow(int column, int word)
{
    const int count = column - word * WordBits;
    if (count <= 0)
        return 0;
    return count >= WordBits ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
}

/// Takes the next set bit in scan order out of the bits and returns its index.
template <bool Rightward>
int TakeNextBit(uint64_t& bits)
{
    if constexpr (Rightward)
    {
        const int bit = std::countr_zero(bits);
        bits &= bits - 1;
        return bit;
    }
    // Every bit from the highest up is cleared, rather than the highest flipped, so that a loop tests what is left
    // instead of comparing the bit with the word: a few instructions fewer for each cell.
    const int bit = WordBits - 1 - std::countl_zero(bits);
    bits &= (uint64_t{1} << bit) - 1;
    return bit;
}

} // namespace Pourwell::Core::RowWords

namespace Pourwell::Core
{

/// The row's cells, bits and counts, which each form of the step pulls on in its own way.
class DiruGrid::RowPull
{
public:
    /// Where the rows' cells, bits and counts lie in the grid. A settling step reads them once rather than once a row:
    /// a grain's store may alias any of the grid's own fields, so each row would read them again.
    struct Rows
    {
        explicit Rows(DiruGrid& grid)
            : cells(grid._grains.data() + grid.IndexOf(0, 0)), routes(grid._routes.data() + grid.IndexOf(0, 0)),
              rowStride(grid.RowStride()), open(grid._open.Row(0).data()), filled(grid._filled.Row(0).data()),
              words(static_cast<int>(grid._open.Row(0).size())), width(grid.Width()),
              emptyInRow(grid._emptyInRow.data()), grainsInRow(grid._grainsInRow.data()),
              movedColumns(grid._stepMovedColumns.data())
        {
        }

        /// A cheap test that passes every row with a cell that can pull.
        bool CanPull(int y) const { return emptyInRow[y] > 0 && grainsInRow[y + 1] > 0; }

        void CountMoves(int y, int moves) const
        {
            emptyInRow[y] -= moves;
            grainsInRow[y] += moves;
            emptyInRow[y + 1] += moves;
            grainsInRow[y + 1] -= moves;
        }

        Grain* cells;
        const uint8_t* routes;
        ptrdiff_t rowStride;
        const uint64_t* open;
        uint64_t* filled;
        int words;
        int width;
        int* emptyInRow;
        int* grainsInRow;
        uint64_t* movedColumns;
    };

    RowPull(const Rows& rows, int y)
        : _cells(rows.cells + y * rows.rowStride), _routes(rows.routes + y * rows.rowStride),
          _rowStride(rows.rowStride), _open(rows.open + static_cast<ptrdiff_t>(y) * rows.words),
          _filled(rows.filled + static_cast<ptrdiff_t>(y) * rows.words), _filledAbove(_filled + rows.words),
          _openAbove(_open + rows.words), _movedColumns(rows.movedColumns), _words(rows.words), _width(rows.width)
    {
    }

    int Moves() const { return _moves; }

    static constexpr int DrawsPerCell = 2;

protected:
    static constexpr int WordBits = RowWords::WordBits;

    uint64_t EmptyCells(int word) const { return _open[word] & ~_filled[word]; }

    /// The neighbouring words are read behind branches on where the word lies, which only a row's first and last words
    /// take the other way and which the processor guesses well: reading them at indices kept inside the row and
    /// masking them took a dozen instructions more.
    uint64_t CellsUnderGrains(int word) const
    {
        const uint64_t above = _filledAbove[word];
        uint64_t under = above | above << 1 | above >> 1;
        if (word > 0)
            under |= _filledAbove[word - 1] >> (WordBits - 1);
        if (word + 1 < _words)
            under |= _filledAbove[word + 1] << (WordBits - 1);
        return under;
    }

    /// The row's first cell; its cells follow one another, and the row above lies a row's stride on.
    Grain* _cells;
    const uint8_t* _routes;
    ptrdiff_t _rowStride;
    const uint64_t* _open;
    uint64_t* _filled;
    uint64_t* _filledAbove;
    const uint64_t* _openAbove;
    /// The columns into which any row of the step has moved a grain.
    uint64_t* _movedColumns;
    int _words;
    int _width;
    int _moves = 0;
};

} // namespace Pourwell::Core
