#include "board_view/diru/painted_grains.h"

#include <cstring>

namespace Pourwell::View
{
bool PaintedGrains::Holds(const Core::DiruGrid& grid) const
{
    return _holds && _width == grid.Width() && _height == grid.Height();
}

void PaintedGrains::Forget()
{
    _holds = false;
}

void PaintedGrains::Take(const Core::DiruGrid& grid)
{
    _width = grid.Width();
    _height = grid.Height();
    _grains.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    for (int x = 0; x < _width; ++x)
        std::ranges::copy(grid.ColumnCells(x), _grains.begin() + static_cast<ptrdiff_t>(x) * _height);
    _holds = true;
}

std::span<const Core::CellPos> PaintedGrains::TakeChanges(const Core::DiruGrid& grid)
{
    if (!Holds(grid))
        throw InvalidOperationError("the grains shown are of a grid of another size");
    _changes.clear();
    const std::span<Grain> shown(_grains);
    for (int x = 0; x < _width; ++x)
        TakeChangesOfColumn(x, grid.ColumnCells(x), shown.subspan(static_cast<size_t>(x) * _height, _height));
    return _changes;
}

void PaintedGrains::TakeChangesOfColumn(int x, std::span<const Grain> now, std::span<Grain> shown)
{
    // Most columns of a busy grid stay as they were from one frame to the next, and most of the rest change only in
    // places: the bytes of the whole column are compared first, then those of a few cells at a time.
    if (std::memcmp(now.data(), shown.data(), now.size_bytes()) == 0)
        return;
    size_t y = 0;
    for (; y + CellsPerComparison <= now.size(); y += CellsPerComparison)
    {
        if (std::memcmp(&now[y], &shown[y], CellsPerComparison * sizeof(Grain)) != 0)
            TakeChangedCells(x, now.subspan(y, CellsPerComparison), shown.subspan(y, CellsPerComparison), y);
    }
    TakeChangedCells(x, now.subspan(y), shown.subspan(y), y);
}

void PaintedGrains::TakeChangedCells(int x, std::span<const Grain> now, std::span<Grain> shown, size_t firstRow)
{
    for (size_t index = 0; index < now.size(); ++index)
    {
        if (now[index] == shown[index])
            continue;
        shown[index] = now[index];
        _changes.push_back({x, static_cast<int>(firstRow + index)});
    }
}
} // namespace Pourwell::View
