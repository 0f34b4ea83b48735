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

    /// Scans from both sides toward the centre column, so that heaps drift to the middle.
    ///
    /// A grain above an empty cell falls straight into it whatever the order of the visits, since no cell beside can
    /// take it: a grain only slides off a place where it cannot fall. So the straight falls are made first, a word at a
    /// time, and then only the cells still empty are visited in the scan's order, for the grains that rest beside them.
    [[gnu::always_inline]] void PullSettled(int centre)
    {
        if (!FallStraight())
            return;
        for (int word = 0; word < _words; ++word)
            PullSettledWord<true>(word, ColumnsBelow(centre, word));
        for (int word = _words - 1; word >= 0; --word)
            PullSettledWord<false>(word, ~ColumnsBelow(centre, word));
    }

    void PullStraight() { FallStraight(); }

private:
    /// Every grain above an empty cell of the row falls into it. Returns whether a grain that could move is left above
    /// the row: one that rests on a grain or beside a closed cell, and may slide.
    ///
    /// The row's fields are read once into locals: a grain's store may alias anything kept in memory, and would make
    /// every word read them again.
    [[gnu::always_inline]] bool FallStraight()
    {
        Grain* const cells = _cells;
        const ptrdiff_t rowStride = _rowStride;
        const uint64_t* const open = _open;
        uint64_t* const filled = _filled;
        uint64_t* const filledAbove = _filledAbove;
        const uint64_t* const openAbove = _openAbove;
        uint64_t* const movedColumns = _movedColumns;
        const int words = _words;
        int moves = 0;
        bool grainsRest = false;
        for (int word = 0; word < words; ++word)
        {
            const uint64_t movable = filledAbove[word] & openAbove[word];
            const uint64_t falls = open[word] & ~filled[word] & movable;
            grainsRest = grainsRest || movable != falls;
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
        _moves += moves;
        return grainsRest;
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
    const int height = Height();
    const int centre = Width() / 2;
    const bool columnOnlyFlow = _columnOnlyFlow;
    int moves = 0;
    for (int y = 0; y + 1 < height; ++y)
    {
        if (!rows.CanPull(y))
            continue;
        SettlingRowPull row(rows, y);
        if (columnOnlyFlow)
            row.PullStraight();
        else
            row.PullSettled(centre);
        rows.CountMoves(y, row.Moves());
        moves += row.Moves();
    }
    return moves;
}

} // namespace Pourwell::Core
