/*
 * Turns taps, drags and pointer moves into input events, each queued and then followed by one
 * engine frame, so a gesture has been played out when its call returns. Every gesture goes through
 * Send, so it lasts as many frames as it posts events: a tap takes two. The free functions work on
 * the shared Screen, setting its size and safe area or measuring a rectangle against it.
 */
#include "support/engine/canvas_test.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Pourwell
{
CanvasTest::CanvasTest()
{
    Screen::SetSize(RoundToInt(Canvas::DefaultReferenceResolution.x), RoundToInt(Canvas::DefaultReferenceResolution.y));
}

void CanvasTest::Send(InputEvent event)
{
    InputQueue::Post(std::move(event));
    Step();
}

void CanvasTest::Tap(Vec2 point)
{
    Send(PointerPressed{point});
    Send(PointerReleased{point});
}

void CanvasTest::Tap(const SceneObject& object)
{
    const UiRect* rect = UiRect::TryOf(object);
    // A failed ASSERT leaves only this function, so the calling test carries on without the tap.
    ASSERT_NE(rect, nullptr) << object.Path();
    Tap(rect->ScreenRect().Center());
}

void CanvasTest::MovePointer(Vec2 to, int frames)
{
    const Vec2 from = Pointer::Position();
    // Counting from 1 makes the last event land on the target: four frames give 0.25, 0.5, 0.75
    // and 1. Zero frames post nothing.
    for (int frame = 1; frame <= frames; ++frame)
        Send(PointerMoved{Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
}

std::vector<ScreenWithInsets> ScreensWithInsets()
{
    std::vector<ScreenWithInsets> screens{{{1080, 1920}}, {{480, 800}, 60, 40}, {{540, 1170}, 60, 24}};
    for (const Vec2Int shape : OtherScreenShapes)
        screens.push_back({shape});
    return screens;
}

void UseScreen(const ScreenWithInsets& screen)
{
    Screen::SetSize(screen.size.x, screen.size.y);
    // Heights count from the bottom, so 480 by 800 with insets 60 and 40 is safe from 40 to 760.
    Screen::SetSafeArea(Rect::FromMinMax({0.0f, screen.bottomInset},
                                         {static_cast<float>(screen.size.x), screen.size.y - screen.topInset}));
}

testing::AssertionResult CoversTheScreen(const UiRect& rect)
{
    constexpr float Tolerance = 0.5f;
    const Rect covered = rect.ScreenRect();
    if (covered.x <= Tolerance && covered.y <= Tolerance && covered.XMax() >= Screen::Size().x - Tolerance &&
        covered.YMax() >= Screen::Size().y - Tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << rect.Object().Path() << " covers " << covered.x << ", " << covered.y << " to "
                                       << covered.XMax() << ", " << covered.YMax() << " of a screen of "
                                       << Screen::Width() << " by " << Screen::Height();
}

void CanvasTest::Drag(Vec2 from, Vec2 to, int frames)
{
    // The press comes first because MovePointer starts from the pointer's current position.
    Send(PointerPressed{from});
    MovePointer(to, frames);
    Send(PointerReleased{to});
}
} // namespace Pourwell
