#pragma once

#include "simulation/diru/grain_mask.h"
#include "simulation/frames/frame_geometry.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

// Where, grain by grain, diru may lie in a frame. Frames and the level's diru budgets both build on these masks, so
// they agree on how many grains a frame holds.

namespace Pourwell::Core
{
namespace FrameOpenMaskBuilder
{
/// The frame's cells, less the inset of its outer wall and the pockets that cannot drain. Nothing without a frame.
std::optional<GrainMask> Build(const std::optional<FrameSpec>& frame, int width, int height);
void CloseUndrainablePockets(const FrameSpec& frame, GrainMask& open);
} // namespace FrameOpenMaskBuilder

namespace FrameDrainReachability
{
/// The open grains from which diru can fall to the band of an outlet.
GrainMask Compute(const FrameGeometry& geometry, const GrainMask& open);
GrainMask Compute(const FrameGeometry& geometry, const std::function<bool(int x, int y)>& isOpen, int width,
                  int height);
} // namespace FrameDrainReachability

/// The grains that a breakable wall covers: a stick that stands back from every side that faces diru.
namespace FrameWallFootprint
{
inline constexpr float StickInsetFraction = 0.375f;

void AppendBlockedGrains(std::vector<CellPos>& target, std::span<const CellPos> wallCells,
                         const std::optional<FrameMaskData>& frameMask);
bool IsBlocked(const std::function<bool(CellPos)>& solid, CellPos cell, int localX, int localY, int grains, int inset);
} // namespace FrameWallFootprint

namespace FrameWallMaskBuilder
{
/// The grains under any of the walls. Nothing without walls.
std::optional<GrainMask> Build(std::span<const WallSpec> walls, int width, int height,
                               const std::optional<FrameMaskData>& frameMask);
} // namespace FrameWallMaskBuilder
} // namespace Pourwell::Core
