// The routes between a grid's cells: from which of the three cells above a grain may come into each open cell, given
// the closed cells around it. They are made when the grid is built and again where its open cells change.
#include "simulation/diru/diru_grid.h"
#include "simulation/diru/grain_mask.h"
#include "simulation/diru/source_set.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Pourwell::Core
{

namespace
{

constexpr int WordBits = GrainMask::WordBits;

using SourceSet::FromAbove;
using SourceSet::FromLeft;
using SourceSet::FromRight;

/// The open cells of a row's word, and of the columns beside them, as bits of the word's columns.
struct OpenAround
{
    OpenAround(std::span<const uint64_t> row, int word)
        : here(row[word]), left(here << 1 | (word > 0 ? row[word - 1] >> (WordBits - 1) : 0)),
          right(here >> 1 | (word + 1 < std::ssize(row) ? row[word + 1] << (WordBits - 1) : 0))
    {
    }

    uint64_t here;
    uint64_t left;
    uint64_t right;
};
} // namespace

/// The routes of a row are made a word at a time from the open cells of the row and the row above, which is where a new
/// grid, such as a container's, spends its first step.
void DiruGrid::RebuildRoutes()
{
    for (int y = std::max(_staleRoutesFrom, 0); y <= std::min(_staleRoutesTo, Height() - 2); ++y)
    {
        const std::span<const uint64_t> row = std::as_const(_open).Row(y);
        const std::span<const uint64_t> rowAbove = std::as_const(_open).Row(y + 1);
        for (int word = 0; word < std::ssize(row); ++word)
        {
            const OpenAround beside(row, word);
            const OpenAround above(rowAbove, word);
            // A grain cannot squeeze between two closed corners.
            const uint64_t fromLeft = above.left & (above.here | beside.left);
            const uint64_t fromRight = above.right & (above.here | beside.right);
            const int firstColumn = word * WordBits;
            const int columns = std::min(WordBits, Width() - firstColumn);
            uint8_t* route = &_routes[IndexOf(firstColumn, y)];
            for (int bit = 0; bit < columns; ++bit, ++route)
            {
                *route = static_cast<uint8_t>(FromLeft * (fromLeft >> bit & 1) + FromAbove * (above.here >> bit & 1) +
                                              FromRight * (fromRight >> bit & 1));
            }
        }
    }
    _staleRoutesFrom = Height();
    _staleRoutesTo = -1;
}

} // namespace Pourwell::Core
