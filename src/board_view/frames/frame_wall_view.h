#pragma once

#include "engine/render/world_sprite.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"

namespace Pourwell::Core
{
class WallModel;
}

namespace Pourwell::View
{
class FrameView;

/// A breakable wall inside a frame, with the number of hammers that it still takes. It fades away when it breaks.
class FrameWallView final : public Component
{
public:
    static constexpr float BreakFadeDuration = 0.28f;

    /// Once.
    void Bind(Core::WallModel& wall, const FrameView& frame);
    void SetCount(int remaining);

    /// The mean of its cells' centres, in the world.
    Vec2 Center() const { return _center; }
    float CellWorldSize() const { return _cellWorldSize; }
    const std::vector<Ref<WorldSprite>>& Renderers() const { return _renderers; }

    static Vec2 CellCenter(const FrameView& frame, Vec2Int cell);

private:
    void BuildSticks(const Core::WallModel& wall, const FrameView& frame);
    void BuildCount();
    void Break();

    Vec2 _center;
    float _cellWorldSize = 1.0f;
    std::vector<Ref<WorldSprite>> _renderers;
    Ref<WorldText> _countText;
    Sequence _breakTween;
};
} // namespace Pourwell::View
