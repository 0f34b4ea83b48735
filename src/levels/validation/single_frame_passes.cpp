/*
 * Refuses a level whose frame, container placement or colour balance does not hold together.
 * ValidateSingleFrameLevel checks the frame first, then where the containers stand on the board,
 * then whether the picture's colours match them. The order matters: the frame checks establish
 * that a framed level has art and a board, and the later steps dereference the art without asking
 * again. Failed checks go through RefuseLevel, and the lines after each one rely on it not
 * returning.
 */
#include "levels/budgets/board_component_allocation.h"
#include "levels/budgets/diru_budgets.h"
#include "levels/budgets/placed_cells.h"
#include "levels/validation/level_passes.h"
#include "levels/validation/pass_support.h"
#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::Core::LevelPasses
{
namespace
{
constexpr int MaskSide = 8;

void ValidateFrameSizes(const LevelData& level, const FrameSpec& frame)
{
    const auto& art = level.PixelArt;
    if (!art || art->Width != art->Height || std::ranges::count(LevelData::FramedArtSizes, art->Width) == 0)
        RefuseLevel("Framed PixelArt must be 32x32 or 128x128");
    // The stated size and the pixel list are separate data, so both are checked: 32x32 art needs
    // 1024 entries.
    if (!art->IsSquareOf(art->Width))
        RefuseLevel("Framed PixelArt must contain exactly {0} pixels", art->Width * art->Height);
    if (frame.Mask.Width != MaskSide || frame.Mask.Height != MaskSide)
        RefuseLevel("Frame mask must be 8x8");
    if (!frame.Mask.IsSquareOf(MaskSide))
        RefuseLevel("Frame mask must contain exactly 64 cells");
    if (!level.Board)
        RefuseLevel("Framed level must define a board");
    // Without a placement the mask's columns are taken as the board's own, so the widths must
    // agree. A placed frame may stand on a board of another width.
    if (!frame.Placement && level.Board->Width != MaskSide)
        RefuseLevel("Frame mask width must match board width");
}

void ValidateFrameShape(const FrameMaskData& mask)
{
    const FrameGeometry frame(mask);
    // Emptiness is tested first, so that a blank mask gets its own message.
    if (frame.ActiveCellCount() == 0)
        RefuseLevel("Frame mask must contain an active cell");
    if (!frame.IsConnected())
        RefuseLevel("Frame mask active cells must form one connected area");
    if (frame.HasDiagonalPointContact())
    {
        const CellPos vertex = frame.DiagonalPointContactVertex();
        RefuseLevel("Frame mask has a diagonal point contact at ({0},{1})", vertex.x, vertex.y);
    }
    if (frame.Outlets().empty())
        RefuseLevel("Frame mask must expose at least one bottom outlet");
}

/// The pixels that lie in the frame's active cells, row by row.
std::vector<CellPos> FramedPixels(const PixelArtData& art, const FrameSpec& frame)
{
    const int pixelsPerCell = FrameArtScale::ArtPixelsPerFrameCell(art, frame);
    std::vector<CellPos> pixels = CellRect{0, 0, art.Width, art.Height}.Cells();
    // Integer division maps a pixel to its mask cell: at 4 pixels per cell, pixel (13,6) belongs
    // to cell (3,1).
    std::erase_if(
        pixels, [&](CellPos pixel) { return !frame.Mask.IsActive(pixel.x / pixelsPerCell, pixel.y / pixelsPerCell); });
    return pixels;
}

void ValidateFrame(const LevelData& level, const FrameSpec& frame, const ShapeCatalog& shapes)
{
    ValidateFrameSizes(level, frame);
    ValidateFrameShape(frame.Mask);
    // The map is not kept; only a failure inside Create could have an effect here.
    if (frame.Placement)
        FrameBoundaryMap::Create(*level.Board, frame);
    for (const auto [x, y] : FramedPixels(*level.PixelArt, frame))
    {
        // None outside the active cells is accepted, because FramedPixels has already dropped
        // those pixels.
        if (level.PixelArt->GetPixel(x, y) == ColorType::None)
            RefuseLevel("Active frame pixel ({0},{1}) cannot contain None", x, y);
    }

    // The inputs of all containers are gathered before the one allocation, since they draw on the
    // same budgets.
    std::vector<ContainerRequirementInput> inputs;
    for (int i = 0; i < CountOf(level.Containers); ++i)
        AppendRequirementInputs(inputs, level, shapes, level.Containers[i], i, 0);
    ContainerRequirementAllocator::Allocate(inputs, FrameDiruBudgetCalculator::Calculate(*level.PixelArt, frame));
}

void ValidateContainerPlacement(const LevelData& level, const BoardSpec& board, const ShapeCatalog& shapes)
{
    std::optional<FrameBoundaryMap> frame;
    if (level.Frame && level.Frame->Placement)
        frame = FrameBoundaryMap::Create(board, *level.Frame);

    // Shared by all containers rather than made anew for each, so that overlaps between two
    // containers can be noticed.
    std::set<CellPos> occupied;
    for (const ContainerSpec& container : level.Containers)
    {
        for (const CellPos cell : BlockCells(container, shapes))
        {
            // Bounds come first, so the frame map is asked only about cells on the board.
            if (!CellRect{0, 0, board.Width, board.Height}.Contains(cell))
            {
                RefuseLevel("Container '{0}' at {1} is out of board bounds ({2}x{3})", container.Shape,
                            container.Position, board.Width, board.Height);
            }
            PlaceContainerCell(container, cell, frame && frame->IsFrameCell(cell.x, cell.y), occupied);
        }
    }
}

void ValidateColorMatching(const LevelData& level)
{
    ColorCounts colors;
    if (level.Frame)
    {
        for (const auto [x, y] : FramedPixels(*level.PixelArt, *level.Frame))
            ++colors[level.PixelArt->GetPixel(x, y)];
    }
    else if (level.PixelArt)
    {
        for (const ColorType color : level.PixelArt->Pixels)
            ++colors[color];
    }
    // Unframed art may have None pixels, which need no container. With no art at all the counts
    // stay empty, and the containers are still compared with them.
    colors.Remove(ColorType::None);
    RequireMatchingColors(colors, level.Containers, {"PixelArt", "PixelArt"});
}
} // namespace

void ValidateSingleFrameLevel(const LevelData& level, const ShapeCatalog& shapes)
{
    if (level.Frame)
        ValidateFrame(level, *level.Frame, shapes);
    if (level.Board)
        ValidateContainerPlacement(level, *level.Board, shapes);
    ValidateColorMatching(level);
}
} // namespace Pourwell::Core::LevelPasses
