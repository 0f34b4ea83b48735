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
    // Row by row from the bottom, as the grid keeps its grains: of the highest grains the leftmost is met first. What
    // lies outside the grid is no diru.
    const int fromX = std::max(first.x, 0);
    const int toX = std::min(end.x, grid.Width());
    const int fromY = std::max(first.y, 0);
    const int toY = std::min(end.y, grid.Height());
    const Core::DiruGrid::Grain* highest = nullptr;
    int highestY = -1;
    int count = 0;
    for (int y = fromY; y < toY; ++y)
    {
        const std::span<const Core::DiruGrid::Grain> row = grid.RowCells(y);
        for (int x = fromX; x < toX; ++x)
        {
            const Core::DiruGrid::Grain& grain = row[static_cast<size_t>(x)];
            if (!grain.IsPresent())
                continue;
            ++count;
            if (y > highestY)
            {
                highest = &grain;
                highestY = y;
            }
        }
    }
    if (!highest || 2 * count < (end.y - first.y) * (end.x - first.x))
        return std::nullopt;
    return highest->ToCell();
}
} // namespace Pourwell::View::DiruGridSampler
