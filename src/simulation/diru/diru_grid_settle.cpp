// The settling and straight steps, which draw nothing.
//
// A settling row is scanned from both sides toward the centre column, so that heaps drift to the middle; a straight
// step only lets grains fall into the empty cells below them.
#include "simulation/diru/diru_grid.h"
#include "simulation/diru/diru_row_pull.h"
#include "simulation/diru/source_set.h"
#include "simulation/diru/step_instructions.h"

#include <bit>

namespace Pourwell::Core
{

using RowWords::ColumnsBelow;
using RowWords::TakeNextBit;
using SourceSet::ChooseSource;
using SourceSet::FromAbove;
using SourceSet::FromLeft;
using SourceSet::FromRight;

/// One row of a settling or straight step.
class DiruGrid::SettlingRowPull : public DiruGrid::RowPull
{
public:
    using RowPull::RowPull;

    /// The rows from the lowest up, each pulling from the row above; returns the moves. In a settling step each row
    /// scans from both sides toward the centre column, so that heaps drift to the middle; in a straight one its grains
    /// only fall.
    ///
    /// A grain above an empty cell falls straight into it whatever the order of the visits, since no cell beside can
    /// take it: a grain only slides off a place where it cannot fall. So the straight falls are made first, a word at a
    /// time, and then, where a grain rests above the row, only the cells still empty are visited in the scan's order.
    /// Only those rows are set up for the visits: in most rows of a settling grid, with grains raining through it, the
    /// grains only fall.
    template <bool Straight>
    [[gnu::always_inline]] static int PullRows(const Rows& rows, int height, int centre)
    {
        int moves = 0;
        for (int y = 0; y + 1 < height; ++y)
        {
            if (!rows.CanPull(y))
                continue;
            int rowMoves = 0;
            if (FallStraight(rows, y, rowMoves) && !Straight)
            {
                SettlingRowPull row(rows, y);
                row.PullResting(centre);
                rowMoves += row.Moves();
            }
            rows.CountMoves(y, rowMoves);
            moves += rowMoves;
        }
        return moves;
    }

private:
    /// The slides of the grains that rest above the row into its cells still empty, scanning from both sides toward
    /// the centre column. A slide only fills a cell and takes a grain, so a row without an empty cell below a grain
    /// when they begin has none at any later cell of the scan.
    void PullResting(int centre)
    {
        if (!HasEmptyCellUnderGrains())
            return;
        for (int word = 0; word < _words; ++word)
            PullSettledWord<true>(word, ColumnsBelow(centre, word));
        for (int word = _words - 1; word >= 0; --word)
            PullSettledWord<false>(word, ~ColumnsBelow(centre, word));
    }

    /// Whether an empty cell of the row has a grain above it or diagonally above it.
    bool HasEmptyCellUnderGrains() const
    {
        for (int word = 0; word < _words; ++word)
        {
            if ((EmptyCells(word) & CellsUnderGrains(word)) != 0)
                return true;
        }
        return false;
    }

    /// Every grain above an empty cell of row y falls into it, and the moves are added to rowMoves. Returns whether a
    /// grain that could move is left above the row: one that rests on a grain or beside a closed cell, and may slide.
    ///
    /// The row's place is found in locals: a grain's store may alias anything kept in memory, and would make every
    /// word read it again.
    [[gnu::always_inline]] static bool FallStraight(const Rows& rows, int y, int& rowMoves)
    {
        const int words = rows.words;
        const ptrdiff_t rowStride = rows.rowStride;
        Grain* const cells = rows.cells + y * rowStride;
        const uint64_t* const open = rows.open + static_cast<ptrdiff_t>(y) * words;
        uint64_t* const filled = rows.filled + static_cast<ptrdiff_t>(y) * words;
        uint64_t* const filledAbove = filled + words;
        const uint64_t* const openAbove = open + words;
        uint64_t* const movedColumns = rows.movedColumns;
        int moves = 0;
        // Gathered without a branch, as the grains above that do not fall.
        uint64_t resting = 0;
        for (int word = 0; word < words; ++word)
        {
            const uint64_t movable = filledAbove[word] & openAbove[word];
            const uint64_t falls = open[word] & ~filled[word] & movable;
            resting |= movable ^ falls;
            if (falls == 0)
                continue;
            filled[word] |= falls;
            filledAbove[word] &= ~falls;
            movedColumns[word] |= falls;
            Grain* const wordCells = cells + word * WordBits;
            // Counted one by one: settling steps run on any processor, and one without a bit count makes it of a
            // dozen instructions.
            POURWELL_KEEP_LOOP_WHOLE
            for (uint64_t bits = falls; bits != 0; bits &= bits - 1)
            {
                Grain* const cell = wordCells + std::countr_zero(bits);
                cell[0] = cell[rowStride];
                cell[rowStride] = {};
                ++moves;
            }
        }
        rowMoves += moves;
        return resting != 0;
    }

    /// The grains left of, above and right of a cell, as a source set. The cell above lies a row's stride on.
    static unsigned SourcesAbove(const Grain* cell, ptrdiff_t rowStride)
    {
        return FromLeft * cell[rowStride - 1].IsPresent() + FromAbove * cell[rowStride].IsPresent() +
               FromRight * cell[rowStride + 1].IsPresent();
    }

    unsigned SourcesOf(int x) const { return SourcesAbove(&_cells[x], _rowStride) & _routes[x]; }

    /// A grain only slides off a place where it cannot fall straight down.
    bool SupportsGrain(int x) const
    {
        const auto column = static_cast<unsigned>(x);
        return (EmptyCells(static_cast<int>(column / WordBits)) >> (column % WordBits) & 1) == 0;
    }

    void Move(int fromX, int toX)
    {
        const auto from = static_cast<unsigned>(fromX);
        const auto to = static_cast<unsigned>(toX);
        Grain& source = _cells[fromX + _rowStride];
        _cells[toX] = source;
        source = {};
        _filled[to / WordBits] |= uint64_t{1} << (to % WordBits);
        _movedColumns[to / WordBits] |= uint64_t{1} << (to % WordBits);
        _filledAbove[from / WordBits] &= ~(uint64_t{1} << (from % WordBits));
        ++_moves;
    }

    template <bool Rightward>
    void PullSettledWord(int word, uint64_t columns)
    {
        for (uint64_t pullers = columns & EmptyCells(word) & CellsUnderGrains(word); pullers != 0;)
        {
            const int x = word * WordBits + TakeNextBit<Rightward>(pullers);
            unsigned sources = SourcesOf(x);
            if ((sources & FromLeft) != 0 && !SupportsGrain(x - 1))
                sources &= ~FromLeft;
            if ((sources & FromRight) != 0 && !SupportsGrain(x + 1))
                sources &= ~FromRight;
            if (sources != 0)
                Move(x + ChooseSource(sources, !Rightward, false), x);
        }
    }
};

int DiruGrid::StepOrdered()
{
    if (ChosenStepInstructions() == StepInstructions::Wide)
        return StepOrderedWide();
    return StepOrderedRows();
}

#if POURWELL_WIDE_STEP_INSTRUCTIONS
[[gnu::target(POURWELL_WIDE_STEP_TARGET), gnu::flatten]] int DiruGrid::StepOrderedWide()
{
    return StepOrderedRows();
}
#else
int DiruGrid::StepOrderedWide()
{
    return StepOrderedRows();
}
#endif

[[gnu::always_inline]] inline int DiruGrid::StepOrderedRows()
{
    const RowPull::Rows rows(*this);
    if (_columnOnlyFlow)
        return SettlingRowPull::PullRows<true>(rows, Height(), Width() / 2);
    return SettlingRowPull::PullRows<false>(rows, Height(), Width() / 2);
}

} // namespace Pourwell::Core
