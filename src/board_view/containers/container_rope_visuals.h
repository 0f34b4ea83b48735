#pragma once

#include "board_view/containers/container_parts.h"
#include "engine/tween/tween.h"

namespace Pourwell::View
{
/// The ropes that tie a container down, the knots where they cross, and their fall when they are cut.
class ContainerRopeVisuals : public Tracked
{
public:
    explicit ContainerRopeVisuals(ContainerParts& parts);

    Vec2 RopeWorldPosition(int ropeIndex) const;
    bool HasVisibleRopes() const;
    void PlayLockedFeedback();
    /// What the fill label must leave in sight, in the view's space: each piece of each rope.
    void AppendMarks(std::vector<Rect>& marks) const;

private:
    struct Knot
    {
        int horizontal = 0;
        int vertical = 0;
        Ref<WorldSprite> sprite;
    };

    const Core::RopeState& Rope(int index) const;
    Ref<SceneObject> HostOf(int index) const;
    /// From the lower left corner of the bounding box to the view's own space.
    Vec2 ToLocal(Vec2 point) const;
    SceneObject& BuildRope(int index);
    void TieIfCrossing(int horizontal, int vertical);
    void OnRopeCut(int index);
    void FadeKnotsOf(int index);

    ContainerParts& _parts;
    Ref<SceneObject> _ropesHost;
    /// By rope index; empty once that rope is cut.
    std::vector<Ref<SceneObject>> _ropeHosts;
    std::vector<Knot> _ropeKnots;
    Tween _ropeLockedTween;
};
} // namespace Pourwell::View
