#pragma once

#include "simulation/diru/diru_grid.h"

/// Maps the texels of a diru picture to the grains of a grid that is finer than the picture.
namespace Pourwell::View::DiruGridSampler
{
inline constexpr int MaxTexelsPerCell = Core::GameConfig::GrainsPerCell;

constexpr int DisplayTexelsPerCell(int grainsPerCell)
{
    return std::min(grainsPerCell, MaxTexelsPerCell);
}

/// The first grain of a texel.
constexpr int SourceStart(int texel, int sourceSize, int displaySize)
{
    return displaySize == 0 ? 0 : texel * sourceSize / displaySize;
}

/// The highest, leftmost grain of the texel's block, if at least half of the block is diru.
std::optional<Core::DiruCell> TrySample(const Core::DiruGrid& grid, int texelX, int texelY, int displayWidth,
                                        int displayHeight);
/// The same for the block of grains from first up to, but not including, end.
std::optional<Core::DiruCell> TrySampleBlock(const Core::DiruGrid& grid, Core::CellPos first, Core::CellPos end);
} // namespace Pourwell::View::DiruGridSampler
