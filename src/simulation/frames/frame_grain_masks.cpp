/*
 * Turns cell masks and wall cells into grain masks. The open mask starts as one rectangle per
 * active cell, pulled back from the frame's outer sides, and is then cut down to the grains from
 * which diru can get to an outlet's band. The wall mask is worked out apart from it but in the
 * same grain coordinates, so a caller has to apply both. Throughout, a grain's position is its
 * cell times the grains per cell plus its offset in the cell.
 */
#include "simulation/frames/frame_grain_masks.h"

#include "levels/model/game_config.h"
#include "simulation/board/cell_regions.h"

namespace Pourwell::Core
{
namespace
{
constexpr int CellGrains = GameConfig::GrainsPerCell;

// Only a side without an active neighbour gives up its inset, so two adjoining cells join without
// a seam. A cell that is missing only diagonally takes nothing off.
void OpenCell(GrainMask& open, const FrameMaskData& mask, CellPos cell)
{
    const int left = mask.IsActive(cell.x - 1, cell.y) ? 0 : GameConfig::FrameBoundaryInsetGrainsX;
    const int right = mask.IsActive(cell.x + 1, cell.y) ? 0 : GameConfig::FrameBoundaryInsetGrainsX;
    const int bottom = mask.IsActive(cell.x, cell.y - 1) ? 0 : GameConfig::FrameBoundaryInsetGrainsY;
    const int top = mask.IsActive(cell.x, cell.y + 1) ? 0 : GameConfig::FrameBoundaryInsetGrainsY;
    open.SetRect(cell.x * CellGrains + left, cell.y * CellGrains + bottom, CellGrains - left - right,
                 CellGrains - bottom - top);
}

/// Whether a grain could fall or slide from this cell into a reached cell of the row below.
bool DrainsInto(const GrainMask& reach, const GrainMask& open, int x, int y)
{
    // A slide needs a reached target and one open grain on the way: the one straight below or the
    // one beside. Without that test, diru would count as draining through a corner where two
    // closed grains meet.
    const auto slidesTo = [&](int toX) { return reach.Get(toX, y - 1) && (open.Get(x, y - 1) || open.Get(toX, y)); };
    return reach.Get(x, y - 1) || slidesTo(x - 1) || slidesTo(x + 1);
}

/// -1 or +1 when a position lies in the inset at the low or high side of its cell, else 0.
int InsetSide(int local, int grains, int inset)
{
    // With 10 grains and an inset of 3, positions 0 to 2 give -1, 3 to 6 give 0 and 7 to 9 give 1.
    if (local < inset)
        return -1;
    return local >= grains - inset ? 1 : 0;
}

// The strict bounds leave a whole cell of headroom, so cell * CellGrains plus any offset within
// the cell still fits in an int.
bool HasGrainCoordinates(CellPos cell)
{
    constexpr int Limit = MaxInt / CellGrains;
    return cell.x > -Limit && cell.x < Limit && cell.y > -Limit && cell.y < Limit;
}
} // namespace

std::optional<GrainMask> FrameOpenMaskBuilder::Build(const std::optional<FrameSpec>& frame, int width, int height)
{
    if (!frame || !frame->HasMask())
        return std::nullopt;
    GrainMask open(width, height);
    for (const CellPos cell : CellRegions::ActiveCells(frame->Mask))
        OpenCell(open, frame->Mask, cell);
    // Has to wait until every cell is open, because whether a grain drains depends on the cells
    // beneath it.
    CloseUndrainablePockets(*frame, open);
    return open;
}

void FrameOpenMaskBuilder::CloseUndrainablePockets(const FrameSpec& frame, GrainMask& open)
{
    const FrameGeometry geometry(frame.Mask);
    // With no outlet there would be no band to start from, and the empty result would close the
    // whole frame.
    if (!geometry.Outlets().empty())
        open = FrameDrainReachability::Compute(geometry, open);
}

GrainMask FrameDrainReachability::Compute(const FrameGeometry& geometry, const GrainMask& open)
{
    GrainMask bands(open.Width(), open.Height());
    for (const FrameOutlet& outlet : geometry.Outlets())
    {
        // Only the rectangle of the contact is used, so the preferred grain of -1 plays no part.
        // The contact's maxima are inclusive, hence the + 1 in the sizes below.
        const FrameContact band = outlet.ToContact(outlet.AlongStartGrain(), outlet.AlongEndGrain(), -1);
        bands.SetRect(band.MinGrainX, band.MinGrainY, band.MaxGrainX - band.MinGrainX + 1,
                      band.MaxGrainY - band.MinGrainY + 1);
    }

    // Diru only moves down, so one pass from the bottom settles every row.
    GrainMask reach(open.Width(), open.Height());
    for (int y = 0; y < open.Height(); ++y)
    {
        for (int x = 0; x < open.Width(); ++x)
        {
            // Being in a band is not enough: the grain must be open too. Only row y - 1 of reach
            // is read, so the order within a row does not matter.
            if (open.Get(x, y) && (bands.Get(x, y) || DrainsInto(reach, open, x, y)))
                reach.Set(x, y);
        }
    }
    return reach;
}

GrainMask FrameDrainReachability::Compute(const FrameGeometry& geometry,
                                          const std::function<bool(int x, int y)>& isOpen, int width, int height)
{
    GrainMask open(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            open.Set(x, y, isOpen(x, y));
    }
    return Compute(geometry, open);
}

void FrameWallFootprint::AppendBlockedGrains(std::vector<CellPos>& target, std::span<const CellPos> wallCells,
                                             const std::optional<FrameMaskData>& frameMask)
{
    const int inset = RoundToInt(CellGrains * StickInsetFraction);
    // Without a frame mask only the wall's own cells are solid. Build passes one wall at a time,
    // so two neighbouring walls do not merge: each stands back from the other.
    const std::function solid = [&](CellPos cell) {
        return (frameMask && !frameMask->IsActive(cell.x, cell.y)) ||
               std::ranges::find(wallCells, cell) != wallCells.end();
    };
    for (const CellPos cell : wallCells)
    {
        // Such a cell is passed over without an error.
        if (!HasGrainCoordinates(cell))
            continue;
        for (int y = 0; y < CellGrains; ++y)
        {
            for (int x = 0; x < CellGrains; ++x)
            {
                if (IsBlocked(solid, cell, x, y, CellGrains, inset))
                    target.push_back(cell * CellGrains + CellPos{x, y});
            }
        }
    }
}

// With 8 grains and an inset of 3, the core is 3 to 4 on each axis. Grain (0, 4) needs the left
// cell to be solid; grain (0, 0) needs the left, the lower and the lower left one.
bool FrameWallFootprint::IsBlocked(const std::function<bool(CellPos)>& solid, CellPos cell, int localX, int localY,
                                   int grains, int inset)
{
    // The core is always covered; a side strip or corner square only when every neighbour that it touches is solid.
    const int dx = InsetSide(localX, grains, inset);
    const int dy = InsetSide(localY, grains, inset);
    if (dx != 0 && !solid(cell + CellPos{dx, 0}))
        return false;
    if (dy != 0 && !solid(cell + CellPos{0, dy}))
        return false;
    return dx == 0 || dy == 0 || solid(cell + CellPos{dx, dy});
}

std::optional<GrainMask> FrameWallMaskBuilder::Build(std::span<const WallSpec> walls, int width, int height,
                                                     const std::optional<FrameMaskData>& frameMask)
{
    if (walls.empty())
        return std::nullopt;
    std::vector<CellPos> grains;
    for (const WallSpec& wall : walls)
        FrameWallFootprint::AppendBlockedGrains(grains, wall.Cells, frameMask);
    GrainMask covered(width, height);
    for (const CellPos grain : grains)
        covered.Set(grain.x, grain.y);
    return covered;
}
} // namespace Pourwell::Core
