/*
 * Holds posted input until the frame's Input phase and then applies it one event at a time.
 * Deliver takes an event from the queue, EventApplier writes it into the shared InputState that
 * Pointer and Keyboard read, and the events it accepts are passed on to the listeners of
 * Delivered. Pointer listeners hear of a press or release before those of Delivered do.
 */
#include "engine/input/input.h"

#include "engine/scene/frame_loop.h"
#include "engine/system/engine_state.h"

#include <deque>
#include <vector>

namespace Pourwell
{
namespace
{
struct InputState : Tracked
{
    InputState() { FrameLoop::On(FramePhase::Input).Add(this, &InputState::Deliver); }

    void Deliver();

    Event<Vec2> pressedEvent;
    Event<Vec2> releasedEvent;
    Event<const InputEvent&> delivered;
    std::deque<InputEvent> queue;
    // Left of and below the screen until the first pointer event gives a real place.
    Vec2 position{-1.0f, -1.0f};
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    std::vector<Key> keysThisFrame;
    bool textWanted = false;
    float onScreenKeyboardHeight = 0.0f;
    int compositionsTaken = 0;
    std::string takenWords;
};

InputState& State()
{
    return EngineState<InputState>();
}

/// Makes Pointer and Keyboard show an event. Returns false for one that makes no sense now, such as a second press.
struct EventApplier
{
    bool operator()(const PointerMoved& event) const
    {
        State().position = event.position;
        return true;
    }

    bool operator()(const PointerPressed& event) const
    {
        // A press while one is held is dropped whole: it does not even move the position.
        if (State().pressed)
            return false;
        State().position = event.position;
        State().pressed = true;
        // The state is complete before the event is raised, so a listener that asks Pointer gets
        // the new answer. This flag also ends the loop in Deliver.
        State().pressedThisFrame = true;
        State().pressedEvent.RaiseGuarded(State().position);
        return true;
    }

    bool operator()(const PointerReleased& event) const
    {
        // The position moves even when nothing was pressed, though such a release is then refused
        // and not passed on.
        State().position = event.position;
        return (*this)(PointerCancelled{});
    }

    bool operator()(const PointerCancelled&) const
    {
        if (!State().pressed)
            return false;
        State().pressed = false;
        State().releasedThisFrame = true;
        State().releasedEvent.RaiseGuarded(State().position);
        return true;
    }

    bool operator()(const KeyPressed& event) const
    {
        State().keysThisFrame.push_back(event.key);
        return true;
    }

    bool operator()(const WheelTurned&) const { return true; }
    bool operator()(const TextTyped&) const { return true; }
    bool operator()(const TextComposed&) const { return true; }
};

void InputState::Deliver()
{
    // Cleared here and not at the frame's end, so the answers hold from one Input phase to the
    // next.
    pressedThisFrame = false;
    releasedThisFrame = false;
    keysThisFrame.clear();
    // With a press and its release both queued, the first frame takes the press and the next one
    // the release. A refused press sets no flag, so the loop goes on past it.
    while (!queue.empty() && !pressedThisFrame && !releasedThisFrame)
    {
        // The event leaves the queue before anyone hears of it, so a listener may post another one
        // or ask whether the queue is empty.
        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        if (std::visit(EventApplier{}, event))
            delivered.RaiseGuarded(event);
    }
}
} // namespace

Event<Vec2>& Pointer::Pressed()
{
    return State().pressedEvent;
}

Event<Vec2>& Pointer::Released()
{
    return State().releasedEvent;
}

Vec2 Pointer::Position()
{
    return State().position;
}

bool Pointer::IsPressed()
{
    return State().pressed;
}

bool Pointer::WasPressedThisFrame()
{
    return State().pressedThisFrame;
}

bool Pointer::WasReleasedThisFrame()
{
    return State().releasedThisFrame;
}

bool Keyboard::WasPressedThisFrame(Key key)
{
    return std::ranges::find(State().keysThisFrame, key) != State().keysThisFrame.end();
}

bool Keyboard::IsTextWanted()
{
    return State().textWanted;
}

void Keyboard::SetTextWanted(bool wanted)
{
    State().textWanted = wanted;
}

void Keyboard::TakeComposition(std::string words)
{
    State().takenWords = std::move(words);
    // A count, unlike a flag, needs no resetting and tells two takes apart even if the words are
    // the same.
    ++State().compositionsTaken;
}

int Keyboard::CompositionsTaken()
{
    return State().compositionsTaken;
}

bool Keyboard::IsRepeatOfTakenComposition(const std::string& text)
{
    // The words are forgotten before the comparison, whatever its outcome: after taking "ab", a
    // first "ab" is a repeat and a second one is new text. With nothing taken, an empty text is no
    // repeat either.
    const std::string taken = std::exchange(State().takenWords, std::string());
    return !taken.empty() && text == taken;
}

float Keyboard::OnScreenHeight()
{
    // The stored height outlasts the hiding, so it applies again as soon as text is wanted.
    return State().textWanted ? State().onScreenKeyboardHeight : 0.0f;
}

void Keyboard::SetOnScreenHeight(float pixels)
{
    State().onScreenKeyboardHeight = pixels;
}

void InputQueue::Post(InputEvent event)
{
    State().queue.push_back(std::move(event));
}

bool InputQueue::IsEmpty()
{
    return State().queue.empty();
}

Event<const InputEvent&>& InputQueue::Delivered()
{
    return State().delivered;
}
} // namespace Pourwell
