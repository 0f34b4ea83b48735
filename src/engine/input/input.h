#pragma once

#include "base/event.h"
#include "engine/input/input_event.h"

namespace Pourwell
{
/// The one finger or mouse, as it is: it knows nothing of the UI and ignores the UI's input switch. Positions are
/// screen pixels from the lower left. UiInput::IsPointerOverUi() tells whether a press belongs to a screen.
class Pointer
{
public:
    /// Raised at the start of a frame, before the UI sees the same press or release.
    static Event<Vec2>& Pressed();
    static Event<Vec2>& Released();

    static Vec2 Position();
    static bool IsPressed();
    static bool WasPressedThisFrame();
    static bool WasReleasedThisFrame();
};

class Keyboard
{
public:
    static bool WasPressedThisFrame(Key key);

    /// Whether a text field is being edited. The window follows it, and a phone would show its keyboard.
    static bool IsTextWanted();
    static void SetTextWanted(bool wanted);
    /// A field took the input method's composition as typed text: the input method drops it and starts afresh, and
    /// when it commits those words all the same, as some do when they are stopped, they are not typed twice.
    static void TakeComposition(std::string words);
    /// Counts the compositions taken, for the platform to restart its input method at each.
    static int CompositionsTaken();
    /// True once for text that only repeats the words last taken; any other text or a new composition forgets them.
    static bool IsRepeatOfTakenComposition(const std::string& text);

    /// The on-screen keyboard's height in pixels: 0 while it is hidden, as it always is beside a real keyboard.
    static float OnScreenHeight();
    static bool IsOnScreenVisible() { return OnScreenHeight() > 0.0f; }
    /// For the platform: the height that the on-screen keyboard takes while text is wanted.
    static void SetOnScreenHeight(float pixels);
};

/// Carries input from the platform into the frame.
class InputQueue
{
public:
    /// Raised for each event once Pointer and Keyboard show it.
    static Event<const InputEvent&>& Delivered();

    /// A frame takes events up to the first press or release, so even the quickest tap is held for one frame.
    static void Post(InputEvent event);
    static bool IsEmpty();
};
} // namespace Pourwell
