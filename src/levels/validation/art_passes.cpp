/*
 * Refuses a level whose arts, colours or container placement break the rules for levels with an
 * art list. RefuseLevel ends a pass at the first problem, and later steps rely on that by using
 * checked values without asking again. The passes share no state and only read what they are
 * handed.
 */
#include "levels/budgets/board_component_allocation.h"
#include "levels/budgets/diru_budgets.h"
#include "levels/budgets/placed_cells.h"
#include "levels/model/shape_catalog.h"
#include "levels/validation/level_passes.h"
#include "levels/validation/pass_support.h"
#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::Core::LevelPasses
{
namespace
{
void ValidateArt(const StageArtSpec& art)
{
    if (!art.PixelArt.IsSquareOf(StageArtSpec::PictureSize))
        RefuseLevel("Art '{0}' PixelArt must be exactly 128x128", art.Id);
    if (art.DisplaySize < StageArtSpec::MinDisplaySize || art.DisplaySize > StageArtSpec::MaxDisplaySize)
    {
        RefuseLevel("Art '{0}' display size must be between {1} and {2}", art.Id, StageArtSpec::MinDisplaySize,
                    StageArtSpec::MaxDisplaySize);
    }
    // The mask has the size shown on the board, not that of the 128x128 picture, so DisplaySize is
    // range-checked before it serves as the measure here.
    if (!art.Frame.Mask.IsSquareOf(art.DisplaySize))
        RefuseLevel("Art '{0}' mask must match display size {1}", art.Id, art.DisplaySize);
    if (!art.Frame.Placement)
        RefuseLevel("Art '{0}' must define a placement", art.Id);
}

// Compares each pair once: three arts give (0, 1), (0, 2) and (1, 2). Placement is dereferenced
// unchecked, so ValidateArt must have accepted the whole list first.
void ValidateArtsApart(const std::vector<StageArtSpec>& arts)
{
    for (auto first = arts.begin(); first != arts.end(); ++first)
    {
        for (auto second = first + 1; second != arts.end(); ++second)
        {
            if (StageArtOccupancy::Overlaps(first->Frame.Mask, first->Frame.Placement->Position, second->Frame.Mask,
                                            second->Frame.Placement->Position))
                RefuseLevel("Art '{0}' overlaps art '{1}'", first->Id, second->Id);
        }
    }
}
} // namespace

void ValidateArtSpecs(const LevelData& level)
{
    // An older level without arts has nothing to check here. One that does list arts is checked in
    // full, whatever its version.
    if (level.Arts.empty() && level.SchemaVersion < LevelData::ArtListSchemaVersion)
        return;
    if (level.Arts.empty())
        RefuseLevel("V3 level must contain at least one art");
    if (!level.Board)
        RefuseLevel("V3 level must define a board");

    IdRegister ids("Art", IdRegister::BlankIds::Refused);
    for (const StageArtSpec& art : level.Arts)
    {
        ids.Admit(art);
        ValidateArt(art);
    }
    ValidateArtsApart(level.Arts);
}

void ValidateShapeKeysExist(const LevelData& level, const ShapeCatalog& shapes)
{
    for (const ContainerSpec& container : level.Containers)
    {
        // A null container is refused with the same message as a key that the catalog does not
        // know.
        if (container.IsNull || !shapes.Get(container.Shape))
            RefuseLevel("Shape key '{0}' not found in catalog", container.Shape);
    }
}

void ValidateV3ColorMatching(const LevelData& level)
{
    RequireMatchingColors(StageDiruBudgetCalculator::Calculate(level), level.AllBlockSpecs(), {"Art", "any art"});
}

void ValidateV3Frames(const LevelData& level, const ShapeCatalog& shapes)
{
    for (const StageArtSpec& art : level.Arts)
    {
        const FrameGeometry frame(art.Frame.Mask);
        // Comes first, so that an empty mask is reported as empty and not for its connection or
        // its outlets.
        if (frame.ActiveCellCount() == 0)
            RefuseLevel("Art '{0}' mask must contain an active cell", art.Id);
        if (!frame.IsConnected())
            RefuseLevel("Art '{0}' mask must form one connected area", art.Id);
        if (frame.HasDiagonalPointContact())
            RefuseLevel("Art '{0}' mask has a diagonal point contact", art.Id);
        if (frame.Outlets().empty())
            RefuseLevel("Art '{0}' mask must expose an outlet", art.Id);
    }
    // Left to the end, when all masks are known to have an active cell and an outlet.
    AllocateContainerRequirements(level, shapes);
}

void ValidateV3ContainerPlacement(const LevelData& level, const ShapeCatalog& shapes, const FrameBoundarySet& playable)
{
    // Kept across the containers, so the cells of earlier blocks are still known when a later one
    // is placed.
    std::set<CellPos> occupied;
    for (const ContainerSpec& container : level.Containers)
    {
        for (const CellPos cell : BlockCells(container, shapes))
            PlaceContainerCell(container, cell, playable.IsFrameCell(cell.x, cell.y), occupied);
    }
}
} // namespace Pourwell::Core::LevelPasses
