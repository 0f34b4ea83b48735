#pragma once

#include "board_view/frames/wall_piece_descriptor.h"
#include "levels/model/art_specs.h"

#include <set>
#include <span>

/// The wall around a region of cells. Its pieces lie in the cells that touch the region.
namespace Pourwell::View::GridWallBuilder
{
/// Up, right, down and left.
inline constexpr std::array<Core::CellPos, 4> Directions{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

/// Row by row from the bottom, and from left to right.
struct CompareCells
{
    bool operator()(Core::CellPos a, Core::CellPos b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

using CellSet = std::set<Core::CellPos, CompareCells>;

/// The cells outside the region that touch it by a side or a corner.
CellSet CellsAround(const CellSet& region);
CellSet BuildWallCells(const Core::FrameMaskData& mask);
std::vector<WallPieceDescriptor> Describe(const Core::FrameMaskData& mask);
} // namespace Pourwell::View::GridWallBuilder
