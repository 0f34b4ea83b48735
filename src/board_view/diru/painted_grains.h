#pragma once

#include "simulation/diru/diru_grid.h"

namespace Pourwell::View
{
/// The grains of a grid as its picture last showed them, so that a redraw finds the few cells that have changed
/// since without looking at each one.
class PaintedGrains
{
public:
    /// Whether what it holds is a grid of that size, to be compared with.
    bool Holds(const Core::DiruGrid& grid) const;
    /// The next redraw paints the whole picture.
    void Forget();
    /// Remembers the whole grid as shown.
    void Take(const Core::DiruGrid& grid);
    /// The cells that differ from what was shown, row by row from the bottom and each row from the left; from now on
    /// they count as shown. The grid must be of the size held.
    std::span<const Core::CellPos> TakeChanges(const Core::DiruGrid& grid);

private:
    using Grain = Core::DiruGrid::Grain;

    /// As many cells as a processor word holds.
    static constexpr size_t CellsPerComparison = sizeof(uint64_t) / sizeof(Grain);

    void TakeChangesOfRow(int y, std::span<const Grain> now, std::span<Grain> shown);
    /// The cells are the row's from that column on.
    void TakeChangedCells(int y, std::span<const Grain> now, std::span<Grain> shown, size_t firstColumn);

    /// Row after row, as the grid keeps them.
    std::vector<Grain> _grains;
    int _width = 0;
    int _height = 0;
    bool _holds = false;
    std::vector<Core::CellPos> _changes;
};
} // namespace Pourwell::View
