#pragma once

#include "engine/tween/tween.h"
#include "levels/model/board_gimmick_specs.h"

namespace Pourwell::View
{
class IContainerDragHandler;

/// The trip of a dragged container through a portal pair: it flattens into one wall and pops out of the other.
namespace PortalTransitAnimator
{
inline constexpr float EnterSeconds = 0.16f;
inline constexpr float ExitSeconds = 0.2f;
inline constexpr float Squashed = 0.02f;

/// The handler is a component of the root. onPop runs at the jump, and onDone at the end or when the trip is killed.
Tween Play(SceneObject& root, IContainerDragHandler& handler, Core::PortalWall entrance, Core::PortalWall exit,
           Vec2 enterCenter, Vec2 exitCenter, int width, int height, std::function<void()> onPop,
           std::function<void()> onDone);

float HalfDepth(Core::PortalWall wall, int width, int height);
Vec2 Squash(Core::PortalWall wall);
} // namespace PortalTransitAnimator
} // namespace Pourwell::View
