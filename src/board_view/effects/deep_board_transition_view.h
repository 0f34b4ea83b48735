#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "levels/model/level_data.h"

namespace Pourwell::View
{
/// The move from one board of a deep stage to the next.
namespace DeepBoardTransitionMath
{
inline constexpr float PanSeconds = 0.6f;
/// How long a cleared board stays before the pan.
inline constexpr float ClearSettleSeconds = 0.6f;

/// How far the previous board must move so that the two views of the camera lie edge to edge.
Vec2 PanOffset(Core::DeepBoardDirection enter, Vec2 previousHalfExtents, Vec2 nextHalfExtents);
} // namespace DeepBoardTransitionMath

/// One timed step of that move, on unscaled time. It removes itself and calls back; destroyed before that, it stops
/// and does not call.
class DeepBoardTransitionView final : public Component
{
public:
    static DeepBoardTransitionView& Wait(SceneObject& host, float seconds, std::function<void()> done);
    /// From the given place and size to those that the camera has now.
    static DeepBoardTransitionView& PanCamera(SceneObject& host, Camera& camera, Vec2 fromPosition, float fromSize,
                                              std::function<void()> done);

private:
    void CompleteAfter(const Tween& step, std::function<void()> done);
};
} // namespace Pourwell::View
