#pragma once

#include "engine/render/world_sprite.h"

namespace Pourwell::View
{
/// One half of a cut rope: it swings from its anchor for a moment, then drops, fades and destroys its object.
class RopeDangleFx final : public Component
{
public:
    /// Positions are in the parent's space. The kick is the speed of the free end, and the cap may be empty.
    void Play(Vec2 anchor, Vec2 direction, float length, const WorldSprite& bandSource, bool bandAlongY,
              Ref<SceneObject> cap, Vec2 kick, float hold, float fall);

protected:
    void OnUpdate() override;

private:
    struct Point
    {
        Vec2 position;
        /// One step earlier, which stands for its speed.
        Vec2 previous;
    };

    void Simulate(float seconds, bool pinned);
    void KeepLength(bool pinned);
    void Render(float alpha);
    float SegmentAngle(size_t index) const;

    /// The first is the anchor.
    std::vector<Point> _points;
    std::vector<Ref<WorldSprite>> _segments;
    float _segmentLength = 0.0f;
    bool _bandAlongY = false;
    Ref<SceneObject> _cap;
    /// What the cap is turned by, beyond the first segment's angle.
    float _capTurn = 0.0f;
    float _hold = 0.0f;
    float _fall = 0.0f;
    float _elapsed = 0.0f;
};
} // namespace Pourwell::View
