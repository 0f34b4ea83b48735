// One step of the falling-diru automaton.
//
// The rule is simple: rows are visited from the bottom, and every empty open cell pulls one grain from the row above.
// A grain lands in a row whose own pull is over, so it cannot move twice. What makes this fast is that only empty
// cells with a grain above or diagonally above can pull at all. Bit rows find them, and the random draws that every
// other empty cell would have made are jumped over, so a board replays exactly as if each cell had been visited.
#include "simulation/diru/diru_grid.h"
#include "simulation/diru/xorshift.h"

#include <bit>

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

    uint32_t Draw()
    {
        Skip(1);
        return State();
    }

    /// The draw right after a Draw.
    uint32_t DrawAgain()
    {
        _state = Xorshift::Next(_state);
        return _state;
    }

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

    void PullGranular(LazyRandom& random, float sideStealChance)
    {
        if (!CanAnyCellPull())
        {
            random.Skip(1);
            for (int word = 0; word < _words; ++word)
                random.Skip(DrawsPerCell * std::popcount(EmptyCells(word)));
        }
        else if (Xorshift::AsBool(random.Draw()))
        {
            for (int word = 0; word < _words; ++word)
                PullGranularWord<true>(word, random, sideStealChance);
        }
        else
        {
            for (int word = _words - 1; word >= 0; --word)
                PullGranularWord<false>(word, random, sideStealChance);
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

private:
    static constexpr int DrawsPerCell = 2;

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

    template <bool Rightward>
    void PullGranularWord(int word, LazyRandom& random, float sideStealChance)
    {
        const uint64_t empty = EmptyCells(word);
        uint64_t pullers = empty & CellsUnderGrains(word);
        uint64_t idle = empty & ~pullers;
        while (pullers != 0)
        {
            const int bit = TakeNextBit<Rightward>(pullers);
            if (const uint64_t passed = idle & ~BitsAfter<Rightward>(bit); passed != 0)
            {
                random.Skip(DrawsPerCell * std::popcount(passed));
                idle ^= passed;
            }
            const bool rightFirst = Xorshift::AsBool(random.Draw());
            const bool diagonalsFirst = Xorshift::AsFloat(random.DrawAgain()) < sideStealChance;
            const int x = word * WordBits + bit;
            if (const unsigned sources = SourcesOf(x); sources != 0)
                Move(x + SourceChoices[rightFirst][diagonalsFirst][sources], x);
        }
        random.Skip(DrawsPerCell * std::popcount(idle));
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
    if (!_granularFlow && (_count == 0 || _isSettled))
    {
        _isSettled = true;
        return false;
    }

    if (_routesAreStale)
        RebuildRoutes();
    _lastStepMoveCount = _granularFlow ? StepGranular() : StepOrdered();

    const bool moved = _lastStepMoveCount > 0;
    _needRedraw = _needRedraw || moved;
    _isSettled = !moved;
    return moved;
}

int DiruGrid::StepGranular()
{
    LazyRandom random(_randomState);
    const float sideStealChance = _sideStealChance;
    int moves = 0;
    for (int y = 0; y + 1 < Height(); ++y)
    {
        RowPull row(*this, y);
        if (_columnOnlyFlow)
        {
            random.Skip(1); // The row's scan direction, which a straight fall does not depend on.
            row.PullStraight();
        }
        else
        {
            row.PullGranular(random, sideStealChance);
        }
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
        RowPull row(*this, y);
        if (_columnOnlyFlow)
            row.PullStraight();
        else
            row.PullSettled(Width() / 2);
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
