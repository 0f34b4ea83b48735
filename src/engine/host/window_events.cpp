/*
 * Translates SDL events into entries on the input queue and into calls on Application. Input waits
 * in the queue for the frame loop, while quitting, focus and pausing take effect at once. Both
 * entry points take the same kind of event and ignore the types they have no branch for. The focus
 * flag belongs to the caller, who must pass the same variable each time.
 */
#include "engine/host/window_events.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/system/application.h"

#include <SDL.h>

namespace Pourwell::WindowEvents
{
namespace
{
struct KeyBinding
{
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr KeyBinding KeyBindings[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_a, Key::SelectAll, true},   {SDLK_x, Key::Cut, true},
    {SDLK_c, Key::Copy, true},   {SDLK_v, Key::Paste, true},
};

void ForwardKey(const SDL_Keysym& pressed)
{
    for (const KeyBinding& binding : KeyBindings)
    {
        // Without control, the letter bindings post nothing, so a plain "a" reaches the engine as
        // typed text alone. Bindings that need no control match with it held as well. Shift is not
        // matched but passed on.
        if (binding.code == pressed.sym && (!binding.needsControl || (pressed.mod & KMOD_CTRL) != 0))
            InputQueue::Post(KeyPressed{binding.key, (pressed.mod & KMOD_SHIFT) != 0});
    }
}

void ForwardWindowChange(int change, bool& hasHadFocus)
{
    switch (change)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        hasHadFocus = true;
        Application::SetPaused(false);
        return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (!hasHadFocus)
            return;
        // The release may happen where this window does not see it, so the press is ended here. If
        // nothing is pressed, the queue's consumer drops the cancellation.
        InputQueue::Post(PointerCancelled{});
        return Application::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
        // Minimizing takes the focus away and pauses. Restoring lifts just the pause; the focus
        // returns with its own event.
        Application::SetFocused(false);
        return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
        return Application::SetPaused(false);
    default:
        return;
    }
}
} // namespace

void ForwardInput(const SDL_Event& event, Vec2Int windowSize)
{
    const auto toScreen = [windowSize](int x, int y) {
        // SDL counts rows from the top, so y is flipped, and the half steps aim at the pixel's
        // middle. In a window 600 high, row 0 becomes 599.5 and row 599 becomes 0.5. The result is
        // then scaled to the screen: with a window 800 wide and a screen of 1600, x = 10 becomes
        // 10.5 and then 21.
        const Vec2 pixelCenter = Vec2Int{x, windowSize.y - y}.ToVec2() + Vec2{0.5f, -0.5f};
        return pixelCenter * Screen::Size() / windowSize.ToVec2();
    };
    if (event.type == SDL_MOUSEMOTION)
        InputQueue::Post(PointerMoved{toScreen(event.motion.x, event.motion.y)});
    else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        InputQueue::Post(PointerPressed{toScreen(event.button.x, event.button.y)});
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        InputQueue::Post(PointerReleased{toScreen(event.button.x, event.button.y)});
    else if (event.type == SDL_MOUSEWHEEL)
        InputQueue::Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
    else if (event.type == SDL_KEYDOWN)
        ForwardKey(event.key.keysym);
    else if (event.type == SDL_TEXTINPUT)
        InputQueue::Post(TextTyped{event.text.text});
    else if (event.type == SDL_TEXTEDITING)
        InputQueue::Post(TextComposed{event.edit.text});
}

void ForwardLifecycle(const SDL_Event& event, bool& hasHadFocus)
{
    if (event.type == SDL_QUIT)
        Application::Quit();
    else if (event.type == SDL_WINDOWEVENT)
        ForwardWindowChange(event.window.event, hasHadFocus);
}
} // namespace Pourwell::WindowEvents
