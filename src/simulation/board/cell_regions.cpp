/*
 * Turns masks of cells into connected pieces, cell lists and edge runs. Label flood-fills from
 * each member that has no label yet, so one scan over the rectangle finds every piece. ExposedRuns
 * walks each side of a mask in the coordinates of Facing, so the same loops serve horizontal and
 * vertical edges.
 */
#include "simulation/board/cell_regions.h"

#include "simulation/board/facing.h"

namespace Pourwell::Core::CellRegions
{
Labels Label(int width, int height, const std::function<bool(int x, int y)>& isMember)
{
    Labels labels;
    // A negative side counts as zero, which leaves no cells, so the scan below never divides by a
    // zero width.
    labels.OfCell.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), -1);
    std::vector<CellPos> frontier;
    const auto claim = [&](CellPos cell) {
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height;
        // The order matters: the bounds test guards the index, and a labelled cell is refused, so
        // none enters the frontier twice.
        if (!inside || labels.OfCell[cell.x + cell.y * width] >= 0 || !isMember(cell.x, cell.y))
            return false;
        labels.OfCell[cell.x + cell.y * width] = labels.Count;
        frontier.push_back(cell);
        return true;
    };

    for (int index = 0; index < CountOf(labels.OfCell); ++index)
    {
        if (!claim({index % width, index / width}))
            continue;
        while (!frontier.empty())
        {
            const CellPos cell = frontier.back();
            frontier.pop_back();
            for (const FrameFacing side : Facing::All)
                claim(cell + Facing::Outward(side));
        }
        ++labels.Count;
    }
    return labels;
}

std::vector<CellPos> ActiveCells(const FrameMaskData& mask)
{
    std::vector<CellPos> cells;
    for (int y = 0; y < mask.Height; ++y)
    {
        for (int x = 0; x < mask.Width; ++x)
        {
            if (mask.IsActive(x, y))
                cells.push_back({x, y});
        }
    }
    return cells;
}

std::vector<EdgeRun> ExposedRuns(const FrameMaskData& mask)
{
    const CellPos size{mask.Width, mask.Height};
    const auto isExposed = [&mask](FrameFacing side, int along, int line) {
        const CellPos cell = Facing::CellAt(side, along, line);
        const CellPos neighbour = cell + Facing::Outward(side);
        // Asks for cells one step outside the mask, so IsActive must answer false there.
        return mask.IsActive(cell.x, cell.y) && !mask.IsActive(neighbour.x, neighbour.y);
    };

    std::vector<EdgeRun> runs;
    for (const FrameFacing side : Facing::All)
    {
        for (int line = 0; line < Facing::LineOf(side, size); ++line)
        {
            for (int along = 0; along < Facing::AlongOf(side, size); ++along)
            {
                if (!isExposed(side, along, line))
                    continue;
                // The previous cell's run is the last one pushed: exposed cells at 0, 1 and 3 give
                // the runs 0 to 1 and 3 to 3.
                if (isExposed(side, along - 1, line))
                    runs.back().End = along;
                else
                    runs.push_back({side, along, along, line});
            }
        }
    }
    return runs;
}
} // namespace Pourwell::Core::CellRegions
