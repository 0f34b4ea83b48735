#pragma once

#include "engine/canvas/canvas.h"
#include "engine/input/input_event.h"
#include "support/engine/engine_test.h"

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
} // namespace Pourwell
