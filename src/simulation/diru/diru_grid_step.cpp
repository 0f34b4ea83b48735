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
#include "simulation/diru/xorshift.h"

#include <bit>
#include <cmath>

namespace Pourwell::Core
{
namespace
{

constexpr int WordBits = GrainMask::WordBits;

// The three cells above an empty cell, as bits of a source set.
constexpr unsigned FromLeft = 1;
constexpr unsigned FromAbove = 2;
constexpr unsigned FromRight = 4;
constexpr unsigned SourceSets = 8;

/// The column offset of the source that wins among a non-empty set.
constexpr int ChooseSource(unsigned sources, bool rightFirst, bool diagonalsFirst)
{
    const bool hasDiagonal = (sources & (FromLeft | FromRight)) != 0;
    if ((sources & FromAbove) != 0 && !(diagonalsFirst && hasDiagonal))
        return 0;
    if (rightFirst)
        return (sources & FromRight) != 0 ? 1 : -1;
    return (sources & FromLeft) != 0 ? -1 : 1;
}

// The choice hangs on random bits, which no branch predictor can guess: look it up.
constexpr auto SourceChoices = [] {
    std::array<std::array<std::array<int8_t, SourceSets>, 2>, 2> choices{};
    for (const bool rightFirst : {false, true})
    {
        for (const bool diagonalsFirst : {false, true})
        {
            for (unsigned sources = 1; sources < SourceSets; ++sources)
                choices[rightFirst][diagonalsFirst][sources] =
                    static_cast<int8_t>(ChooseSource(sources, rightFirst, diagonalsFirst));
        }
    }
    return choices;
}();

/// The bits of a row's word whose columns lie below the given column.
uint64_t ColumnsBelow(int column, int word)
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
    const int bit = WordBits - 1 - std::countl_zero(bits);
    bits ^= uint64_t{1} << bit;
    return bit;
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

} // namespace

/// One row of the grid pulling grains from the row above it.
class DiruGrid::RowPull
{
public:
    RowPull(DiruGrid& grid, int y)
        : _cells(&grid._grains[grid.IndexOf(0, y)]), _routes(&grid._routes[grid.IndexOf(0, y)]),
          _stride(grid.ColumnStride()), _open(grid._open.Row(y).data()), _filled(grid._filled.Row(y).data()),
          _filledAbove(grid._filled.Row(y + 1).data()), _openAbove(grid._open.Row(y + 1).data()),
          _words(static_cast<int>(grid._open.Row(y).size())), _width(grid.Width())
    {
    }

    int Moves() const { return _moves; }

    /// The row first draws its scan direction, and then every empty cell draws twice, whether or not it can pull.
    XorshiftStream PullGranular(XorshiftStream draws, uint32_t diagonalsFirstBelow)
    {
        if (Xorshift::AsBool(draws.Draw()))
        {
            for (int word = 0; word < _words; ++word)
                draws = PullGranularWord<true>(word, draws, diagonalsFirstBelow);
        }
        else
        {
            for (int word = _words - 1; word >= 0; --word)
                draws = PullGranularWord<false>(word, draws, diagonalsFirstBelow);
        }
        return draws;
    }

    /// Scans from both sides toward the centre column, so that heaps drift to the middle.
    void PullSettled(int centre)
    {
        for (int word = 0; word < _words; ++word)
            PullSettledWord<true>(word, ColumnsBelow(centre, word));
        for (int word = _words - 1; word >= 0; --word)
            PullSettledWord<false>(word, ~ColumnsBelow(centre, word));
    }

    void PullStraight()
    {
        for (int word = 0; word < _words; ++word)
        {
            for (uint64_t cells = EmptyCells(word) & _filledAbove[word]; cells != 0;)
            {
                const int x = word * WordBits + TakeNextBit<true>(cells);
                if ((_routes[x * _stride] & FromAbove) != 0)
                    Move(x, x);
            }
        }
    }

    static constexpr int DrawsPerCell = 2;

private:
    static constexpr unsigned AllSources = FromLeft | FromAbove | FromRight;

    /// The grains above a word's cells that may move, as a window whose bit b + 1 is column b of the word; it holds the
    /// three sources of the cells below WindowColumns. Open when every cell of the row above in the word's columns, and
    /// the column left of the word, is open: then no corner closes a diagonal.
    struct AboveBits
    {
        static constexpr int WindowColumns = WordBits - 2;

        uint64_t window;
        bool open;
    };

    AboveBits MovableAbove(int word) const
    {
        const uint64_t* const openAbove = _openAbove;
        const uint64_t previousOpen = word > 0 ? openAbove[word - 1] >> (WordBits - 1) : 1;
        const uint64_t previous = word > 0 ? _filledAbove[word - 1] >> (WordBits - 1) : 0;
        const bool open = openAbove[word] == ColumnsBelow(_width, word) && previousOpen != 0;
        return {(_filledAbove[word] << 1 | previous) & (openAbove[word] << 1 | previousOpen), open};
    }

    uint64_t EmptyCells(int word) const { return _open[word] & ~_filled[word]; }

    uint64_t CellsUnderGrains(int word) const
    {
        const uint64_t above = _filledAbove[word];
        const uint64_t fromPrevious = word > 0 ? _filledAbove[word - 1] >> (WordBits - 1) : 0;
        const uint64_t fromNext = word + 1 < _words ? _filledAbove[word + 1] << (WordBits - 1) : 0;
        return above | above << 1 | above >> 1 | fromPrevious | fromNext;
    }

    /// The grains left of, above and right of a cell, as a source set. The cell above is the next in its column.
    static unsigned SourcesAbove(const Grain* cell, ptrdiff_t stride)
    {
        return FromLeft * cell[1 - stride].IsPresent() + FromAbove * cell[1].IsPresent() +
               FromRight * cell[1 + stride].IsPresent();
    }

    unsigned SourcesOf(int x) const { return SourcesAbove(&_cells[x * _stride], _stride) & _routes[x * _stride]; }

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
        Grain& source = _cells[fromX * _stride + 1];
        _cells[toX * _stride] = source;
        source = {};
        _filled[to / WordBits] |= uint64_t{1} << (to % WordBits);
        _filledAbove[from / WordBits] &= ~(uint64_t{1} << (from % WordBits));
        ++_moves;
    }

    /// Only the cells under a grain can pull; the draws of the empty cells between them are skipped.
    ///
    /// Most pulling cells lie under an open row, and read the grains above them from a window of bits that the pulls
    /// keep up to date; the bits that they cleared go back to the row when the word ends. The cells that the window
    /// does not cover read the grains themselves, and clear what they take in the row at once.
    template <bool Rightward>
    XorshiftStream PullGranularWord(int word, XorshiftStream draws, uint32_t diagonalsFirstBelow)
    {
        const uint64_t empty = EmptyCells(word);
        uint64_t pullers = empty & CellsUnderGrains(word);
        if (pullers == 0)
        {
            draws.Skip(DrawsPerCell * std::popcount(empty));
            return draws;
        }

        // Copied out of the row so that they stay in registers: a grain is stored as bytes, and a byte store could
        // alias any member.
        const ptrdiff_t stride = _stride;
        Grain* const cells = _cells + word * WordBits * stride;
        const uint8_t* const routes = _routes + word * WordBits * stride;
        uint64_t* const filledAbove = _filledAbove;
        const int firstColumn = word * WordBits;
        AboveBits above = MovableAbove(word);
        const uint64_t movableAbove = above.window;
        uint64_t unpassed = empty;
        uint64_t pulled = 0;
        int moves = 0;
        while (pullers != 0)
        {
            const int bit = TakeNextBit<Rightward>(pullers);
            if (const uint64_t passed = unpassed & BitsAfter<!Rightward>(bit); passed != 0) [[unlikely]]
            {
                draws.Skip(DrawsPerCell * std::popcount(passed));
                unpassed ^= passed;
            }
            unpassed ^= uint64_t{1} << bit;

            const int column = firstColumn + bit;
            Grain* const cell = cells + bit * stride;
            const bool fromBits = above.open && bit < AboveBits::WindowColumns;
            const unsigned sources = fromBits ? static_cast<unsigned>(above.window >> bit) & AllSources
                                              : SourcesAbove(cell, stride) & routes[bit * stride];
            if (sources == 0) [[unlikely]]
            {
                draws.Skip(DrawsPerCell);
                continue;
            }
            const uint64_t pair = draws.DrawPair();
            const bool rightFirst = Xorshift::AsBool(static_cast<uint32_t>(pair));
            const bool diagonalsFirst = (pair >> (32 + FloatDrawShift)) < diagonalsFirstBelow;
            const int offset = SourceChoices[rightFirst][diagonalsFirst][sources];
            Grain& source = cell[offset * stride + 1];
            *cell = source;
            source = {};
            const int windowBit = bit + 1 + offset;
            if (fromBits) [[likely]]
            {
                above.window &= ~(uint64_t{1} << windowBit);
            }
            else
            {
                const auto from = static_cast<unsigned>(column + offset);
                filledAbove[from / WordBits] &= ~(uint64_t{1} << (from % WordBits));
                if (windowBit < WordBits)
                    above.window &= ~(uint64_t{1} << windowBit);
            }
            pulled |= uint64_t{1} << bit;
            ++moves;
        }
        draws.Skip(DrawsPerCell * std::popcount(unpassed));
        const uint64_t taken = movableAbove & ~above.window;
        filledAbove[word] &= ~(taken >> 1);
        if ((taken & 1) != 0)
            filledAbove[word - 1] &= ~(uint64_t{1} << (WordBits - 1));
        _filled[word] |= pulled;
        _moves += moves;
        return draws;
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

    /// The row's first cell; a column's cells follow one another.
    Grain* _cells;
    const uint8_t* _routes;
    ptrdiff_t _stride;
    const uint64_t* _open;
    uint64_t* _filled;
    uint64_t* _filledAbove;
    const uint64_t* _openAbove;
    int _words;
    int _width;
    int _moves = 0;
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

bool DiruGrid::CanRowPull(int y) const
{
    return _emptyInRow[y] > 0 && _grainsInRow[y + 1] > 0;
}

void DiruGrid::CountRowMoves(int y, int moves)
{
    _emptyInRow[y] -= moves;
    _grainsInRow[y] += moves;
    _emptyInRow[y + 1] += moves;
    _grainsInRow[y + 1] -= moves;
}

int DiruGrid::StepGranular()
{
    XorshiftStream random(_randomState);
    const uint32_t diagonalsFirstBelow = FloatDrawsBelow(_sideStealChance);
    int moves = 0;
    for (int y = 0; y + 1 < Height(); ++y)
    {
        if (!CanRowPull(y))
        {
            random.Skip(_columnOnlyFlow ? 1 : 1 + RowPull::DrawsPerCell * _emptyInRow[y]);
            continue;
        }
        RowPull row(*this, y);
        if (_columnOnlyFlow)
        {
            random.Skip(1); // The row's scan direction, which a straight fall does not depend on.
            row.PullStraight();
        }
        else
        {
            random = row.PullGranular(random, diagonalsFirstBelow);
        }
        CountRowMoves(y, row.Moves());
        moves += row.Moves();
    }
    _randomState = random.State();
    return moves;
}

int DiruGrid::StepOrdered()
{
    int moves = 0;
    for (int y = 0; y + 1 < Height(); ++y)
    {
        if (!CanRowPull(y))
            continue;
        RowPull row(*this, y);
        if (_columnOnlyFlow)
            row.PullStraight();
        else
            row.PullSettled(Width() / 2);
        CountRowMoves(y, row.Moves());
        moves += row.Moves();
    }
    return moves;
}

void DiruGrid::RebuildRoutes()
{
    for (int y = std::max(_staleRoutesFrom, 0); y <= std::min(_staleRoutesTo, Height() - 2); ++y)
    {
        for (int x = 0; x < Width(); ++x)
        {
            const bool above = IsOpen(x, y + 1);
            // A grain cannot squeeze between two closed corners.
            const bool left = IsOpen(x - 1, y + 1) && (above || IsOpen(x - 1, y));
            const bool right = IsOpen(x + 1, y + 1) && (above || IsOpen(x + 1, y));
            _routes[IndexOf(x, y)] = static_cast<uint8_t>(FromLeft * left + FromAbove * above + FromRight * right);
        }
    }
    _staleRoutesFrom = Height();
    _staleRoutesTo = -1;
}

} // namespace Pourwell::Core
