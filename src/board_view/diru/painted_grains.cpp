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
    // Most columns of a busy grid stay as they were from one frame to the next: their bytes are compared at once.
    if (std::memcmp(now.data(), shown.data(), now.size_bytes()) == 0)
        return;
    for (size_t y = 0; y < now.size(); ++y)
    {
        if (now[y] == shown[y])
            continue;
        shown[y] = now[y];
        _changes.push_back({x, static_cast<int>(y)});
    }
}
} // namespace Pourwell::View
