#pragma once

#include "levels/model/cell_pos.h"
#include "simulation/frames/frame_contact.h"

#include <string>
#include <vector>

namespace Pourwell::Core
{
/// A straight run of frame edge through which containers take diru.
struct FrameOutlet
{
    FrameFacing Facing = FrameFacing::Down;
    /// The first and last cell along the edge: x for Down and Up, y for Left and Right.
    int Start = 0;
    int End = 0;
    /// The cells' other coordinate.
    int Line = 0;

    bool operator==(const FrameOutlet&) const = default;
    bool IsHorizontal() const;
    int AlongStartGrain() const;
    int AlongEndGrain() const;
    /// The band of grains just inside the frame's wall, between two positions along the edge.
    FrameContact ToContact(int alongStartGrain, int alongEndGrain, int preferredAlongGrain) const;
    std::string ToString() const;
};

namespace FrameOutletCells
{
CellPos First(const FrameOutlet& outlet);
CellPos Last(const FrameOutlet& outlet);
std::vector<CellPos> All(const FrameOutlet& outlet);
} // namespace FrameOutletCells
} // namespace Pourwell::Core
