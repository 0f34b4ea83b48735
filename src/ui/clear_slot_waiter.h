#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "ui/clear_slot_presenter.h"

#include <functional>
#include <span>
#include <vector>

namespace Pourwell
{
class GroupAlpha;
class UiRect;

/// The wait of a later board in the clear slot: it waits for each earlier board that is presenting, in turn, and
/// starts when none is. When an earlier board is then still visible, it lets it stay for the hand-off delay, makes
/// every visible one yield and fades its own board in. Lives on the later board's object, and ends with it.
class ClearSlotWaiter final : public Component
{
public:
    /// Begins anew: a wait that was under way is cancelled first. start runs once, when the board may present.
    void WaitThenStart(std::span<IClearSlotPresenter* const> earlier, GroupAlpha* ownFade, std::function<void()> start);
    /// A board's own hand-off delay and fade, in place of the slot's.
    void SetTiming(float handOffDelay, float fadeDuration)
    {
        _handOffDelay = handOffDelay;
        _fadeDuration = fadeDuration;
    }
    /// Neither an earlier board's end nor the hand-off starts the board any more.
    void Cancel();
    bool IsWaiting() const { return _waiting; }

protected:
    void OnDestroy() override { Cancel(); }

private:
    void WaitForNext();
    void OnEarlierCompleted();
    void HandOff();
    void Start();
    void Unsubscribe();

    std::vector<IClearSlotPresenter*> _earlier;
    /// The earlier board that is awaited.
    IClearSlotPresenter* _awaited = nullptr;
    Ref<GroupAlpha> _ownFade;
    std::function<void()> _start;
    Tween _handOff;
    float _handOffDelay = IClearSlotPresenter::HandOffDelay;
    float _fadeDuration = IClearSlotPresenter::FadeDuration;
    bool _waiting = false;
};

/// What a board does when it is asked to yield the slot: nothing when hidden; hidden at once for no duration or no
/// fade group; otherwise faded out on unscaled time, then hidden, at full alpha again for its next binding. Returns
/// the fade, which the board may kill when it is bound anew.
Tween YieldClearSlot(UiRect& root, GroupAlpha* fade, float duration);
} // namespace Pourwell
