/*
 * Turns a set of floor cells into named shadow pieces: a cell around the floor can get one side
 * piece and up to four corner pieces, and drawing them is left to the caller.
 */
#include "board_view/board/board_shadow_builder.h"

#include "base/format.h"
#include "board_view/frames/grid_wall_builder.h"

namespace Pourwell::View::BoardShadowBuilder
{
using Core::CellPos;
using GridWallBuilder::Directions;

std::vector<WallPieceDescriptor> Describe(std::span<const CellPos> floorCells, int sortingOrder)
{
    const GridWallBuilder::CellSet floor(floorCells.begin(), floorCells.end());
    std::vector<WallPieceDescriptor> pieces;
    for (const CellPos cell : GridWallBuilder::CellsAround(floor))
    {
        int sideBits = 0;
        // Floor above and to the right gives 1 + 2 = 3, hence "Shadow_03".
        for (int side = 0; side < CountOf(Directions); ++side)
            sideBits |= floor.contains(cell + Directions[side]) ? 1 << side : 0;
        if (sideBits != 0)
            pieces.push_back({cell, Format("Shadow_{0:00}", sideBits), sortingOrder});

        for (int quadrant = 0; quadrant < CountOf(Directions); ++quadrant)
        {
            // Quadrant 0 lies between top and right; the modulo pairs left with top for quadrant
            // 3.
            const CellPos first = Directions[quadrant];
            const CellPos second = Directions[(quadrant + 1) % Directions.size()];
            if (floor.contains(cell + first + second) && !floor.contains(cell + first) &&
                !floor.contains(cell + second))
                pieces.push_back({cell, Format("Shadow_Diagonal_{0:00}", quadrant), sortingOrder});
        }
    }
    return pieces;
}
} // namespace Pourwell::View::BoardShadowBuilder
