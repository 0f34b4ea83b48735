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

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Hide(); }

private:
    void ShowPointer(Vec2 position);

    Ref<TutorialSpotlightGraphic> _spotlight;
    Ref<UiRect> _pointer;
    Tween _sequence;
    /// Repeats the last showing, for a screen that has changed.
    std::function<void()> _showAgain;
    Vec2 _shownScreenSize;
};
} // namespace Pourwell::View
