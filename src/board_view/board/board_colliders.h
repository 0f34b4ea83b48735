#pragma once

#include "engine/scene/scene_object.h"
#include "simulation/board/board_geometry.h"

/// The unseen walls that keep a dragged container on the board. Each function makes one child that holds them.
namespace Pourwell::View::BoardColliders
{
inline constexpr float FrameThickness = 0.1f;
/// The gap between a cell's edge and its wall.
inline constexpr float WallClearance = 0.02f;

/// Around a rectangle of that many cells.
SceneObject& BuildEdgeColliders(SceneObject& parent, Vec2 size, bool includeTop);
SceneObject& BuildBoundaryColliders(SceneObject& parent, std::span<const Core::BoardBoundaryRun> runs);
} // namespace Pourwell::View::BoardColliders
