#pragma once

#include "board_view/frames/wall_piece_descriptor.h"

#include <span>

/// The soft shadow around a floor. Its pieces lie in the cells that touch the floor.
namespace Pourwell::View::BoardShadowBuilder
{
/// "Shadow_" is followed by the sum of the sides with floor (1 top, 2 right, 4 bottom, 8 left), and
/// "Shadow_Diagonal_" by the quadrant beyond which floor touches only at the corner.
std::vector<WallPieceDescriptor> Describe(std::span<const Core::CellPos> floorCells, int sortingOrder);
} // namespace Pourwell::View::BoardShadowBuilder
