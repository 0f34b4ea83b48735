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
    for (int y = 0; y < _height; ++y)
        std::ranges::copy(grid.RowCells(y), _grains.begin() + static_cast<ptrdiff_t>(y) * _width);
    _holds = true;
}

std::span<const Core::CellPos> PaintedGrains::TakeChanges(const Core::DiruGrid& grid)
{
    if (!Holds(grid))
        throw InvalidOperationError("the grains shown are of a grid of another size");
    _changes.clear();
    const std::span<Grain> shown(_grains);
    for (int y = 0; y < _height; ++y)
        TakeChangesOfRow(y, grid.RowCells(y), shown.subspan(static_cast<size_t>(y) * _width, _width));
    return _changes;
}

void PaintedGrains::TakeChangesOfRow(int y, std::span<const Grain> now, std::span<Grain> shown)
{
    // Most rows of a busy grid stay as they were from one frame to the next, and most of the rest change only in
    // places: the bytes of the whole row are compared first, then those of a few cells at a time.
    if (std::memcmp(now.data(), shown.data(), now.size_bytes()) == 0)
        return;
    size_t x = 0;
    for (; x + CellsPerComparison <= now.size(); x += CellsPerComparison)
    {
        if (std::memcmp(&now[x], &shown[x], CellsPerComparison * sizeof(Grain)) != 0)
            TakeChangedCells(y, now.subspan(x, CellsPerComparison), shown.subspan(x, CellsPerComparison), x);
    }
    TakeChangedCells(y, now.subspan(x), shown.subspan(x), x);
}

void PaintedGrains::TakeChangedCells(int y, std::span<const Grain> now, std::span<Grain> shown, size_t firstColumn)
{
    for (size_t index = 0; index < now.size(); ++index)
    {
        if (now[index] == shown[index])
            continue;
        shown[index] = now[index];
        _changes.push_back({static_cast<int>(firstColumn + index), y});
    }
}
} // namespace Pourwell::View
