#pragma once

#include "engine/tasks/routine.h"
#include "engine/tween/tween.h"
#include "ui/ui.h"

namespace Pourwell
{
/// What panels and popups share: a place in one of UIManager's stacks, transitions, and closing once.
class UI_Stacked : public UI_Scene
{
public:
    /// Raised once for each opening; its subscribers are then dropped.
    Event<> OnClosed;

    /// When false, opening it again brings the open instance to the front.
    virtual bool AllowDuplicate() const = 0;
    virtual void PlayOpenAnimation() = 0;
    virtual void PlayCloseAnimation(std::function<void()> onComplete) = 0;

    /// Ignored while it is closing, and once it is back in the pool.
    virtual void Close();
    /// Skips the guard of Close and its overrides, but not the animation.
    void CloseImmediate();
    bool IsClosing() const { return _isClosing; }

    void SetOrder(int order);
    void OnRelease() override;

    /// Takes no taps, nor lets the dim beneath take one, for this long from now: for a screen that opens by itself
    /// while the player may be tapping at what lies beneath.
    void HoldInputFor(float seconds);
    /// The same, counted from when it has come in whole, the player having had that long to see it; nor any while it
    /// comes in.
    void HoldInputOnceOpenFor(float seconds);

protected:
    virtual void OnOpenComplete() {}
    virtual void LeaveStack() = 0;
    /// The screen's own switch of its taps. A popup's guards (its opening, a hold) keep them off on top of it, and
    /// give back only what they took.
    void SetReceivesInput(bool receives);
    /// Whether a guard keeps the taps off, whatever the screen's own switch says.
    virtual bool GuardsInput() const { return _inputHeld; }
    /// Sets the canvas after a guard came or went.
    void ApplyReceivesInput();
    /// Whether its opening still plays. A screen that plays an opening of its own says when that one does.
    virtual bool IsComingIn() const { return false; }
    bool IsInputHeld() const { return _inputHeld; }
    /// As the screen closes or goes back to the pool, so that its next opening starts free.
    void DropInputHold();
    /// A test that holds while this opening lasts. It is safe to keep after the screen is gone or used again.
    std::function<bool()> StillOpen();
    /// The action, for as long as this opening lasts.
    std::function<void()> WhileOpen(std::function<void()> action);

private:
    bool IsInPool();
    void HoldInput();
    Routine HoldOnceComeIn(float seconds);
    void EndHoldAfter(float seconds);

    Tween _inputHold;
    Routine _holdOnceComeIn;
    bool _inputHeld = false;
    bool _isClosing = false;
    bool _wantsInput = true;
    /// Counts the times it has gone back to the pool, so that what an earlier opening began ends nowhere.
    int _releaseCount = 0;
};
} // namespace Pourwell
