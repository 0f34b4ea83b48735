/*
 * Closes a screen once per opening, and decides whether its canvas takes taps. The screen's own
 * switch and the guards are kept apart and joined in ApplyReceivesInput, so ending a hold cannot
 * turn on taps that the screen itself turned off.
 */
#include "ui/ui_stacked.h"

#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/tasks/wait.h"

namespace Pourwell
{
void UI_Stacked::Close()
{
    // A late close of a screen already back in the pool would leave its guard set for its next opening.
    if (IsInPool())
        return;
    // The flag is set before the listeners run, so a listener that calls Close again is ignored.
    if (!std::exchange(_isClosing, true))
        CloseImmediate();
}

bool UI_Stacked::IsInPool()
{
    return !Object().IsActiveSelf() && !GameServices::UI().IsOpen(Ref<UI_Stacked>(this));
}

void UI_Stacked::CloseImmediate()
{
    // Guarded, so that a failing listener cannot leave the screen open with its close guard set.
    OnClosed.RaiseGuarded();
    OnClosed.Clear();
    LeaveStack();
}

void UI_Stacked::SetOrder(int order)
{
    Initialize();
    _canvas->SetSortingOrder(order);
}

void UI_Stacked::OnRelease()
{
    DropInputHold();
    _isClosing = false;
    // A test from StillOpen keeps the count it was made with: one made at 3 fails once this
    // reaches 4, even if the same instance is open again.
    ++_releaseCount;
    SetReceivesInput(true);
}

std::function<bool()> UI_Stacked::StillOpen()
{
    return [self = Ref<UI_Stacked>(this), opening = _releaseCount] {
        return self && self->_releaseCount == opening && self->IsActiveAndEnabled() && !self->IsClosing();
    };
}

std::function<void()> UI_Stacked::WhileOpen(std::function<void()> action)
{
    return [isOpen = StillOpen(), action = std::move(action)] {
        if (isOpen())
            action();
    };
}

void UI_Stacked::SetReceivesInput(bool receives)
{
    _wantsInput = receives;
    ApplyReceivesInput();
}

void UI_Stacked::HoldInputFor(float seconds)
{
    HoldInput();
    EndHoldAfter(seconds);
}

void UI_Stacked::HoldInputOnceOpenFor(float seconds)
{
    // Taps are off from here on, while the timer starts only after the opening has played.
    HoldInput();
    _holdOnceComeIn = StartRoutine(HoldOnceComeIn(seconds));
}

Routine UI_Stacked::HoldOnceComeIn(float seconds)
{
    co_await Wait::Until([this] { return !IsComingIn(); });
    EndHoldAfter(seconds);
}

void UI_Stacked::EndHoldAfter(float seconds)
{
    _inputHold = Tween::DelayedCall(*this, seconds, [this] {
                     _inputHeld = false;
                     ApplyReceivesInput();
                 }).Unscaled();
}

void UI_Stacked::HoldInput()
{
    Initialize();
    // An earlier hold still running would otherwise end this one too soon.
    _holdOnceComeIn.Stop();
    _inputHold.Kill();
    _inputHeld = true;
    ApplyReceivesInput();
}

void UI_Stacked::DropInputHold()
{
    _holdOnceComeIn.Stop();
    _inputHold.Kill();
    // The canvas is not updated here: OnRelease does that next through SetReceivesInput.
    _inputHeld = false;
}

void UI_Stacked::ApplyReceivesInput()
{
    _canvas->SetReceivesInput(_wantsInput && !GuardsInput());
}
} // namespace Pourwell
