#pragma once

#include "levels/model/cell_pos.h"
#include "levels/model/color_type.h"
#include "levels/model/game_config.h"
#include "simulation/diru/grain_mask.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Pourwell::Core
{
/// The content of one grain cell. An empty cell is all zero.
struct DiruCell
{
    bool IsDiru = false;
    ColorType Color{};
    /// Brightness variation for drawing, -6 to 6.
    int8_t Shade = 0;

    bool operator==(const DiruCell&) const = default;
};

/// The falling-diru automaton inside a frame (granular flow), a pipe (column-only flow) or a container (neither).
/// Row 0 is the bottom. A cell is closed, blocked by a breakable wall, or open; an open cell holds at most one grain.
class DiruGrid
{
public:
    /// A cell in two bytes, as the grid keeps it. Code 0 is an empty cell; every other code is a colour. Equal cells
    /// are equal grains.
    struct Grain
    {
        static constexpr int CodeOffset = 2;
        static constexpr int CodeCount = 256;

        uint8_t code = 0;
        int8_t shade = 0;

        /// 0 for a value too far outside the colours to have a code.
        static uint8_t CodeOf(ColorType color);
        bool IsPresent() const { return code != 0; }
        bool operator==(const Grain&) const = default;
        DiruCell ToCell() const
        {
            return IsPresent() ? DiruCell{true, static_cast<ColorType>(code - CodeOffset), shade} : DiruCell{};
        }
    };

    /// Without a mask every cell is open.
    DiruGrid(int width, int height, const std::optional<GrainMask>& openMask, bool granularFlow, int seed,
             bool columnOnlyFlow);

    int Width() const { return _open.Width(); }
    int Height() const { return _open.Height(); }
    bool GranularFlow() const { return _granularFlow; }
    bool ColumnOnlyFlow() const { return _columnOnlyFlow; }
    int Count() const { return _count; }
    /// The last step moved nothing, and nothing has changed since.
    bool IsSettled() const { return _isSettled; }
    int LastStepMoveCount() const { return _lastStepMoveCount; }
    uint32_t RandomState() const { return _randomState; }

    /// Raised by every change of contents and lowered by whoever draws the grid.
    bool NeedRedraw() const { return _needRedraw; }
    void SetNeedRedraw(bool needRedraw) { _needRedraw = needRedraw; }
    /// One counter a column, which moves on (wrapping) whenever a cell of the column may have changed: a reader that
    /// kept the counters it last saw need only look again at the columns whose counter differs.
    std::span<const uint32_t> ColumnChangeCounts() const;
    /// The chance that a granular pull tries the diagonals before the cell straight above.
    float SideStealChance() const { return _sideStealChance; }
    void SetSideStealChance(float chance) { _sideStealChance = chance; }

    bool InBounds(int x, int y) const { return _open.InBounds(x, y); }
    /// Empty outside the grid.
    DiruCell Get(int x, int y) const { return InBounds(x, y) ? _grains[IndexOf(x, y)].ToCell() : DiruCell{}; }
    /// The cells of row y, which must lie in the grid, from column 0 on: for readers of many cells at once.
    std::span<const Grain> RowCells(int y) const
    {
        return {_grains.data() + IndexOf(0, y), static_cast<size_t>(Width())};
    }
    bool IsOpen(int x, int y) const { return _open.Get(x, y); }
    /// The open cells of row y from column minX to maxX, a word of the row at a time; none when minX is past maxX.
    /// The row and both columns must otherwise lie in the grid.
    int OpenCellsInRow(int y, int minX, int maxX) const;
    bool IsStaticOpen(int x, int y) const { return _staticOpen.Get(x, y); }
    bool IsBlocked(int x, int y) const { return _blocked.Get(x, y); }
    bool HasBlocked() const { return _blockedCount > 0; }
    /// Whether any open cell is empty.
    bool HasRoom() const;

    /// A grain in the cell stays there, frozen.
    void SetBlocked(int x, int y);
    void ClearBlocked(std::span<const CellPos> cells);

    bool TrySpawn(int x, int y, ColorType color, int8_t shade);
    /// Spawns in the lowest free cell of the column, or the highest.
    bool TrySpawnInColumn(int x, bool fromTop, ColorType color, int8_t shade);
    /// Spawns in the lowest free cell of the nearest column that has one, the left before the right.
    bool TrySpawnNear(int column, ColorType color, int8_t shade);
    bool TryRemove(int x, int y);
    void Clear();

    int CountOf(ColorType color) const;
    /// The colours that have grains, in the order in which they first entered the grid.
    std::vector<ColorType> PresentColors() const;

    /// Removes up to maxRemoves grains of a colour from a rectangle and returns how many. Lines nearest the facing's
    /// side go first; within a line the search spreads from preferredAlongGrain when that lies in the rectangle.
    /// The position of every sampleStride-th grain is appended to samples, if given.
    int Collect(ColorType color, int minX, int maxX, int minY, int maxY, int maxRemoves, std::vector<CellPos>* samples,
                int sampleStride, FrameFacing facing, int preferredAlongGrain);
    int Collect(ColorType color, int minX, int maxX, int maxY, int maxRemoves, std::vector<CellPos>* samples,
                int sampleStride, FrameFacing facing);
    /// The same as a collection of the whole grid facing Down that appends every grain, in one pass over the grains.
    int CollectFromBottom(ColorType color, int maxRemoves, std::vector<CellPos>& samples);

    /// Moves every grain at most one cell, down or diagonally down. Returns whether any moved.
    bool Step();

private:
    class RowPull;
    class GranularRowPull;
    class SettlingRowPull;
    friend class DiruColumnFill;

    /// The cell arrays hold row after row, so that the cells a row's grains fall from lie together in the row above. A
    /// spare cell at each side of a row lets a step look at both diagonals of any cell.
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y * _rowStride + x + 1); }
    ptrdiff_t RowStride() const { return _rowStride; }
    /// Of a collection facing up or down: takes from row y the grains of the code from firstX to lastX, in the order in
    /// which a scan spreading from start offers them, while fewer than wanted are removed.
    void CollectFromRow(uint8_t code, int y, int firstX, int lastX, int start, int wanted, int& removed,
                        std::vector<CellPos>* samples, int sampleStride);
    /// The highest column from x down to firstX of row y whose grain has the code, or -1.
    int HighestGrainOfCodeAtOrBelow(uint8_t code, int y, int firstX, int x) const;
    /// The lowest column from x up to lastX of row y whose grain has the code, or -1.
    int LowestGrainOfCodeAtOrAbove(uint8_t code, int y, int x, int lastX) const;
    /// Of a collection from the bottom: empties the cells of one word of a row, from firstX on, that hold the grain
    /// code, while fewer than wanted are removed, and writes their places from taken[removed] on. Returns their bits.
    uint64_t TakeFromWord(uint8_t code, int firstX, int y, uint64_t grains, int wanted, CellPos* taken, int& removed);
    /// The grid's contents changed: it must be drawn again, and may no longer be settled.
    void MarkContentsChanged();
    /// A grain came or went in column x.
    void MarkChangedAt(int x);
    /// Any cell may have changed.
    void MarkChanged();
    /// The columns of a row's word whose bits are set may have changed.
    void MarkColumnsChanged(int word, uint64_t columns);
    /// Counts the changes of the columns that the steps since the last count moved grains into, and of the columns
    /// beside them, from which the grains came.
    void CountStepMoves() const;
    void CountRows();
    /// A cell may have become free.
    void Freed(int x, int y);
    /// The draws of a granular step in which nothing moves.
    uint32_t StillStepDraws() const;
    int StepGranular();
    /// The granular step's rows, built once for each kind of StepInstructions, each with the loops that suit it.
    template <bool Wide>
    int StepGranularRows();
    int StepGranularPlain();
    int StepGranularWide();
    int StepOrdered();
    /// The settling and straight steps' rows, built for each kind of StepInstructions as the granular ones are.
    int StepOrderedRows();
    int StepOrderedWide();
    /// The routes of the cells whose rows lie in the stale range.
    void RebuildRoutes();
    /// A change of the cell's openness changes the routes into the cells below and beside it.
    void RoutesChangedAt(int y);

    GrainMask _staticOpen;
    GrainMask _blocked;
    /// Statically open and not blocked.
    GrainMask _open;
    GrainMask _filled;
    ptrdiff_t _rowStride;
    std::vector<Grain> _grains;
    /// Per cell, from which of the three cells above it the open cells let a grain come.
    std::vector<uint8_t> _routes;
    /// Rows whose routes must be rebuilt before the next step; empty when the first exceeds the last.
    int _staleRoutesFrom = 0;
    int _staleRoutesTo = -1;
    /// Per row, the open cells without a grain, and the grains.
    std::vector<int> _emptyInRow;
    std::vector<int> _grainsInRow;
    /// While the grid is settled: the draws of each step.
    uint32_t _settledStepDraws = 0;
    /// Per column, rows below the first and above the second hold no free cell, while nothing has moved.
    std::vector<int> _freeFromBelow;
    std::vector<int> _freeFromAbove;
    /// Of a DiruColumnFill, kept with the grid so that a fill allocates nothing: the columns in which it has spawned.
    std::vector<uint64_t> _fillColumns;
    bool _freeBoundsAreStale = true;

    /// Counted when they are read, so that a grid stepped several times between two readings counts its moves once.
    mutable std::vector<uint32_t> _columnChanges;
    /// Per word of a row, the columns into which the steps have moved a grain in any row since the moves were counted.
    mutable std::vector<uint64_t> _stepMovedColumns;

    std::array<int, Grain::CodeCount> _countByCode{};
    std::vector<ColorType> _colorOrder;
    int _count = 0;
    int _blockedCount = 0;
    int _lastStepMoveCount = 0;
    bool _needRedraw = false;
    bool _isSettled = false;

    bool _granularFlow;
    bool _columnOnlyFlow;
    /// Whether every cell is statically open, so that the grid is open throughout while no cell is blocked.
    bool _isStaticOpenThroughout;
    float _sideStealChance = GameConfig::FrameSideStealChance;
    uint32_t _randomState;
};
} // namespace Pourwell::Core
