#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace Pourwell
{
/// Shows the world around its object's position on the whole screen, without perspective.
class Camera : public Component
{
public:
    static constexpr float DefaultHalfHeight = 5.0f;

    /// The enabled camera through which the world is drawn: the one enabled last. Empty when there is none.
    static Ref<Camera> Main();

    /// Half of the visible height, in world units.
    float HalfHeight() const { return _halfHeight; }
    void SetHalfHeight(float halfHeight) { _halfHeight = halfHeight; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Width over height.
    float Aspect() const;
    /// What it sees of the world.
    Rect View() const;

    Affine WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenMatrix().MapPoint(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreenMatrix().Inverse().MapPoint(point); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _halfHeight = DefaultHalfHeight;
    Color _background = Color::Black();
};
} // namespace Pourwell
