#include "board_view/diru/diru_grid_sampler.h"

namespace Pourwell::View::DiruGridSampler
{
std::optional<Core::DiruCell> TrySample(const Core::DiruGrid& grid, int texelX, int texelY, int displayWidth,
                                        int displayHeight)
{
    const int firstColumn = SourceStart(texelX, grid.Width(), displayWidth);
    const int endColumn = SourceStart(texelX + 1, grid.Width(), displayWidth);
    const int firstRow = SourceStart(texelY, grid.Height(), displayHeight);
    const int endRow = SourceStart(texelY + 1, grid.Height(), displayHeight);

    std::optional<Core::DiruCell> first;
    int count = 0;
    for (int y = endRow - 1; y >= firstRow; --y)
    {
        for (int x = firstColumn; x < endColumn; ++x)
        {
            const Core::DiruCell cell = grid.Get(x, y);
            if (cell.IsDiru && count++ == 0)
                first = cell;
        }
    }
    return 2 * count >= (endRow - firstRow) * (endColumn - firstColumn) ? first : std::nullopt;
}
} // namespace Pourwell::View::DiruGridSampler
