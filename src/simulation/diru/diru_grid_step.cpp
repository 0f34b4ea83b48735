// One step of the falling-diru automaton.
//
// The rule is simple: rows are visited from the bottom, and every empty open cell pulls one grain from the row above.
// A grain lands in a row whose own pull is over, so it cannot move twice. What makes this fast is that only empty
// cells with a grain above or diagonally above can pull at all. Bit rows find them, and the random draws that every
// other empty cell would have made are jumped over, so a board replays exactly as if each cell had been visited.
//
// Every empty cell draws twice, so a cell's draws follow from the row's first state and the cell's place among the
// row's empty cells: a pulling cell reads its draws from a table instead of waiting for the cells before it.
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

/// A generator that can owe draws and only catches up when a value is needed.
class LazyRandom
{
public:
    explicit LazyRandom(uint32_t state) : _jumper(&XorshiftJumper::Shared()), _state(state) {}

    void Skip(int draws) { _owed += static_cast<uint32_t>(draws); }

    uint32_t State()
    {
        _state = _jumper->Advance(_state, _owed);
        _owed = 0;
        return _state;
    }

private:
    const XorshiftJumper* _jumper;
    uint32_t _state;
    uint32_t _owed = 0;
};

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

/// The two draws of each empty cell of one row, taken in scan order. Kept by value, so that it lives in registers.
class CellDraws
{
public:
    struct Pair
    {
        bool rightFirst;
        bool diagonalsFirst;
    };

    /// The first anchor is the first draw of the first empty cell.
    CellDraws(uint32_t firstAnchor, uint32_t diagonalsFirstBelow)
        : _table(&XorshiftPairTable::Shared()), _anchor(firstAnchor), _diagonalsFirstBelow(diagonalsFirstBelow)
    {
    }

    /// Passes over empty cells that do not read their draws.
    void Skip(int cells) { _place += static_cast<unsigned>(cells); }

    /// The draws of the next empty cell.
    Pair Next()
    {
        const unsigned place = _place++;
        if (const unsigned group = place / XorshiftPairTable::CellsPerAnchor; group != _group)
        {
            _anchor = AnchorAfter(*_table, _anchor, group - _group);
            _group = group;
        }
        const uint64_t draws = _table->Pair(_anchor, static_cast<int>(place % XorshiftPairTable::CellsPerAnchor));
        return {Xorshift::AsBool(static_cast<uint32_t>(draws)), (draws >> FloatBitsShift) < _diagonalsFirstBelow};
    }

private:
    static constexpr uint32_t DrawsPerGroup = 2 * XorshiftPairTable::CellsPerAnchor;
    /// Beyond this many groups a jump is cheaper than a walk from anchor to anchor.
    static constexpr unsigned FarGroups = 3;
    /// The upper 24 bits of the second draw.
    static constexpr int FloatBitsShift = 32 + 8;

    [[gnu::noinline]] static uint32_t AnchorAfter(const XorshiftPairTable& table, uint32_t anchor, unsigned groups)
    {
        if (groups > FarGroups)
            return XorshiftJumper::Shared().Advance(anchor, DrawsPerGroup * groups);
        for (unsigned group = 0; group < groups; ++group)
            anchor = table.NextAnchor(anchor);
        return anchor;
    }

    const XorshiftPairTable* _table;
    uint32_t _anchor;
    unsigned _group = 0;
    unsigned _place = 0;
    uint32_t _diagonalsFirstBelow;
};

} // namespace

/// One row of the grid pulling grains from the row above it.
class DiruGrid::RowPull
{
public:
    RowPull(DiruGrid& grid, int y)
        : _grains(&grid._grains[grid.IndexOf(0, y)]), _grainsAbove(&grid._grains[grid.IndexOf(0, y + 1)]),
          _routes(&grid._routes[grid.IndexOf(0, y)]), _open(grid._open.Row(y).data()),
          _filled(grid._filled.Row(y).data()), _filledAbove(grid._filled.Row(y + 1).data()),
          _words(static_cast<int>(grid._open.Row(y).size()))
    {
    }

    int Moves() const { return _moves; }

    /// The row first draws its scan direction, and then every empty cell draws twice, whether or not it can pull.
    /// The caller skips those draws.
    void PullGranular(uint32_t rowState, uint32_t diagonalsFirstBelow)
    {
        const uint32_t direction = Xorshift::Next(rowState);
        CellDraws draws(Xorshift::Next(direction), diagonalsFirstBelow);
        if (Xorshift::AsBool(direction))
        {
            for (int word = 0; word < _words; ++word)
                PullGranularWord<true>(word, draws);
        }
        else
        {
            for (int word = _words - 1; word >= 0; --word)
                PullGranularWord<false>(word, draws);
        }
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
                if ((_routes[x] & FromAbove) != 0)
                    Move(x, x);
            }
        }
    }

    static constexpr int DrawsPerCell = 2;

private:
    /// The pointers and words that a row's pull reads and writes, copied out of the row so that the compiler keeps them
    /// in registers: a grain is stored as bytes, and a byte store could alias any member. The grains of the row above
    /// over one word's columns and the column on each side of them, bit 0 being the column left of the word. The caller
    /// holds it while the word pulls, and then stores it back.
    class AboveWindow
    {
    public:
        AboveWindow(const uint64_t* filledAbove, int word, int words) : _bits(static_cast<Bits>(filledAbove[word]) << 1)
        {
            if (word > 0)
                _bits |= filledAbove[word - 1] >> (WordBits - 1);
            if (word + 1 < words)
                _bits |= static_cast<Bits>(filledAbove[word + 1] & 1) << (WordBits + 1);
        }

        /// The grains left of, above and right of the cell, as a source set.
        unsigned Around(int bit) const
        {
            return static_cast<unsigned>(_bits >> bit) & (FromLeft | FromAbove | FromRight);
        }
        void Take(int bit, int offset) { _bits &= ~(Bits{1} << (bit + 1 + offset)); }

        void Store(uint64_t* filledAbove, int word, int words) const
        {
            filledAbove[word] = static_cast<uint64_t>(_bits >> 1);
            if (word > 0 && (_bits & 1) == 0)
                filledAbove[word - 1] &= ~(uint64_t{1} << (WordBits - 1));
            if (word + 1 < words && (_bits >> (WordBits + 1) & 1) == 0)
                filledAbove[word + 1] &= ~uint64_t{1};
        }

    private:
        using Bits = unsigned __int128;
        Bits _bits;
    };

    uint64_t EmptyCells(int word) const { return _open[word] & ~_filled[word]; }

    uint64_t CellsUnderGrains(int word) const
    {
        const uint64_t above = _filledAbove[word];
        const uint64_t fromPrevious = word > 0 ? _filledAbove[word - 1] >> (WordBits - 1) : 0;
        const uint64_t fromNext = word + 1 < _words ? _filledAbove[word + 1] << (WordBits - 1) : 0;
        return above | above << 1 | above >> 1 | fromPrevious | fromNext;
    }

    bool CanAnyCellPull() const
    {
        for (int word = 0; word < _words; ++word)
        {
            if ((EmptyCells(word) & CellsUnderGrains(word)) != 0)
                return true;
        }
        return false;
    }

    unsigned SourcesOf(int x) const
    {
        const unsigned grains = FromLeft * _grainsAbove[x - 1].IsPresent() + FromAbove * _grainsAbove[x].IsPresent() +
                                FromRight * _grainsAbove[x + 1].IsPresent();
        return grains & _routes[x];
    }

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
        _grains[to] = _grainsAbove[from];
        _grainsAbove[from] = {};
        _filled[to / WordBits] |= uint64_t{1} << (to % WordBits);
        _filledAbove[from / WordBits] &= ~(uint64_t{1} << (from % WordBits));
        ++_moves;
    }

    /// A cell with one source takes it whatever it draws, so only a choice between sources reads the draws.
    template <bool Rightward>
    void PullGranularWord(int word, CellDraws& rowDraws)
    {
        const uint64_t empty = EmptyCells(word);
        uint64_t pullers = empty & CellsUnderGrains(word);
        if (pullers == 0)
        {
            rowDraws.Skip(std::popcount(empty));
            return;
        }

        CellDraws draws = rowDraws;
        Grain* const grains = _grains + word * WordBits;
        Grain* const grainsAbove = _grainsAbove + word * WordBits;
        const uint8_t* const routes = _routes + word * WordBits;
        AboveWindow above(_filledAbove, word, _words);
        uint64_t filled = _filled[word];
        uint64_t unpassed = empty;
        int moves = 0;
        while (pullers != 0)
        {
            const int bit = TakeNextBit<Rightward>(pullers);
            const unsigned sources = above.Around(bit) & routes[bit];
            if (sources == 0)
                continue;
            if (const uint64_t passed = unpassed & BitsAfter<!Rightward>(bit); passed != 0)
            {
                draws.Skip(std::popcount(passed));
                unpassed ^= passed;
            }
            unpassed ^= uint64_t{1} << bit;
            int offset = SourceChoices[0][0][sources];
            if ((sources & (sources - 1)) != 0)
            {
                const CellDraws::Pair pair = draws.Next();
                offset = SourceChoices[pair.rightFirst][pair.diagonalsFirst][sources];
            }
            else
            {
                draws.Skip(1);
            }
            grains[bit] = grainsAbove[bit + offset];
            grainsAbove[bit + offset] = {};
            above.Take(bit, offset);
            filled |= uint64_t{1} << bit;
            ++moves;
        }
        if (unpassed != 0)
            draws.Skip(std::popcount(unpassed));
        rowDraws = draws;
        above.Store(_filledAbove, word, _words);
        _filled[word] = filled;
        _moves += moves;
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

    Grain* _grains;
    Grain* _grainsAbove;
    const uint8_t* _routes;
    const uint64_t* _open;
    uint64_t* _filled;
    uint64_t* _filledAbove;
    int _words;
    int _moves = 0;
};

bool DiruGrid::Step()
{
    _lastStepMoveCount = 0;
    if (_routesAreStale)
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
    LazyRandom random(_randomState);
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
            row.PullGranular(random.State(), diagonalsFirstBelow);
            random.Skip(1 + RowPull::DrawsPerCell * _emptyInRow[y]);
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
    for (int y = 0; y + 1 < Height(); ++y)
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
    _routesAreStale = false;
}

} // namespace Pourwell::Core
