/*
 * Replays the flow of a DiruGrid on its own copy of the cells, open flags, settings and generator
 * state. Step goes through the rows from the bottom; each open, empty cell asks TryPullDiruDown
 * for a grain, which tries up to three source cells of the row above through TryPullFrom. Random
 * numbers must be drawn in the same number and order as in the real grid, or Matches fails on the
 * state even when the cells agree.
 */
#pragma once

#include "base/numbers.h"
#include "simulation/board/facing.h"
#include "simulation/diru/diru_grid.h"
#include "simulation/diru/outward_scan.h"

#include <algorithm>
#include <utility>

namespace Pourwell::Core
{
/// The diru rules in their plain cell-by-cell form: the oracle and the yardstick for DiruGrid::Step.
class PlainDiruGrid
{
public:
    /// Starts as a copy of the grid, generator included.
    explicit PlainDiruGrid(const DiruGrid& grid)
        : _width(grid.Width()), _height(grid.Height()), _granular(grid.GranularFlow()),
          _columnOnly(grid.ColumnOnlyFlow()), _sideStealChance(grid.SideStealChance()), _state(grid.RandomState())
    {
        for (int y = 0; y < _height; ++y)
        {
            for (int x = 0; x < _width; ++x)
            {
                _cells.push_back(grid.Get(x, y));
                _open.push_back(grid.IsOpen(x, y));
            }
        }
        _moved.resize(_cells.size());
    }

    DiruCell Get(int x, int y) const { return _cells[IndexOf(x, y)]; }
    void Set(int x, int y, DiruCell cell) { _cells[IndexOf(x, y)] = cell; }
    void SetOpen(int x, int y, bool isOpen) { _open[IndexOf(x, y)] = isOpen; }
    bool TryRemove(int x, int y) { return std::exchange(_cells[IndexOf(x, y)], {}).IsDiru; }
    int LastStepMoveCount() const { return _moves; }

    /// Whether both hold the same grains and the same generator state.
    bool Matches(const DiruGrid& grid) const
    {
        // The other grid is copied into this form first, so that both cell lists have the same
        // layout. Open flags and flow settings are not compared.
        return _state == grid.RandomState() && _cells == PlainDiruGrid(grid)._cells;
    }

    /// A collection as DiruGrid::Collect makes it, cell by cell: the lines nearest the facing's side first, each
    /// scanned outward from the preferred place when it lies in the rectangle. Returns the cells taken, in order.
    std::vector<CellPos> Collect(ColorType color, CellPos min, CellPos max, int maxRemoves, FrameFacing facing,
                                 int preferredAlongGrain)
    {
        // Clamping moves a corner outside the grid onto its edge, so a rectangle wholly outside
        // still covers edge cells instead of none.
        min = {std::clamp(min.x, 0, _width - 1), std::clamp(min.y, 0, _height - 1)};
        max = {std::clamp(max.x, 0, _width - 1), std::clamp(max.y, 0, _height - 1)};
        std::vector<CellPos> taken;
        const int firstAlong = Facing::AlongOf(facing, min);
        const int lastAlong = Facing::AlongOf(facing, max);
        const int firstLine = Facing::LineOf(facing, min);
        const int lastLine = Facing::LineOf(facing, max);
        const bool hasPreference = preferredAlongGrain >= firstAlong && preferredAlongGrain <= lastAlong;
        for (int depth = 0; depth <= lastLine - firstLine && CountOf(taken) < maxRemoves; ++depth)
        {
            const int line = Facing::IsHighSide(facing) ? lastLine - depth : firstLine + depth;
            ScanOutward(hasPreference ? preferredAlongGrain : firstAlong, firstAlong, lastAlong, [&](int along) {
                const CellPos cell = Facing::CellAt(facing, along, line);
                const DiruCell grain = Get(cell.x, cell.y);
                if (!grain.IsDiru || grain.Color != color)
                    return false;
                TryRemove(cell.x, cell.y);
                taken.push_back(cell);
                return CountOf(taken) == maxRemoves;
            });
        }
        return taken;
    }

    bool Step()
    {
        _moves = 0;
        std::ranges::fill(_moved, 0);
        // Going upward, a grain that has dropped into row y is not looked at again in this step,
        // while the cell it left is filled in its turn. With row 0 empty and grains in rows 1 to
        // 3, the whole column sinks by one in a single step. The top row has nothing above it to
        // pull from.
        for (int y = 0; y < _height - 1; ++y)
        {
            // The columns below the turn are visited rightward, and then the rest leftward.
            int turn = _width / 2;
            // Granular flow draws once for each row, before the draws of its cells, and sweeps the
            // row in one direction. Otherwise both edges run towards the middle: a width of 7
            // visits 0, 1, 2 and then 6, 5, 4, 3.
            if (_granular)
                turn = NextBool() ? _width : 0;
            for (int x = 0; x < turn; ++x)
                TryPullDiruDown(x, y);
            for (int x = _width - 1; x >= turn; --x)
                TryPullDiruDown(x, y);
        }
        return _moves > 0;
    }

private:
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(x + y * _width); }
    // Only x is checked, since a sideways pull at the border asks for column -1 or _width. Callers
    // keep y inside the grid.
    bool IsOpen(int x, int y) const { return x >= 0 && x < _width && _open[IndexOf(x, y)] != 0; }

    uint32_t NextUInt()
    {
        // A xorshift32 step: state 1 becomes 270369. A state of 0 would stay 0 for good.
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }

    bool NextBool() { return (NextUInt() & 1) != 0; }
    // The upper 24 bits over 2^24 fit a float exactly and stay below 1, so a chance of 0 never
    // steals and a chance of 1 always does.
    float NextFloat() { return static_cast<float>(NextUInt() >> 8) / 16777216.0f; }

    bool TryPullDiruDown(int x, int y)
    {
        if (_moved[IndexOf(x, y)] != 0 || !IsOpen(x, y) || Get(x, y).IsDiru)
            return false;
        // Leaves before the two draws below, so column-only flow uses no random numbers for its
        // cells.
        if (_columnOnly)
            return TryPullFrom(x, x, y);
        if (!_granular)
        {
            // The side nearer the border comes first: in a width of 6, cell 1 tries columns 1, 0,
            // 2 and cell 4 tries 4, 5, 3.
            const int outward = x < _width / 2 ? -1 : 1;
            return TryPullFrom(x, x, y) || TryPullFrom(x + outward, x, y) || TryPullFrom(x - outward, x, y);
        }
        const int side = NextBool() ? 1 : -1;
        if (NextFloat() >= _sideStealChance)
            return TryPullFrom(x, x, y) || TryPullFrom(x + side, x, y) || TryPullFrom(x - side, x, y);
        return TryPullFrom(x + side, x, y) || TryPullFrom(x - side, x, y) || TryPullFrom(x, x, y);
    }

    bool TryPullFrom(int fromX, int toX, int toY)
    {
        const int fromY = toY + 1;
        // IsOpen comes first because Get and _moved are indexed without a range check.
        if (!IsOpen(fromX, fromY) || !Get(fromX, fromY).IsDiru || _moved[IndexOf(fromX, fromY)] != 0)
            return false;
        if (fromX != toX)
        {
            // A diagonal pull from (3, 1) to (2, 0) passes between (3, 0) and (2, 1), and is
            // blocked when both are closed. Outside granular flow, a grain with an open, empty
            // cell right below it is also left to fall straight.
            const bool isSqueezed = !IsOpen(fromX, toY) && !IsOpen(toX, fromY);
            const bool wouldFallStraight = !_granular && IsOpen(fromX, toY) && !Get(fromX, toY).IsDiru;
            if (isSqueezed || wouldFallStraight)
                return false;
        }
        Set(toX, toY, Get(fromX, fromY));
        Set(fromX, fromY, {});
        _moved[IndexOf(toX, toY)] = 1;
        ++_moves;
        return true;
    }

    int _width;
    int _height;
    bool _granular;
    bool _columnOnly;
    float _sideStealChance;
    uint32_t _state;
    std::vector<DiruCell> _cells;
    std::vector<uint8_t> _open;
    std::vector<uint8_t> _moved;
    int _moves = 0;
};
} // namespace Pourwell::Core
