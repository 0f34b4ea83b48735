/*
 * Builds one tween that carries a container through a portal: move and flatten into the entrance,
 * jump, then move and unfold from the exit. The transit flag on the handler is set for the whole
 * trip and cleared in the kill callback, so an interrupted trip cleans up too. The root and the
 * handler are captured by reference and must outlive the tween.
 */
#include "board_view/gimmicks/portal_transit_animator.h"

#include "board_view/containers/container_drag_handler.h"
#include "simulation/gimmicks/portal_network.h"

namespace Pourwell::View::PortalTransitAnimator
{
Tween Play(SceneObject& root, IContainerDragHandler& handler, Core::PortalWall entrance, Core::PortalWall exit,
           Vec2 enterCenter, Vec2 exitCenter, int width, int height, std::function<void()> onPop,
           std::function<void()> onDone)
{
    // In this order, because killing an earlier trip clears the flag.
    Tween::KillAll(root);
    handler.SetPortalTransit(true);

    // A container of height 2 at a bottom wall has its target 1 further out than the given centre.
    const auto towards = [=](Core::PortalWall wall) {
        return Core::PortalNetwork::OutwardOf(wall).ToVec2() * HalfDepth(wall, width, height);
    };
    // The root changes place while it is almost flat, which hides the jump.
    const auto jump = [&root, exit, edge = exitCenter + towards(exit), onPop = std::move(onPop)] {
        root.SetPosition(edge);
        root.SetLocalScale(Squash(exit));
        if (onPop)
            onPop();
    };
    // A trip killed halfway leaves the root squashed and off its place, so scale, flag and
    // transform are restored before onDone runs.
    const auto finish = [&root, &handler, onDone = std::move(onDone)] {
        root.SetLocalScale(1.0f);
        handler.SetPortalTransit(false);
        handler.SyncTransform();
        if (onDone)
            onDone();
    };
    return Sequence(root)
        .Append(Tween::Move(root, enterCenter + towards(entrance), EnterSeconds).Ease(Ease::InQuad))
        .Join(Tween::Scale(root, Squash(entrance), EnterSeconds).Ease(Ease::InQuad))
        .AppendCallback(jump)
        .Append(Tween::Move(root, exitCenter, ExitSeconds).Ease(Ease::OutBack))
        .Join(Tween::Scale(root, 1.0f, ExitSeconds).Ease(Ease::OutBack))
        .OnKill(finish);
}

float HalfDepth(Core::PortalWall wall, int width, int height)
{
    return static_cast<float>(wall == Core::PortalWall::Bottom ? height : width) * 0.5f;
}

Vec2 Squash(Core::PortalWall wall)
{
    return wall == Core::PortalWall::Bottom ? Vec2{1.0f, Squashed} : Vec2{Squashed, 1.0f};
}
} // namespace Pourwell::View::PortalTransitAnimator
