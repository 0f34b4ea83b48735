#pragma once

#include "engine/canvas/canvas.h"
#include "engine/input/input_event.h"
#include "support/engine/engine_test.h"

#include <array>
#include <vector>

namespace Pourwell
{
/// An engine test for screens: the screen has the reference resolution, so a canvas unit is a pixel, and the pointer
/// is the real one. Points are screen pixels from the lower left.
class CanvasTest : public EngineTest
{
protected:
    CanvasTest();

    /// Posts an event and runs a frame.
    void Send(InputEvent event);
    void Tap(Vec2 point);
    /// At the centre of an object's rectangle, whatever lies on top there.
    void Tap(const SceneObject& object);
    void Tap(const Component& component) { Tap(component.Object()); }
    /// Moves the pointer evenly over that many frames.
    void MovePointer(Vec2 to, int frames);
    /// Lets go while still moving.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
};

/// Phones of other shapes than the reference, in pixels: a tall one (9 by 19.5) and a tablet (3 by 4).
inline constexpr std::array<Vec2Int, 2> OtherScreenShapes{{{540, 1170}, {720, 960}}};

/// A screen's shape and the notch and system bar that its safe area leaves out, in pixels.
struct ScreenWithInsets
{
    Vec2Int size;
    float topInset = 0.0f;
    float bottomInset = 0.0f;
};

/// The shapes on which a screen's parts must keep clear of each other: a large phone, a short one and a tall one with
/// a notch and a bar, and the other shapes without insets.
std::vector<ScreenWithInsets> ScreensWithInsets();

/// Gives the screen that shape and its safe area.
void UseScreen(const ScreenWithInsets& screen);

/// Whether the rectangle covers the whole screen, to a pixel.
testing::AssertionResult CoversTheScreen(const UiRect& rect);
} // namespace Pourwell
