#include "board_view/diru/diru_grid_sampler.h"

namespace Pourwell::View::DiruGridSampler
{
std::optional<Core::DiruCell> TrySample(const Core::DiruGrid& grid, int texelX, int texelY, int displayWidth,
                                        int displayHeight)
{
    return TrySampleBlock(
        grid, {SourceStart(texelX, grid.Width(), displayWidth), SourceStart(texelY, grid.Height(), displayHeight)},
        {SourceStart(texelX + 1, grid.Width(), displayWidth), SourceStart(texelY + 1, grid.Height(), displayHeight)});
}

std::optional<Core::DiruCell> TrySampleBlock(const Core::DiruGrid& grid, Core::CellPos first, Core::CellPos end)
{
    std::optional<Core::DiruCell> highest;
    int count = 0;
    for (int y = end.y - 1; y >= first.y; --y)
    {
        for (int x = first.x; x < end.x; ++x)
        {
            const Core::DiruCell cell = grid.Get(x, y);
            if (cell.IsDiru && count++ == 0)
                highest = cell;
        }
    }
    return 2 * count >= (end.y - first.y) * (end.x - first.x) ? highest : std::nullopt;
}
} // namespace Pourwell::View::DiruGridSampler
