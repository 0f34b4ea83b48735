/*
 * Translates container shapes, art masks, walls and pipe bodies into lists of board cells.
 * Whatever is given in mask cells goes through MaskCellsOnBoard, which adds the frame's position
 * or returns nothing for a frame without placement. Callers therefore get an empty list, not an
 * error, for a part that has no place.
 */
#include "levels/budgets/placed_cells.h"

#include "levels/model/invalid_level_exception.h"
#include "levels/model/shape_catalog.h"
#include "simulation/board/cell_regions.h"
#include "simulation/frames/frame_geometry.h"
#include "simulation/frames/pipe_model.h"

namespace Pourwell::Core
{
namespace
{
std::vector<CellPos> MaskCellsOnBoard(const StageArtSpec& art, std::vector<CellPos> cells)
{
    if (!art.Frame.Placement)
        return {};
    for (CellPos& cell : cells)
        cell += art.Frame.Placement->Position;
    return cells;
}
} // namespace

std::vector<CellPos> BlockCells(const ContainerSpec& block, const ShapeCatalog& shapes)
{
    const ShapeDef* shape = shapes.Get(block.Shape);
    return shape ? shape->CellsAt(block.Position) : std::vector<CellPos>{};
}

std::vector<CellPos> ArtCells(const StageArtSpec& art)
{
    return MaskCellsOnBoard(art, CellRegions::ActiveCells(art.Frame.Mask));
}

std::vector<CellPos> WallCells(const StageArtSpec& art, const WallSpec& wall)
{
    return MaskCellsOnBoard(art, wall.Cells);
}

std::vector<CellPos> PipeBodyCells(const LevelData& level, const PipeSpec& pipe)
{
    const StageArtSpec* art = level.FindArtById(pipe.TargetArtId);
    if (!art || !art->Frame.Placement)
        return {};

    try
    {
        const CellPos anchor = ArtFramePlacement::BoundsAnchoredPosition(art->Frame);
        const CellPos mouth = PipeModel::ResolveMouthCell(pipe, art->Frame.Mask, anchor);
        std::vector<CellPos> body;
        // Starting at 1 leaves out the mouth cell itself. A length of 2 gives the cells one and
        // two steps beyond it.
        for (int distance = 1; distance <= pipe.LengthCells; ++distance)
            body.push_back(mouth + FloorPipeSpec::Direction(pipe.Facing) * distance);
        return MaskCellsOnBoard(*art, std::move(body));
    }
    catch (const InvalidLevelException&)
    {
        // A pipe whose mouth cannot be resolved covers no cell, and the caller carries on.
        return {};
    }
}
} // namespace Pourwell::Core
