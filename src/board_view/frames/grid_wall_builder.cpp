/*
 * Finds the wall cells around a mask's active cells and describes up to four pieces for each, one
 * per quadrant. The neighbours on the quadrant's two sides, and the one between them, decide which
 * piece it gets.
 */
#include "board_view/frames/grid_wall_builder.h"

#include "base/format.h"
#include "simulation/board/cell_regions.h"

namespace Pourwell::View::GridWallBuilder
{
using Core::CellPos;

namespace
{
constexpr int PieceOrder = 1;

// Quadrant 0 lies between up and right, 1 between right and down, and so on clockwise. Around a
// lone active cell (0,0), quadrant 0 of wall cell (-1,-1) is an OutCorner, as the cells above and
// to the right are wall and the diagonal is active. In wall cell (0,-1) it is Horizontal, as the
// cell above is active.
std::optional<WallPieceDescriptor> DescribeQuadrant(const Core::FrameMaskData& mask, const CellSet& walls, CellPos cell,
                                                    size_t quadrant)
{
    const CellPos first = Directions[quadrant];
    const CellPos second = Directions[(quadrant + 1) % Directions.size()];
    const bool firstIsVertical = quadrant % 2 == 0;
    const auto isWall = [&](CellPos step) { return walls.contains(cell + step); };
    const auto isActive = [&](CellPos step) { return mask.IsActive(cell + step); };
    const auto piece = [&](std::string_view kind) {
        return WallPieceDescriptor{cell, Format("Wall_{0}_{1:00}", kind, static_cast<int>(quadrant)), PieceOrder};
    };

    if (isWall(first) && isWall(second) && isActive(first + second))
        return piece("OutCorner");
    if (isActive(first) && isWall(second))
        return piece(firstIsVertical ? "Horizontal" : "Vertical");
    if (isWall(first) && isActive(second))
        return piece(firstIsVertical ? "Vertical" : "Horizontal");
    // Past this test both sides are active, so the quadrant is a notch in the region.
    if (!isActive(first) || !isActive(second))
        return {};
    WallPieceDescriptor corner = piece("InCorner");
    corner.HasUnderFloor = true;
    // A step from the wall cell, not a cell: (1,1) for quadrant 0.
    corner.UnderFloorDiagonal = first + second;
    return corner;
}
} // namespace

CellSet CellsAround(const CellSet& region)
{
    CellSet around;
    for (const CellPos cell : region)
    {
        // The block of 3 by 3 includes the cell itself, which the test below drops. The set merges
        // neighbours shared by several cells, and coordinates may be negative.
        for (const CellPos neighbour : Core::CellRect{cell.x - 1, cell.y - 1, 3, 3}.Cells())
        {
            if (!region.contains(neighbour))
                around.insert(neighbour);
        }
    }
    return around;
}

CellSet BuildWallCells(const Core::FrameMaskData& mask)
{
    const std::vector<CellPos> active = Core::CellRegions::ActiveCells(mask);
    return CellsAround({active.begin(), active.end()});
}

std::vector<WallPieceDescriptor> Describe(const Core::FrameMaskData& mask)
{
    const CellSet walls = BuildWallCells(mask);
    std::vector<WallPieceDescriptor> pieces;
    for (const CellPos cell : walls)
    {
        for (size_t quadrant = 0; quadrant < Directions.size(); ++quadrant)
        {
            if (std::optional<WallPieceDescriptor> piece = DescribeQuadrant(mask, walls, cell, quadrant))
                pieces.push_back(std::move(*piece));
        }
    }
    return pieces;
}
} // namespace Pourwell::View::GridWallBuilder
