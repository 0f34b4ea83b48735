#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace Pourwell
{
class Camera;
class Canvas;
} // namespace Pourwell

namespace Pourwell::View
{
class TutorialSpotlightGraphic;

/// Shows where to tap: a pulsing hand, and for a button a dim with a hole over it. Any screen may use one.
class DiruItemTutorialGuide final : public UiComponent
{
public:
    static constexpr Vec2 PointerOffset{25.0f, -75.0f};

    /// Becomes a child of the canvas and covers it, hidden.
    void Bind(Canvas& canvas, SpritePtr pointerSprite, Color dimColor);

    // Without a target or a camera, and before Bind, these hide it instead.
    void ShowButton(Ref<UiRect> target, std::optional<Vec2> pointerOffset = {}, float holeScale = 1.0f,
                    Vec2 holeOffset = {});
    /// Nothing is dimmed, and touches reach the world.
    void ShowWorld(Ref<Camera> camera, Vec2 worldTarget);
    void Hide();
    /// By default only the hole takes touches. Without blocking, the guide only shows the way, and every control under
    /// it still works. Call it after Bind.
    void SetBlocking(bool blocking);
    /// The screen point that it indicates; nothing while it is hidden.
    std::optional<Vec2> Target() const;

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Hide(); }

private:
    /// Shows the hand at the point that locate gives, in this object's space.
    void Follow(std::function<Vec2()> locate, Vec2 pointerOffset);

    Ref<TutorialSpotlightGraphic> _spotlight;
    Ref<UiRect> _pointer;
    Tween _sequence;
    /// Asked in every frame: a turned screen or a late banner moves the target, and a hole left behind would trap the
    /// player.
    std::function<Vec2()> _locate;
    Vec2 _pointerOffset;
    Vec2 _point;
};
} // namespace Pourwell::View
