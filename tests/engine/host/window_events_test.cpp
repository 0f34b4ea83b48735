/*
 * Feeds hand-made SDL events to the forwarding functions and checks what the engine reports, and
 * tries the parser for window sizes. No real window is opened for this.
 */
#include "engine/host/window.h"
#include "engine/host/window_events.h"
#include "engine/input/input.h"
#include "engine/system/application.h"
#include "support/engine/canvas_test.h"

#include <SDL.h>

namespace Pourwell
{
using WindowEventsTest = CanvasTest;

TEST_F(WindowEventsTest, TheFirstFocusIsNoReturnFromTheBackground)
{
    std::string trace;
    Application::FocusChanged().Add([&](bool focused) { trace += focused ? "+" : "-"; });
    // Lives outside the loop because ForwardLifecycle keeps in it whether the window ever had the
    // focus. The first loss and gain stay silent, so four events leave a trace of two.
    bool hasHadFocus = false;
    for (const SDL_WindowEventID change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                                           SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED})
    {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = static_cast<Uint8>(change);
        WindowEvents::ForwardLifecycle(event, hasHadFocus);
    }
    EXPECT_EQ(trace, "-+");
}

TEST_F(WindowEventsTest, MousePositionsBecomePixelsFromTheLowerLeft)
{
    SDL_Event event{.type = SDL_MOUSEBUTTONDOWN};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 0;
    WindowEvents::ForwardInput(event, {540, 960});
    Step();
    EXPECT_TRUE(Pointer::WasPressedThisFrame());
    // The window's 960 rows cover 1920 pixels, so one step is two pixels. The middle of column 100
    // is 100.5 * 2 = 201, and the middle of the top row is 1920 - 1 = 1919.
    EXPECT_EQ(Pointer::Position(), (Vec2{201, 1919}));
}

TEST(WindowSizeTest, OnlySensibleSizesAreRead)
{
    EXPECT_EQ(ParseWindowSize("540x960"), (Vec2Int{540, 960}));
    // Covers a side left out, zero, a negative number, a third number, a size that is too large
    // and plain words.
    for (const char* text : {"", "540", "540x", "0x0", "-540x960", "540x960x960", "99999x960", "wide"})
        EXPECT_THROW(ParseWindowSize(text), FormatError) << text;
}
} // namespace Pourwell
