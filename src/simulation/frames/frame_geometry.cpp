/*
 * Derives from a frame's mask what placing and drawing it depend on: the bounds of its active
 * cells, its outlets, its connectedness and the grain size of its art. FrameGeometry works
 * everything out once, in its constructor, while the other functions compute on each call and
 * throw InvalidLevelException for masks or art widths they cannot use.
 */
#include "simulation/frames/frame_geometry.h"

#include "base/format.h"
#include "levels/model/game_config.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/board/cell_regions.h"

namespace Pourwell::Core
{
namespace
{
// Looks in each 2x2 window for active cells on one diagonal and inactive ones on the other. The
// result is the window's upper right cell, active or not: cells (0,0) and (1,1) touching only at
// their corner give (1,1).
std::optional<CellPos> TryFindDiagonalPointContact(const FrameMaskData& mask)
{
    for (int y = 1; y < mask.Height; ++y)
    {
        for (int x = 1; x < mask.Width; ++x)
        {
            const bool lowerLeft = mask.IsActive(x - 1, y - 1);
            const bool lowerRight = mask.IsActive(x, y - 1);
            if (lowerLeft != lowerRight && mask.IsActive(x, y) == lowerLeft && mask.IsActive(x - 1, y) == lowerRight)
                return CellPos{x, y};
        }
    }
    return std::nullopt;
}
} // namespace

FrameMaskBounds FrameMaskBounds::From(const FrameMaskData& mask)
{
    if (mask.Cells.empty())
        throw InvalidLevelException("Frame mask is missing");
    const std::vector<CellPos> active = CellRegions::ActiveCells(mask);
    if (active.empty())
        throw InvalidLevelException("Frame mask has no active cell");
    return {CellBounds::Of(active)};
}

CellPos FrameMaskBounds::ToBoardCell(CellPos maskCell, const FramePlacementSpec& placement) const
{
    // A level may place a frame anywhere at all before validation refuses it.
    const CellPos offset = maskCell - Min;
    return {SaturatingAdd(placement.Position.x, offset.x), SaturatingAdd(placement.Position.y, offset.y)};
}

CellPos ArtFramePlacement::BoundsAnchoredPosition(const FrameSpec& frame)
{
    const CellPos min = FrameMaskBounds::From(frame.Mask).Min;
    const CellPos position = frame.Placement.value().Position;
    // Turns a position meant for the mask's corner into one for the bounds: (5,5) with a minimum
    // of (2,1) becomes (7,6). Applying it twice would shift the frame twice.
    return {SaturatingAdd(position.x, min.x), SaturatingAdd(position.y, min.y)};
}

FramePlacementSpec ArtFramePlacement::BoundsAnchoredPlacement(const FrameSpec& frame)
{
    return {BoundsAnchoredPosition(frame)};
}

FrameSpec ArtFramePlacement::BoundsAnchoredFrame(const FrameSpec& frame)
{
    return {frame.Mask, BoundsAnchoredPlacement(frame)};
}

int FrameArtScale::EdgeGrains(const PixelArtData& art, const std::optional<FrameSpec>& frame)
{
    if (!frame || !frame->HasMask())
        return GameConfig::ArtPixelEdgeGrains;
    // The product is 64 bits wide so that a huge mask width cannot overflow it.
    const int64_t grainWidth = int64_t{GameConfig::GrainsPerCell} * frame->Mask.Width;
    // The sign test must come first, since a width of 0 would divide by zero. A grain width of 80
    // takes an art width of 20, at 4 grains per pixel, but refuses 30.
    if (art.Width <= 0 || grainWidth % art.Width != 0)
        throw InvalidLevelException(
            Format("PixelArt width {0} does not divide frame grain width {1}", art.Width, grainWidth));
    return ClampToInt(grainWidth / art.Width);
}

int FrameArtScale::ArtPixelsPerFrameCell(const PixelArtData& art, const std::optional<FrameSpec>& frame)
{
    const int edgeGrains = EdgeGrains(art, frame);
    // The division rounds down, so an art pixel wider than a cell also gives 0.
    return edgeGrains == 0 ? 0 : GameConfig::GrainsPerCell / edgeGrains;
}

FrameGeometry::FrameGeometry(std::optional<FrameMaskData> mask) : _mask(std::move(mask))
{
    if (!_mask)
        return;
    const auto isActive = [this](int x, int y) { return _mask->IsActive(x, y); };
    _activeCellCount = CountOf(CellRegions::ActiveCells(*_mask));
    // Exactly one region is required, so a mask without active cells does not count as connected.
    _isConnected = CellRegions::Label(_mask->Width, _mask->Height, isActive).Count == 1;
    for (const CellRegions::EdgeRun& run : CellRegions::ExposedRuns(*_mask))
        _outlets.push_back({run.Side, run.Start, run.End, run.Line});
    _diagonalPointContact = TryFindDiagonalPointContact(*_mask);
}
} // namespace Pourwell::Core
