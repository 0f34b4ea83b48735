#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

namespace Pourwell
{
/// An element of a popup's decoration, and the place that the layout gave it.
struct RestPose
{
    Ref<UiRect> rect;
    Vec2 position;
    Vec2 scale;
    float rotation = 0.0f;

    /// Of an empty element too, for which Hide and Restore do nothing.
    static RestPose Of(const Ref<UiRect>& rect);

    explicit operator bool() const { return static_cast<bool>(rect); }
    SceneObject& Object() const { return rect->Object(); }

    // Both stop its tweens.
    void Hide() const;
    void Restore() const;
    /// Bobs to that height above its place and back, for ever.
    void Bob(float height, float duration) const;
    /// Rocks to that angle from its own and back, for ever.
    void Rock(float angle, float duration) const;
};

/// The elements of a popup's entrance: hidden while it is enabled and has not played, and back in their places when
/// it is disabled. All entrances run on unscaled time.
class PopupEntrance : public Component
{
protected:
    explicit PopupEntrance(std::vector<Ref<UiRect>> elements) : _elements(std::move(elements)) {}

    void OnEnable() override { HideAll(); }
    void OnDisable() override { RestoreAll(); }

    /// Taken on first use.
    const std::vector<RestPose>& Poses();
    void HideAll();
    void RestoreAll();
    /// Neighbours move in opposite directions, and each of three a little slower than the last.
    static float IdleSign(int index) { return index % 2 == 0 ? 1.0f : -1.0f; }
    static float IdlePace(int index, float step) { return 1.0f + static_cast<float>(index % 3) * step; }

private:
    std::vector<Ref<UiRect>> _elements;
    std::vector<RestPose> _poses;
};
} // namespace Pourwell
