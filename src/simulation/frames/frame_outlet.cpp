/*
 * Converts an outlet, which is stored in mask cells, into grain positions and lists of cells. The
 * facing decides which of x and y runs along the edge; the shared facing helpers make that swap,
 * so the code here works in along and line values alone.
 */
#include "simulation/frames/frame_outlet.h"

#include "base/format.h"
#include "levels/model/game_config.h"
#include "simulation/board/facing.h"

namespace Pourwell::Core
{
bool FrameOutlet::IsHorizontal() const
{
    return Facing::IsHorizontal(Facing);
}

int FrameOutlet::AlongStartGrain() const
{
    return Start * GameConfig::GrainsPerCell;
}

// End is inclusive, so the result is the grain just before the next cell: with 8 grains per cell,
// End 2 gives 23.
int FrameOutlet::AlongEndGrain() const
{
    return (End + 1) * GameConfig::GrainsPerCell - 1;
}

FrameContact FrameOutlet::ToContact(int alongStartGrain, int alongEndGrain, int preferredAlongGrain) const
{
    constexpr int Depth = GameConfig::SuctionDepthGrains;
    const int inset = IsHorizontal() ? GameConfig::FrameBoundaryInsetGrainsY : GameConfig::FrameBoundaryInsetGrainsX;
    // On a high side the band is measured back from the cell's far edge. With 10 grains, inset 2
    // and depth 3, a low side covers 2 to 4 and a high side 5 to 7.
    const int offsetInCell = Facing::IsHighSide(Facing) ? GameConfig::GrainsPerCell - inset - Depth : inset;
    const int firstLine = Line * GameConfig::GrainsPerCell + offsetInCell;
    const CellPos min = Facing::CellAt(Facing, alongStartGrain, firstLine);
    const CellPos max = Facing::CellAt(Facing, alongEndGrain, firstLine + Depth - 1);
    return {.Facing = Facing,
            .MinGrainX = min.x,
            .MaxGrainX = max.x,
            .MinGrainY = min.y,
            .MaxGrainY = max.y,
            .PreferredAlongGrain = preferredAlongGrain};
}

std::string FrameOutlet::ToString() const
{
    return Format("{0}({1}..{2}, line={3})", Facing, Start, End, Line);
}

CellPos FrameOutletCells::First(const FrameOutlet& outlet)
{
    return Facing::CellAt(outlet.Facing, outlet.Start, outlet.Line);
}

CellPos FrameOutletCells::Last(const FrameOutlet& outlet)
{
    return Facing::CellAt(outlet.Facing, outlet.End, outlet.Line);
}

std::vector<CellPos> FrameOutletCells::All(const FrameOutlet& outlet)
{
    std::vector<CellPos> cells;
    for (int along = outlet.Start; along <= outlet.End; ++along)
        cells.push_back(Facing::CellAt(outlet.Facing, along, outlet.Line));
    return cells;
}
} // namespace Pourwell::Core
