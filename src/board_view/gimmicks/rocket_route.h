#pragma once

#include "levels/model/cell_pos.h"

#include <span>

/// The geometry of a rocket's route. Angles are degrees.
namespace Pourwell::View::RocketRoute
{
using Route = std::span<const Core::CellPos>;

struct Tile
{
    bool isStraight = true;
    /// Unturned, a straight tile runs across, and a corner joins the left and the bottom.
    float angle = 0.0f;
};

/// For an inner cell.
Tile TileAt(Route route, int index);
/// Towards the next cell; on the last, away from the one before it.
float FacingAt(Route route, int index);
/// The middle of the route from one cell to its end, with rounded corners.
std::vector<Vec2> CenterLine(Route route, int fromIndex);
} // namespace Pourwell::View::RocketRoute
