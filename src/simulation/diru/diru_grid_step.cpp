// One step of the falling-diru automaton.
//
// The rule is simple: rows are visited from the bottom, and every empty open cell pulls one grain from the row above.
// A grain lands in a row whose own pull is over, so it cannot move twice. What makes this fast is that only empty
// cells with a grain above or diagonally above can pull at all. Bit rows find them, and the random draws that every
// other empty cell would have made are jumped over, so a board replays exactly as if each cell had been visited.
//
// Every empty cell draws twice, so the draws that a row's other empty cells would have made are owed and paid with one
// jump of the generator when a pulling cell next needs a value.
#include "simulation/diru/diru_grid.h"
#include "simulation/diru/diru_row_pull.h"
#include "simulation/diru/source_set.h"
#include "simulation/diru/step_instructions.h"
#include "simulation/diru/xorshift.h"

#include <bit>
#include <cmath>
#include <utility>

namespace Pourwell::Core
{
namespace
{

using RowWords::ColumnsBelow;
using RowWords::TakeNextBit;
using RowWords::WordBits;
using SourceSet::ChooseSource;
using SourceSet::FromAbove;
using SourceSet::FromLeft;
using SourceSet::FromRight;
constexpr unsigned SourceSets = 8;
constexpr unsigned AllSources = FromLeft | FromAbove | FromRight;

// The choice hangs on random bits, which no branch predictor can guess: it is looked up, by the source set and the
// pair of draws.
constexpr unsigned ChoiceCount = 4 * SourceSets;

constexpr unsigned ChoiceIndex(unsigned sources, bool rightFirst, bool diagonalsFirst)
{
    return sources | (rightFirst ? SourceSets : 0u) | (diagonalsFirst ? 2 * SourceSets : 0u);
}

/// Per choice, two bits: the column offset of the source plus one, which is the bit of the source in a window whose
/// bit 0 is the column left of the cell. The table fits in a register, so that a pull finds its source by two shifts
/// rather than a load: the choice lies on the chain from one pull's window to the next.
constexpr int SourceWindowBitWidth = 2;
constexpr uint64_t SourceWindowBitMask = (uint64_t{1} << SourceWindowBitWidth) - 1;
static_assert(ChoiceCount * SourceWindowBitWidth <= 64);

constexpr uint64_t SourceWindowBitTable = [] {
    uint64_t table = 0;
    for (const bool rightFirst : {false, true})
    {
        for (const bool diagonalsFirst : {false, true})
        {
            for (unsigned sources = 1; sources < SourceSets; ++sources)
            {
                const auto bit = static_cast<uint64_t>(ChooseSource(sources, rightFirst, diagonalsFirst) + 1);
                table |= bit << (SourceWindowBitWidth * ChoiceIndex(sources, rightFirst, diagonalsFirst));
            }
        }
    }
    return table;
}();

constexpr unsigned SourceWindowBit(unsigned choice)
{
    return static_cast<unsigned>(SourceWindowBitTable >> (SourceWindowBitWidth * choice) & SourceWindowBitMask);
}

/// The cells of a word's mask. A whole word of them, as in a drained row, is common enough to be counted apart.
int CellCount(uint64_t cells)
{
    return cells == ~uint64_t{0} ? WordBits : std::popcount(cells);
}

/// The bits that a scan meets after the given one.
template <bool Rightward>
uint64_t BitsAfter(int bit)
{
    return Rightward ? ~uint64_t{1} << bit : (uint64_t{1} << bit) - 1;
}

/// A draw read as a value in [0, 1) is its upper 24 bits.
constexpr int FloatDrawShift = 8;

/// Compares a draw's upper 24 bits with this instead of comparing Xorshift::AsFloat of it with the chance, which is
/// the same test: both sides of that comparison are exact.
uint32_t FloatDrawsBelow(float chance)
{
    constexpr double FloatScale = 16777216.0;
    const double scaled = static_cast<double>(chance) * FloatScale;
    if (!(scaled > 0.0))
        return 0;
    return static_cast<uint32_t>(std::min(std::ceil(scaled), FloatScale));
}

/// The generator's state after the given number of draws.
[[gnu::noinline]] uint32_t SkipDraws(const XorshiftJumper& jumper, uint32_t state, uint32_t draws)
{
    return jumper.Advance(state, draws);
}

/// What a granular pull decides by, made once a step.
struct GranularChoices
{
    explicit GranularChoices(float sideStealChance)
        : jumper(XorshiftJumper::Shared()), diagonalsFirstBelow(FloatDrawsBelow(sideStealChance)),
          diagonalsFirstDrawsBelow(uint64_t{diagonalsFirstBelow} << FloatDrawShift)
    {
    }

    /// Looked up once a step: asking for it checks that it was made, which every jump over draws did before.
    const XorshiftJumper& jumper;
    uint32_t diagonalsFirstBelow;
    /// The same bound for a whole draw: its upper 24 bits lie below diagonalsFirstBelow just when it lies below this.
    uint64_t diagonalsFirstDrawsBelow;
};

} // namespace

/// One row of the grid pulling grains from the row above it. The granular pulls are built into each form of the step,
/// so that the wide one runs on its own instructions throughout.
class DiruGrid::GranularRowPull : public DiruGrid::RowPull
{
public:
    using RowPull::RowPull;

    /// The rows of the step from the bottom. Those of a grid that is open throughout are built apart: none of their
    /// words takes an open test, and none of their pulls reads the routes, since no corner closes a diagonal.
    template <bool Wide, bool OpenThroughout>
    [[gnu::always_inline]] static int PullRows(DiruGrid& grid)
    {
        XorshiftStream random(grid._randomState);
        const GranularChoices choices(grid._sideStealChance);
        int moves = 0;
        for (int y = 0; y + 1 < grid.Height(); ++y)
        {
            // Read again for each row: kept through the loop, they would leave the pulls fewer registers.
            const Rows rows(grid);
            if (!rows.CanPull(y))
            {
                random.Skip(1 + DrawsPerCell * rows.emptyInRow[y]);
                continue;
            }
            GranularRowPull row(rows, y);
            random = row.PullGranular<Wide, OpenThroughout>(random, choices);
            rows.CountMoves(y, row.Moves());
            moves += row.Moves();
        }
        grid._randomState = random.State();
        return moves;
    }

    static bool IsOpenThroughout(const DiruGrid& grid) { return grid._isStaticOpenThroughout && !grid.HasBlocked(); }

#if POURWELL_WIDE_STEP_INSTRUCTIONS
    /// Not inlined into the step of other grids, so that neither form leaves the other fewer registers.
    [[gnu::target(POURWELL_WIDE_STEP_TARGET), gnu::flatten, gnu::noinline]] static int PullRowsOpenThroughoutWide(
        DiruGrid& grid)
    {
        return PullRows<true, true>(grid);
    }
#endif

private:
    /// The row first draws its scan direction, and then every empty cell draws twice, whether or not it can pull.
    template <bool Wide, bool OpenThroughout>
    [[gnu::always_inline]] XorshiftStream PullGranular(XorshiftStream draws, const GranularChoices& choices)
    {
        if (Xorshift::AsBool(draws.Draw(choices.jumper)))
            return PullGranularRow<true, Wide, OpenThroughout>(draws, choices);
        return PullGranularRow<false, Wide, OpenThroughout>(draws, choices);
    }

    /// The grains above a word's cells that may move, as a window whose bit b + 1 is column b of the word; it holds the
    /// three sources of the cells below WindowColumns. Open when every cell of the row above in the word's columns, and
    /// the column left of the word, is open: then no corner closes a diagonal.
    struct AboveBits
    {
        static constexpr int WindowColumns = WordBits - 2;

        uint64_t window;
        bool open;
    };

    /// In a grid open throughout every word is open, and every grain above may move.
    template <bool OpenThroughout>
    AboveBits MovableAbove(int word) const
    {
        if constexpr (OpenThroughout)
            return {_filledAbove[word] << 1 | (word > 0 ? _filledAbove[word - 1] >> (WordBits - 1) : 0), true};
        const uint64_t* const openAbove = _openAbove;
        const uint64_t previousOpen = word > 0 ? openAbove[word - 1] >> (WordBits - 1) : 1;
        const uint64_t previous = word > 0 ? _filledAbove[word - 1] >> (WordBits - 1) : 0;
        const bool open = openAbove[word] == ColumnsBelow(_width, word) && previousOpen != 0;
        return {(_filledAbove[word] << 1 | previous) & (openAbove[word] << 1 | previousOpen), open};
    }

    /// The grains above a cell that the window does not cover, as a source set: from the window where it reaches, and
    /// from the row's bits beyond it, the word's last column and the next word's first. The pulls decide from bits
    /// alone and never read a grain to do so.
    unsigned GrainsAboveBeyondWindow(int word, int bit, uint64_t window) const
    {
        const uint64_t next = word + 1 < _words ? _filledAbove[std::min(word + 1, _words - 1)] & 1 : 0;
        const uint64_t beyond = _filledAbove[word] >> (WordBits - 1) | next << 1;
        // Shifted in two so that no shift reaches the word's width: beyond's first bit lands at window bit 64 - bit.
        return static_cast<unsigned>((window >> bit | beyond << 1 << (WordBits - 1 - bit)) & AllSources);
    }

    /// What the pulls of one word carry from cell to cell, kept in registers.
    struct WordPulls
    {
        XorshiftStream draws;
        /// The grains above that are still there, as AboveBits::window.
        uint64_t window;
        /// The empty cells whose draws have not been drawn or skipped yet.
        uint64_t unpassed;
        uint64_t pulled = 0;
        int moves = 0;
    };

    /// Skips the draws of the empty cells that the scan passes before reaching the given one.
    template <bool Rightward>
    static void PassTo(int bit, WordPulls& pulls)
    {
        if (const uint64_t passed = pulls.unpassed & BitsAfter<!Rightward>(bit); passed != 0) [[unlikely]]
        {
            pulls.draws.Skip(DrawsPerCell * std::popcount(passed));
            pulls.unpassed ^= passed;
        }
        pulls.unpassed ^= uint64_t{1} << bit;
    }

    /// Draws the cell's pair and returns the choice of its source.
    static unsigned DrawChoice(unsigned sources, const GranularChoices& choices, XorshiftStream& draws)
    {
        const uint32_t diagonalsFirstBelow = choices.diagonalsFirstBelow;
        const uint32_t before = draws.State(choices.jumper);
        const uint32_t second = Xorshift::NextPair(before);
        draws = XorshiftStream(second);
        const bool diagonalsFirst = (second >> FloatDrawShift) < diagonalsFirstBelow;
        return ChoiceIndex(sources, Xorshift::NextAsBool(before), diagonalsFirst);
    }

    /// The cells that a scan meets before the first of the given ones; all of them when there is none.
    template <bool Rightward>
    static uint64_t BitsBeforeFirst(uint64_t bits)
    {
        if constexpr (Rightward)
            return (bits & (~bits + 1)) - 1;
        return bits == 0 ? ~uint64_t{0} : uint64_t{0} - (std::bit_floor(bits) << 1);
    }

    /// The pulls of the cells whose sources all lie in the window, for the wide instructions: the grains above are read
    /// from the window alone, so that nothing but the grains' own contents and routes is read from memory, and the
    /// loop is kept to few instructions. The pullers come in runs without an empty cell between them that cannot pull;
    /// between runs the generator jumps over the draws of the cells passed. The jump before the first run is owed, so
    /// that it joins whatever the row owes already.
    ///
    /// Within a run the generator's state is carried two pulls ahead: each pull's state comes from the one two pulls
    /// before by a jump over four draws, so that the pulls make their draws on two chains side by side, each a jump
    /// every other pull, rather than on one chain a jump every pull. That chain and the one from a pull's window to
    /// the next are what hold the loop.
    ///
    /// With closed cells above, the corner rule is the routes' part: a cell's sources are also those its routes allow.
    /// above is the row above's cells from the column left of the word's first, so that a bit of the window is the
    /// index of its grain there.
    template <bool Rightward, bool Routed>
    [[gnu::always_inline]] static void PullInWindow(uint64_t pullers, Grain* cells, Grain* above, const uint8_t* routes,
                                                    const GranularChoices& choices, WordPulls& state)
    {
        if (pullers == 0)
            return;
        // Skipped without a branch: whether empty cells that cannot pull come before the word's first pull hangs on
        // where the grains lie, and a branch on it was guessed wrong in a quarter of the words.
        uint64_t gaps = state.unpassed & ~pullers;
        const uint64_t passed = gaps & BitsBeforeFirst<Rightward>(pullers);
        state.draws.Skip(DrawsPerCell * std::popcount(passed));
        gaps ^= passed;
        const uint64_t diagonalsFirstDrawsBelow = choices.diagonalsFirstDrawsBelow;
        const XorshiftJumper& jumper = choices.jumper;
        // The generator's state before the draws of the pull to come, and before those of the pull after it.
        uint32_t random = state.draws.State(jumper);
        uint32_t nextRandom = Xorshift::NextPair(random);
        uint64_t window = state.window;
        uint64_t stayed = 0;
        for (uint64_t remaining = pullers;;)
        {
            const uint64_t run = remaining & BitsBeforeFirst<Rightward>(gaps);
            remaining ^= run;
            for (uint64_t cellsLeft = run; cellsLeft != 0;)
            {
                const int bit = TakeNextBit<Rightward>(cellsLeft);
                const bool rightFirst = Xorshift::NextAsBool(random);
                // The pull's second draw is the state before the next pull's draws.
                const uint32_t second = nextRandom;
                nextRandom = Xorshift::NextTwoPairs(random);
                random = second;
                auto sources = static_cast<unsigned>(window >> bit) & AllSources;
                if constexpr (Routed)
                    sources &= routes[bit];
                if (sources == 0) [[unlikely]]
                {
                    stayed |= uint64_t{1} << bit;
                    continue;
                }
                const bool diagonalsFirst = uint64_t{random} < diagonalsFirstDrawsBelow;
                const unsigned taken = bit + SourceWindowBit(ChoiceIndex(sources, rightFirst, diagonalsFirst));
                cells[bit] = above[taken];
                above[taken] = {};
                window &= ~(uint64_t{1} << taken);
            }
            if (remaining == 0)
                break;
            const uint64_t passed = gaps & BitsBeforeFirst<Rightward>(remaining);
            random = SkipDraws(jumper, random, DrawsPerCell * std::popcount(passed));
            nextRandom = Xorshift::NextPair(random);
            gaps ^= passed;
        }
        state.draws = XorshiftStream(random);
        state.window = window;
        state.unpassed = gaps;
        const uint64_t pulled = pullers & ~stayed;
        state.pulled |= pulled;
        state.moves += std::popcount(pulled);
    }

    /// The same pulls as PullInWindow, cell by cell, for the plain instructions: when every empty cell that the loop
    /// meets can pull, no draws are passed between them, and the loop has nothing to count. The generator is settled
    /// once, over the empty cells before the first pull too, and then stepped draw by draw: with the plain instructions
    /// its shifts are quicker than the pair's lookups that the wide loop makes.
    template <bool Rightward, bool PassesEmptyCells>
    [[gnu::always_inline]] static void PullInWindowCellByCell(uint64_t pullers, Grain* cells, Grain* above,
                                                              const GranularChoices& choices, WordPulls& state)
    {
        if (pullers == 0)
            return;
        uint64_t unpassed = state.unpassed;
        if constexpr (PassesEmptyCells)
        {
            uint64_t first = pullers;
            if (const uint64_t passed = unpassed & BitsAfter<!Rightward>(TakeNextBit<Rightward>(first)); passed != 0)
            {
                state.draws.Skip(DrawsPerCell * std::popcount(passed));
                unpassed ^= passed;
            }
        }
        const uint32_t diagonalsFirstBelow = choices.diagonalsFirstBelow;
        const XorshiftJumper& jumper = choices.jumper;
        uint32_t random = state.draws.State(jumper);
        uint64_t window = state.window;
        uint64_t stayed = 0;
        int moves = 0;
        for (uint64_t remaining = pullers; remaining != 0;)
        {
            const int bit = TakeNextBit<Rightward>(remaining);
            if constexpr (PassesEmptyCells)
            {
                if (const uint64_t passed = unpassed & BitsAfter<!Rightward>(bit); passed != 0) [[unlikely]]
                {
                    random = SkipDraws(jumper, random, DrawsPerCell * std::popcount(passed));
                    unpassed ^= passed;
                }
                unpassed ^= uint64_t{1} << bit;
            }
            const auto sources = static_cast<unsigned>(window >> bit) & AllSources;
            if (sources == 0) [[unlikely]]
            {
                random = Xorshift::Next(Xorshift::Next(random));
                stayed |= uint64_t{1} << bit;
                continue;
            }
            const uint32_t first = Xorshift::Next(random);
            random = Xorshift::Next(first);
            const bool diagonalsFirst = (random >> FloatDrawShift) < diagonalsFirstBelow;
            const unsigned taken = bit + SourceWindowBit(ChoiceIndex(sources, Xorshift::AsBool(first), diagonalsFirst));
            cells[bit] = above[taken];
            above[taken] = {};
            window &= ~(uint64_t{1} << taken);
            ++moves;
        }
        state.draws = XorshiftStream(random);
        state.window = window;
        state.unpassed = PassesEmptyCells ? unpassed : unpassed & ~pullers;
        state.pulled |= pullers & ~stayed;
        state.moves += moves;
    }

    /// The pull of a cell that the window does not cover, or of any cell in a word with closed cells above: it reads
    /// the routes, unless the grid is open throughout, and the grains beyond the window from the row's bits, and clears
    /// what it takes at once.
    template <bool Rightward, bool OpenThroughout>
    [[gnu::always_inline]] void PullOutsideWindow(int word, int bit, const GranularChoices& choices, WordPulls& pulls)
    {
        PassTo<Rightward>(bit, pulls);
        const int column = word * WordBits + bit;
        unsigned sources = GrainsAboveBeyondWindow(word, bit, pulls.window);
        if constexpr (!OpenThroughout)
            sources &= _routes[column];
        if (sources == 0)
        {
            pulls.draws.Skip(DrawsPerCell);
            return;
        }
        const int offset = static_cast<int>(SourceWindowBit(DrawChoice(sources, choices, pulls.draws))) - 1;
        Grain* const cell = _cells + column;
        Grain& source = cell[_rowStride + offset];
        *cell = source;
        source = {};
        const auto from = static_cast<unsigned>(column + offset);
        _filledAbove[from / WordBits] &= ~(uint64_t{1} << (from % WordBits));
        if (const int windowBit = bit + 1 + offset; windowBit < WordBits)
            pulls.window &= ~(uint64_t{1} << windowBit);
        pulls.pulled |= uint64_t{1} << bit;
        ++pulls.moves;
    }

    /// A word without a cell that can pull only skips the draws of its empty cells.
    template <bool Rightward, bool Wide, bool OpenThroughout>
    [[gnu::always_inline]] XorshiftStream PullGranularRow(XorshiftStream draws, const GranularChoices& choices)
    {
        for (int step = 0; step < _words; ++step)
        {
            const int word = Rightward ? step : _words - 1 - step;
            const uint64_t empty = EmptyCells(word);
            if (empty == 0)
                continue;
            if (const uint64_t pullers = empty & CellsUnderGrains(word); pullers != 0)
                draws = PullGranularWord<Rightward, Wide, OpenThroughout>(word, empty, pullers, draws, choices);
            else
                draws.Skip(DrawsPerCell * CellCount(empty));
        }
        return draws;
    }

    /// Only the cells under a grain can pull; the draws of the empty cells between them are skipped.
    ///
    /// The cells below WindowColumns pull in a tight loop that reads the grains above from the window: with the wide
    /// instructions in every word, with the plain ones in an open word. The other cells take the general path. The
    /// bits that the window lost go back to the row when the word ends.
    template <bool Rightward, bool Wide, bool OpenThroughout>
    [[gnu::always_inline]] XorshiftStream PullGranularWord(int word, uint64_t empty, uint64_t pullers,
                                                           XorshiftStream draws, const GranularChoices& choices)
    {
        const AboveBits above = MovableAbove<OpenThroughout>(word);
        WordPulls pulls{draws, above.window, empty};
        const uint64_t inWindow = Wide || above.open ? pullers & ColumnsBelow(AboveBits::WindowColumns, 0) : 0;
        const ptrdiff_t wordStart = word * WordBits;
        Grain* const cells = _cells + wordStart;
        // The row above's cells as the window's bits: from the column left of the word's first.
        Grain* const cellsAbove = cells + _rowStride - 1;
        if (!Rightward)
            PullOutsideWindowBits<Rightward, OpenThroughout>(word, pullers & ~inWindow, choices, pulls);
        if constexpr (Wide)
        {
            if (above.open)
                PullInWindow<Rightward, false>(inWindow, cells, cellsAbove, _routes + wordStart, choices, pulls);
            else
                PullInWindow<Rightward, true>(inWindow, cells, cellsAbove, _routes + wordStart, choices, pulls);
        }
        else if ((empty & ~pullers) == 0)
            PullInWindowCellByCell<Rightward, false>(inWindow, cells, cellsAbove, choices, pulls);
        else
            PullInWindowCellByCell<Rightward, true>(inWindow, cells, cellsAbove, choices, pulls);
        if (Rightward)
            PullOutsideWindowBits<Rightward, OpenThroughout>(word, pullers & ~inWindow, choices, pulls);

        if (pulls.unpassed != 0)
            pulls.draws.Skip(DrawsPerCell * CellCount(pulls.unpassed));
        const uint64_t taken = above.window & ~pulls.window;
        _filledAbove[word] &= ~(taken >> 1);
        // The window's bit 0 is the previous word's last column, and never set for the first word.
        if ((taken & 1) != 0)
            _filledAbove[word - 1] &= ~(uint64_t{1} << (WordBits - 1));
        _filled[word] |= pulls.pulled;
        _movedColumns[word] |= pulls.pulled;
        _moves += pulls.moves;
        return pulls.draws;
    }

    template <bool Rightward, bool OpenThroughout>
    [[gnu::always_inline]] void PullOutsideWindowBits(int word, uint64_t pullers, const GranularChoices& choices,
                                                      WordPulls& pulls)
    {
        while (pullers != 0)
            PullOutsideWindow<Rightward, OpenThroughout>(word, TakeNextBit<Rightward>(pullers), choices, pulls);
    }
};

bool DiruGrid::Step()
{
    _lastStepMoveCount = 0;
    if (_staleRoutesFrom <= _staleRoutesTo)
        RebuildRoutes();
    if (_isSettled || _count == 0)
    {
        // Nothing can move, so a granular step is only its draws, the same for every step until something changes.
        if (_granularFlow && !_isSettled)
            _settledStepDraws = StillStepDraws();
        if (_granularFlow)
            _randomState = XorshiftJumper::Shared().Advance(_randomState, _settledStepDraws);
        _isSettled = true;
        return false;
    }

    _lastStepMoveCount = _granularFlow ? StepGranular() : StepOrdered();

    const bool moved = _lastStepMoveCount > 0;
    _needRedraw = _needRedraw || moved;
    _freeBoundsAreStale = _freeBoundsAreStale || moved;
    _isSettled = !moved;
    if (_granularFlow && _isSettled)
        _settledStepDraws = StillStepDraws();
    return moved;
}

uint32_t DiruGrid::StillStepDraws() const
{
    const auto rows = static_cast<uint32_t>(std::max(Height() - 1, 0));
    if (_columnOnlyFlow)
        return rows;
    uint32_t draws = rows;
    for (int y = 0; y + 1 < Height(); ++y)
        draws += static_cast<uint32_t>(RowPull::DrawsPerCell * _emptyInRow[y]);
    return draws;
}

int DiruGrid::StepGranular()
{
    if (_columnOnlyFlow)
    {
        // Grains that only fall straight draw each row's scan direction, on which a straight fall does not depend.
        _randomState = XorshiftJumper::Shared().Advance(_randomState, static_cast<uint32_t>(std::max(Height() - 1, 0)));
        return StepOrdered();
    }
    if (ChosenStepInstructions() == StepInstructions::Wide)
    {
#if POURWELL_WIDE_STEP_INSTRUCTIONS
        if (GranularRowPull::IsOpenThroughout(*this))
            return GranularRowPull::PullRowsOpenThroughoutWide(*this);
#endif
        return StepGranularWide();
    }
    return StepGranularPlain();
}

int DiruGrid::StepGranularPlain()
{
    return StepGranularRows<false>();
}

#if POURWELL_WIDE_STEP_INSTRUCTIONS
[[gnu::target(POURWELL_WIDE_STEP_TARGET), gnu::flatten]] int DiruGrid::StepGranularWide()
{
    return StepGranularRows<true>();
}
#else
int DiruGrid::StepGranularWide()
{
    return StepGranularRows<false>();
}
#endif

template <bool Wide>
[[gnu::always_inline]] inline int DiruGrid::StepGranularRows()
{
    return GranularRowPull::PullRows<Wide, false>(*this);
}

} // namespace Pourwell::Core
