#pragma once

#include "board_view/containers/container_parts.h"

namespace Pourwell::View
{
/// What a container carries and sends out when it fills: a key, a hammer, a clock, scissors and an event's fish.
class ContainerPayloadVisuals
{
public:
    explicit ContainerPayloadVisuals(ContainerParts& parts);

    /// The fish is always shown.
    void SetVisible(bool visible);
    /// What the fill label must leave in sight, in the view's space.
    void AppendMarks(std::vector<Rect>& marks) const;

    Vec2 HammerWorldPosition() const { return _parts.PositionOf(_hammer); }
    Vec2 TimeClockWorldPosition() const { return _parts.PositionOf(_timeClock); }
    Ref<SceneObject> DetachKey(SceneObject& root) { return ContainerParts::HandOver(_key, root); }
    Ref<SceneObject> DetachTimeClock(SceneObject& root) { return ContainerParts::HandOver(_timeClock, root); }
    Ref<SceneObject> DetachScissors(SceneObject& root);
    void PlayScissorsFizzle(SceneObject& root);

    void SetFish(SpritePtr sprite);
    bool HasFish() const { return static_cast<bool>(_fish); }
    std::optional<Vec2> TryTakeFish();

private:
    void BuildTimeClock(int seconds);
    void BuildScissors(Core::ColorType color);

    ContainerParts& _parts;
    Ref<SceneObject> _key;
    Ref<SceneObject> _hammer;
    Ref<SceneObject> _timeClock;
    Ref<SceneObject> _scissors;
    Ref<SceneObject> _fish;
};
} // namespace Pourwell::View
