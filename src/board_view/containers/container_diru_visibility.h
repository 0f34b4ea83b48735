#pragma once

#include "levels/model/cell_pos.h"

#include <span>

/// Which texels of a container's diru show: all inside the shape but a band along its outline, where the rim is.
namespace Pourwell::View::ContainerDiruVisibility
{
/// Row by row from the bottom. The inset is in cells.
std::vector<bool> Build(std::span<const Core::CellPos> cells, int width, int height, int texelsPerCell, float inset);
/// 0, 1 or 2 for the low band, the middle and the high band of a cell.
int Slice(float coordinate, const std::array<float, 4>& edges);
} // namespace Pourwell::View::ContainerDiruVisibility
