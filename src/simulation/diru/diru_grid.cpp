/*
 * Stores coloured grains in a grid of open, blocked and filled cells, and spawns, counts and
 * collects them; row 0 is the bottom. The filled bits, the grain codes, the row counts and the
 * colour totals describe the same grains, so a change must reach all of them: TrySpawn and
 * TryRemove do this for one cell, CollectFromBottom for a word of cells at a time. Searches pick
 * candidates from the filled bits and then compare codes. Changes to the contents pass through the
 * mark methods, which unsettle the grid and raise the counters that ColumnChangeCounts hands out.
 */
#include "simulation/diru/diru_grid.h"

#include "base/format.h"
#include "base/numbers.h"
#include "simulation/board/facing.h"
#include "simulation/diru/outward_scan.h"
#include "simulation/diru/xorshift.h"

#include <bit>

namespace Pourwell::Core
{
namespace
{
/// Room for every colour, so that a new one arriving during play allocates nothing.
constexpr size_t ReservedColors = 64;

GrainMask FitMask(int width, int height, const std::optional<GrainMask>& mask)
{
    if (mask && (mask->Width() != width || mask->Height() != height))
        throw ArgumentError("The open mask must have the size of the grid.");
    if (mask)
        return *mask;
    GrainMask open(width, height);
    open.SetRect(0, 0, width, height);
    return open;
}

constexpr int WordBits = GrainMask::WordBits;

/// The bits of a row's word, whose first bit is column wordX, that lie from column firstX to lastX.
uint64_t BitsWithin(uint64_t bits, int wordX, int firstX, int lastX)
{
    // The range must overlap the word, which keeps both shifts below 64, from where on a shift is
    // undefined. For the word of columns 64 to 127 and a range of 70 to 130, this test clears the
    // lowest 6 bits and the next clears none.
    if (firstX > wordX)
        bits &= ~uint64_t{0} << (firstX - wordX);
    if (lastX < wordX + WordBits - 1)
        bits &= ~uint64_t{0} >> (wordX + WordBits - 1 - lastX);
    return bits;
}

} // namespace

uint8_t DiruGrid::Grain::CodeOf(ColorType color)
{
    // Summed in 64 bits and checked before it is narrowed, so that a colour out of range gives 0,
    // which spawns reject, and does not wrap into another colour's code.
    const int64_t code = static_cast<int64_t>(color) + CodeOffset;
    return code > 0 && code < CodeCount ? static_cast<uint8_t>(code) : 0;
}

// A row of grains is two entries longer than the grid is wide, one spare at each end, so column x
// lies at entry x + 1 of its row.
DiruGrid::DiruGrid(int width, int height, const std::optional<GrainMask>& openMask, bool granularFlow, int seed,
                   bool columnOnlyFlow)
    : _staticOpen(FitMask(width, height, openMask)), _blocked(width, height), _open(_staticOpen),
      _filled(width, height), _rowStride(Width() + 2),
      _grains(static_cast<size_t>(Height()) * static_cast<size_t>(_rowStride)), _routes(_grains.size()),
      _columnChanges(static_cast<size_t>(Width())), _stepMovedColumns(_open.Row(0).size()), _granularFlow(granularFlow),
      _columnOnlyFlow(columnOnlyFlow),
      _isStaticOpenThroughout(!openMask || _staticOpen == FitMask(width, height, std::nullopt)),
      _randomState(Xorshift::StateFromSeed(seed))
{
    _colorOrder.reserve(ReservedColors);
    if (!_granularFlow && !_columnOnlyFlow)
    {
        // A container's interior is filled while the board plays: its fills find their room made with the grid.
        _fillColumns.reserve(_open.Row(0).size());
    }
    CountRows();
    // Made while the board is built rather than in its first step.
    _staleRoutesTo = Height() - 1;
    RebuildRoutes();
    if (_granularFlow)
        XorshiftJumper::Shared();
}

// Widens the span of rows whose routes are stale to take in y - 1 and y. Changes at rows 5 and 9
// make it cover 4 to 9, the rows between included.
void DiruGrid::RoutesChangedAt(int y)
{
    _staleRoutesFrom = std::min(_staleRoutesFrom, y - 1);
    _staleRoutesTo = std::max(_staleRoutesTo, y);
}

// Recounts from the masks what the other methods then keep up by single steps: empty cells are
// open and unfilled, while grains count even where their cell is blocked.
void DiruGrid::CountRows()
{
    _emptyInRow.assign(static_cast<size_t>(Height()), 0);
    _grainsInRow.assign(static_cast<size_t>(Height()), 0);
    for (int y = 0; y < Height(); ++y)
    {
        for (size_t word = 0; word < _open.Row(y).size(); ++word)
        {
            _emptyInRow[y] += std::popcount(_open.Row(y)[word] & ~_filled.Row(y)[word]);
            _grainsInRow[y] += std::popcount(_filled.Row(y)[word]);
        }
    }
}

bool DiruGrid::HasRoom() const
{
    const auto isFull = [](uint64_t open, uint64_t filled) { return (open & ~filled) == 0; };
    for (int y = 0; y < Height(); ++y)
    {
        if (!std::ranges::equal(_open.Row(y), _filled.Row(y), isFull))
            return true;
    }
    return false;
}

// Blocking a cell leaves a grain in it where it is. A second call for the same cell returns early,
// so the blocked count is one of cells, not of calls.
void DiruGrid::SetBlocked(int x, int y)
{
    if (!InBounds(x, y) || IsBlocked(x, y))
        return;
    // Tested before the cell is closed below, as only an open, unfilled cell was counted as empty.
    if (IsOpen(x, y) && !_filled.Get(x, y))
        --_emptyInRow[y];
    _blocked.Set(x, y);
    _open.Set(x, y, false);
    ++_blockedCount;
    RoutesChangedAt(y);
    ++_columnChanges[x];
    _isSettled = false;
}

void DiruGrid::ClearBlocked(std::span<const CellPos> cells)
{
    if (cells.empty())
        return;
    for (const auto [x, y] : cells)
    {
        if (!IsBlocked(x, y))
            continue;
        _blocked.Set(x, y, false);
        // A cell that the static mask closes stays closed when its block goes.
        _open.Set(x, y, IsStaticOpen(x, y));
        if (IsOpen(x, y) && !_filled.Get(x, y))
            ++_emptyInRow[y];
        // Right even if the cell is closed or filled: a bound that is too wide only costs a later
        // search some steps.
        Freed(x, y);
        --_blockedCount;
        RoutesChangedAt(y);
    }
    MarkChanged();
}

bool DiruGrid::TrySpawn(int x, int y, ColorType color, int8_t shade)
{
    if (!IsOpen(x, y) || _filled.Get(x, y))
        return false;
    const uint8_t code = Grain::CodeOf(color);
    if (code == 0)
        throw RangeError(Format("Diru cannot have the color {0}.", color));

    _grains[IndexOf(x, y)] = {code, shade};
    _filled.Set(x, y);
    --_emptyInRow[y];
    ++_grainsInRow[y];
    ++_count;
    if (_countByCode[code]++ == 0 && std::ranges::find(_colorOrder, color) == _colorOrder.end())
        _colorOrder.push_back(color);
    MarkChangedAt(x);
    return true;
}

// The two bounds enclose the free cells of a column, though the cells at the bounds may be taken.
// A search moves its bound over cells that are not free and leaves it at the one it takes: with
// rows 0 to 2 filled, a spawn from below lands in row 3, and the next starts at 3 and moves on to
// 4. In a full column the bounds cross, and later calls fail at once until Freed widens them.
bool DiruGrid::TrySpawnInColumn(int x, bool fromTop, ColorType color, int8_t shade)
{
    if (x < 0 || x >= Width())
        return false;
    if (_freeBoundsAreStale)
    {
        _freeFromBelow.assign(static_cast<size_t>(Width()), 0);
        _freeFromAbove.assign(static_cast<size_t>(Width()), Height() - 1);
        _freeBoundsAreStale = false;
    }
    const auto word = static_cast<size_t>(x / GrainMask::WordBits);
    const uint64_t bit = uint64_t{1} << (x % GrainMask::WordBits);
    const auto isFree = [&](int y) { return (_open.Row(y)[word] & ~_filled.Row(y)[word] & bit) != 0; };
    int& below = _freeFromBelow[x];
    int& above = _freeFromAbove[x];
    // The bounds are compared first, since a crossed bound may lie outside the grid and must not
    // be read.
    while (below <= above && !isFree(fromTop ? above : below))
    {
        if (fromTop)
            --above;
        else
            ++below;
    }
    return below <= above && TrySpawn(x, fromTop ? above : below, color, shade);
}

void DiruGrid::Freed(int x, int y)
{
    // Stale bounds are reset to the whole column before their next use, so there is nothing to
    // widen.
    if (_freeBoundsAreStale)
        return;
    _freeFromBelow[x] = std::min(_freeFromBelow[x], y);
    _freeFromAbove[x] = std::max(_freeFromAbove[x], y);
}

bool DiruGrid::TrySpawnNear(int column, ColorType color, int8_t shade)
{
    const auto spawnInColumn = [&](int x) {
        for (int y = 0; y < Height(); ++y)
        {
            if (TrySpawn(x, y, color, shade))
                return true;
        }
        return false;
    };
    // Asking for room first spares a full grid the try of each cell.
    return HasRoom() && ScanOutward(column, 0, Width() - 1, spawnInColumn);
}

bool DiruGrid::TryRemove(int x, int y)
{
    if (!_filled.Get(x, y))
        return false;
    Grain& grain = _grains[IndexOf(x, y)];
    // Done before the grain is wiped, as its code names the total to lower.
    --_countByCode[grain.code];
    --_count;
    grain = {};
    _filled.Set(x, y, false);
    --_grainsInRow[y];
    // A grain taken from a blocked cell leaves no room behind.
    if (IsOpen(x, y))
        ++_emptyInRow[y];
    Freed(x, y);
    MarkChangedAt(x);
    return true;
}

void DiruGrid::Clear()
{
    std::ranges::fill(_grains, Grain{});
    _filled.Clear();
    _countByCode.fill(0);
    _colorOrder.clear();
    _count = 0;
    _lastStepMoveCount = 0;
    // Resets the bounds on next use, in place of a call to Freed for each cell. Blocked cells stay
    // blocked.
    _freeBoundsAreStale = true;
    CountRows();
    MarkChanged();
}

int DiruGrid::CountOf(ColorType color) const
{
    return _countByCode[Grain::CodeOf(color)];
}

std::vector<ColorType> DiruGrid::PresentColors() const
{
    // Colours stand in the order in which they first arrived. One whose grains have all gone is
    // left out here but keeps its place for when it returns.
    std::vector<ColorType> colors = _colorOrder;
    std::erase_if(colors, [this](ColorType color) { return CountOf(color) == 0; });
    return colors;
}

// Takes grains line by line from the side that the facing names, and within a line outwards from
// the preferred position. The wanted number is capped by the colour's total, so the scan stops
// once the last such grain is gone.
int DiruGrid::Collect(ColorType color, int minX, int maxX, int minY, int maxY, int maxRemoves,
                      std::vector<CellPos>* samples, int sampleStride, FrameFacing facing, int preferredAlongGrain)
{
    const int wanted = color == ColorType::None ? 0 : std::min(maxRemoves, CountOf(color));
    const CellPos min{Clamp(minX, 0, Width() - 1), Clamp(minY, 0, Height() - 1)};
    const CellPos max{Clamp(maxX, 0, Width() - 1), Clamp(maxY, 0, Height() - 1)};
    if (wanted <= 0 || min.x > max.x || min.y > max.y)
        return 0;

    const int firstAlong = Facing::AlongOf(facing, min);
    const int lastAlong = Facing::AlongOf(facing, max);
    const int firstLine = Facing::LineOf(facing, min);
    const int lastLine = Facing::LineOf(facing, max);
    // A preference outside the range, such as the -1 of the shorter overload, starts the scan at
    // the first position.
    const bool hasPreference = preferredAlongGrain >= firstAlong && preferredAlongGrain <= lastAlong;
    const int start = hasPreference ? preferredAlongGrain : firstAlong;
    const uint8_t code = Grain::CodeOf(color);

    int removed = 0;
    for (int depth = 0; depth <= lastLine - firstLine && removed < wanted; ++depth)
    {
        const int line = Facing::IsHighSide(facing) ? lastLine - depth : firstLine + depth;
        // A row's grains are found from the bits of its filled cells; a column's are read in turn.
        if (Facing::IsHorizontal(facing))
        {
            CollectFromRow(code, line, firstAlong, lastAlong, start, wanted, removed, samples, sampleStride);
            continue;
        }
        ScanOutward(start, firstAlong, lastAlong, [&](int along) {
            const CellPos cell = Facing::CellAt(facing, along, line);
            if (_grains[IndexOf(cell.x, cell.y)].code != code)
                return false;
            TryRemove(cell.x, cell.y);
            ++removed;
            // A stride of 3 records the third, sixth and ninth grain removed; a stride below 1
            // counts as 1, which also avoids a division by zero.
            if (samples && removed % std::max(sampleStride, 1) == 0)
                samples->push_back(cell);
            return removed == wanted;
        });
    }
    return removed;
}

void DiruGrid::CollectFromRow(uint8_t code, int y, int firstX, int lastX, int start, int wanted, int& removed,
                              std::vector<CellPos>* samples, int sampleStride)
{
    if (_grainsInRow[y] == 0)
        return;
    // The grains in the order in which a scan spreading from start meets them: nearest first, the left side before
    // the right at the same distance. Each side is read only as far as its next grain of the code, and a grain taken
    // on one side leaves the other side's cells as they were.
    int left = HighestGrainOfCodeAtOrBelow(code, y, firstX, start);
    int right = LowestGrainOfCodeAtOrAbove(code, y, start + 1, lastX);
    while (removed < wanted && (left >= 0 || right >= 0))
    {
        // A side that has run out holds -1. With start 10 and grains at 8, 12 and 13, the tie at
        // distance 2 goes to 8, and then 12 and 13 follow.
        const bool takesLeft = right < 0 || (left >= 0 && start - left <= right - start);
        const int x = takesLeft ? left : right;
        TryRemove(x, y);
        ++removed;
        if (samples && removed % std::max(sampleStride, 1) == 0)
            samples->push_back({x, y});
        if (takesLeft)
            left = HighestGrainOfCodeAtOrBelow(code, y, firstX, x - 1);
        else
            right = LowestGrainOfCodeAtOrAbove(code, y, x + 1, lastX);
    }
}

int DiruGrid::HighestGrainOfCodeAtOrBelow(uint8_t code, int y, int firstX, int x) const
{
    if (x < firstX)
        return -1;
    const std::span<const uint64_t> filledRow = _filled.Row(y);
    for (int word = x / WordBits; word >= firstX / WordBits; --word)
    {
        const int wordX = word * WordBits;
        const Grain* const rowStart = &_grains[IndexOf(wordX, y)];
        for (uint64_t grains = BitsWithin(filledRow[static_cast<size_t>(word)], wordX, firstX, x); grains != 0;)
        {
            // With bits 3 and 9 set there are 54 leading zeros, so this gives 9, the rightmost
            // candidate; clearing it below exposes 3.
            const int bit = WordBits - 1 - std::countl_zero(grains);
            if (rowStart[bit].code == code)
                return wordX + bit;
            grains &= ~(uint64_t{1} << bit);
        }
    }
    return -1;
}

int DiruGrid::LowestGrainOfCodeAtOrAbove(uint8_t code, int y, int x, int lastX) const
{
    // CollectFromRow passes start + 1, which is past the range when start is its last column; the
    // word read below could then lie beyond the row.
    if (x > lastX)
        return -1;
    const std::span<const uint64_t> filledRow = _filled.Row(y);
    for (int word = x / WordBits; word <= lastX / WordBits; ++word)
    {
        const int wordX = word * WordBits;
        const Grain* const rowStart = &_grains[IndexOf(wordX, y)];
        for (uint64_t grains = BitsWithin(filledRow[static_cast<size_t>(word)], wordX, x, lastX); grains != 0;
             grains &= grains - 1)
        {
            const int bit = std::countr_zero(grains);
            if (rowStart[bit].code == code)
                return wordX + bit;
        }
    }
    return -1;
}

int DiruGrid::Collect(ColorType color, int minX, int maxX, int maxY, int maxRemoves, std::vector<CellPos>* samples,
                      int sampleStride, FrameFacing facing)
{
    return Collect(color, minX, maxX, 0, maxY, maxRemoves, samples, sampleStride, facing, -1);
}

// Counts filled cells too, but not blocked ones. The columns must lie within the grid, as they are
// not clamped here.
int DiruGrid::OpenCellsInRow(int y, int minX, int maxX) const
{
    if (minX > maxX)
        return 0;
    const std::span<const uint64_t> row = _open.Row(y);
    int count = 0;
    for (int word = minX / WordBits; word <= maxX / WordBits; ++word)
    {
        count += std::popcount(BitsWithin(row[static_cast<size_t>(word)], word * WordBits, minX, maxX));
    }
    return count;
}

// Takes from the lowest row up and from left to right, and appends each cell taken to the samples.
// It does the work of TryRemove in bulk: masks, row counts and column changes once a word, colour
// totals once at the end.
int DiruGrid::CollectFromBottom(ColorType color, int maxRemoves, std::vector<CellPos>& samples)
{
    const int wanted = color == ColorType::None ? 0 : std::min(maxRemoves, CountOf(color));
    if (wanted <= 0)
        return 0;
    const uint8_t code = Grain::CodeOf(color);
    // Written through a plain pointer, where a grain's store of a byte would otherwise make the list's end be read
    // again for each grain.
    const size_t firstSample = samples.size();
    // Room for the most that can be taken, cut back after the loop. The list must not grow in
    // between, or the pointer into it would dangle.
    samples.resize(firstSample + static_cast<size_t>(wanted));
    CellPos* const taken = samples.data() + firstSample;
    int removed = 0;
    for (int y = 0; y < Height() && removed < wanted; ++y)
    {
        const std::span<uint64_t> filledRow = _filled.Row(y);
        const std::span<const uint64_t> openRow = _open.Row(y);
        for (size_t word = 0; word < filledRow.size() && removed < wanted; ++word)
        {
            const int firstX = static_cast<int>(word) * GrainMask::WordBits;
            const int before = removed;
            const uint64_t takenBits = TakeFromWord(code, firstX, y, filledRow[word], wanted, taken, removed);
            if (takenBits == 0)
                continue;
            filledRow[word] &= ~takenBits;
            MarkColumnsChanged(static_cast<int>(word), takenBits);
            _grainsInRow[y] -= removed - before;
            // Cells under a block are left out, as in TryRemove.
            _emptyInRow[y] += std::popcount(takenBits & openRow[word]);
            for (uint64_t freed = takenBits; freed != 0 && !_freeBoundsAreStale; freed &= freed - 1)
                Freed(firstX + std::countr_zero(freed), y);
        }
    }
    samples.resize(firstSample + static_cast<size_t>(removed));
    _countByCode[code] -= removed;
    _count -= removed;
    return removed;
}

// Wipes the matching grains of one word and lists their cells, but leaves the filled mask and the
// counts as they were: the caller must apply the returned bits to them.
uint64_t DiruGrid::TakeFromWord(uint8_t code, int firstX, int y, uint64_t grains, int wanted, CellPos* taken,
                                int& removed)
{
    Grain* const rowStart = &_grains[IndexOf(firstX, y)];
    int count = removed;
    uint64_t takenBits = 0;
    for (; grains != 0 && count < wanted; grains &= grains - 1)
    {
        const int bit = std::countr_zero(grains);
        Grain& grain = rowStart[bit];
        if (grain.code != code)
            continue;
        grain = {};
        takenBits |= uint64_t{1} << bit;
        taken[count++] = {firstX + bit, y};
    }
    removed = count;
    return takenBits;
}

void DiruGrid::MarkContentsChanged()
{
    _needRedraw = true;
    _isSettled = false;
}

void DiruGrid::MarkChangedAt(int x)
{
    MarkContentsChanged();
    ++_columnChanges[x];
}

void DiruGrid::MarkChanged()
{
    MarkContentsChanged();
    for (uint32_t& changes : _columnChanges)
        ++changes;
}

void DiruGrid::MarkColumnsChanged(int word, uint64_t columns)
{
    // An empty set must not unsettle the grid or ask for a redraw.
    if (columns == 0)
        return;
    MarkContentsChanged();
    for (; columns != 0; columns &= columns - 1)
        ++_columnChanges[word * WordBits + std::countr_zero(columns)];
}

std::span<const uint32_t> DiruGrid::ColumnChangeCounts() const
{
    // Moves made by steps are noted as bits and turned into counts only here, so that reading the
    // counts also updates them.
    CountStepMoves();
    return _columnChanges;
}

void DiruGrid::CountStepMoves() const
{
    // A grain comes from the column it lands in or from one beside it.
    const int words = std::ssize(_stepMovedColumns);
    for (int word = 0; word < words; ++word)
    {
        const uint64_t landed = _stepMovedColumns[word];
        // Carries a neighbour across the edge of a word: a grain landing in column 63 also marks
        // column 64, the first bit of the next word, and one landing in 64 marks 63.
        const uint64_t fromPrevious = word > 0 ? _stepMovedColumns[word - 1] >> (WordBits - 1) : 0;
        const uint64_t fromNext = word + 1 < words ? _stepMovedColumns[word + 1] << (WordBits - 1) : 0;
        const uint64_t changed = landed | landed << 1 | landed >> 1 | fromPrevious | fromNext;
        // Cuts off the neighbour beyond the last column, which has no counter: at width 10, a
        // landing in column 9 also sets bit 10.
        for (uint64_t bits = BitsWithin(changed, word * WordBits, 0, Width() - 1); bits != 0; bits &= bits - 1)
            ++_columnChanges[word * WordBits + std::countr_zero(bits)];
    }
    // Cleared only after the loop, since each word reads the ones beside it, and cleared at all so
    // that the next read does not count these moves again.
    std::ranges::fill(_stepMovedColumns, 0);
}
} // namespace Pourwell::Core
