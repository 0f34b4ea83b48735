#pragma once

#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
/// An engine with a small off-screen window, and a camera at the origin that sees from -5 to 5 on both axes.
class DrawingTest : public EngineTest
{
protected:
    static constexpr Vec2Int WindowSize{400, 400};

    /// Draws a frame, and gives its colour at a point of the world.
    Color32 ColorAt(Vec2 worldPoint)
    {
        const Vec2 pixel = _camera.WorldToScreen(worldPoint);
        return _window.Capture().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    Window _window{{.size = WindowSize, .offScreen = true}};
    Camera& _camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& _root = SceneObject::Create("Root");
};
} // namespace Pourwell
