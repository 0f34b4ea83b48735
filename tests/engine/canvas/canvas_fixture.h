/*
 * Gives the canvas tests a ready canvas, a tolerant comparison of rectangles and buttons that
 * write their names into a shared trace, from which a test reads which were clicked and in what
 * order.
 */
#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "support/engine/canvas_test.h"

namespace Pourwell
{
inline constexpr Vec2 ScreenCenter{540.0f, 960.0f};

inline testing::AssertionResult IsNear(const Rect& actual, const Rect& expected)
{
    // Both corners have to match, so a wrong size fails even where the position is right.
    constexpr float Tolerance = 0.05f;
    if (Distance(actual.Min(), expected.Min()) < Tolerance && Distance(actual.Max(), expected.Max()) < Tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.Min().ToString() << " sized " << actual.Size().ToString();
}

class CanvasFixture : public CanvasTest
{
protected:
    /// It notes its clicks in the trace.
    Button& AddButton(UiRect& parent, const std::string& name, Vec2 position = {}, Vec2 size = {200, 100})
    {
        UiRect& rect = parent.CreateChild(name).Place(position, size);
        rect.Add<Image>();
        Button& button = rect.Add<Button>();
        // The name is captured by value, because the handler runs long after the parameter has
        // gone.
        button.Clicked.Add([this, name] { trace += name; });
        return button;
    }

    // Returns the trace and empties it, so the next check sees only later clicks.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    Canvas& canvas = Canvas::Create("Canvas");
    UiRect& root = canvas.GetRect();
    std::string trace;
};
} // namespace Pourwell
