/*
 * Runs a later board's start callback once the earlier boards are out of its way. WaitThenStart
 * stores the boards and enters WaitForNext, which subscribes to one presenting board at a time and
 * is entered again from OnEarlierCompleted. With none presenting, HandOff starts at once or after
 * a delay. Cancel drops the subscription, the delay and the callback, so WaitThenStart calls it
 * before storing anything new.
 */
#include "ui/clear_slot_waiter.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/canvas/ui_tween.h"

#include <algorithm>

namespace Pourwell
{
void ClearSlotWaiter::WaitThenStart(std::span<IClearSlotPresenter* const> earlier, GroupAlpha* ownFade,
                                    std::function<void()> start)
{
    Cancel();
    _earlier.assign(earlier.begin(), earlier.end());
    std::erase(_earlier, nullptr);
    _ownFade = ownFade;
    _start = std::move(start);
    _waiting = true;
    WaitForNext();
}

void ClearSlotWaiter::Cancel()
{
    Unsubscribe();
    _handOff.Kill();
    _waiting = false;
    _start = nullptr;
}

void ClearSlotWaiter::WaitForNext()
{
    // The search begins at the front each time, so a board that began presenting in the meantime
    // is waited for too.
    const auto presenting =
        std::ranges::find_if(_earlier, [](const IClearSlotPresenter* earlier) { return earlier->IsPresenting(); });
    if (presenting == _earlier.end())
        return HandOff();
    Unsubscribe();
    _awaited = *presenting;
    _awaited->Completed.Add(this, &ClearSlotWaiter::OnEarlierCompleted);
}

void ClearSlotWaiter::OnEarlierCompleted()
{
    if (!_waiting)
        return;
    Unsubscribe();
    WaitForNext();
}

void ClearSlotWaiter::HandOff()
{
    const bool anyVisible =
        std::ranges::any_of(_earlier, [](const IClearSlotPresenter* earlier) { return earlier->IsVisible(); });
    if (!anyVisible)
        return Start();
    if (_ownFade)
        _ownFade->SetAlpha(0.0f);
    _handOff = Tween::DelayedCall(*this, _handOffDelay, [this] {
                   // Visibility is asked again here, as a board may have gone during the delay.
                   for (IClearSlotPresenter* earlier : _earlier)
                   {
                       if (earlier->IsVisible())
                           earlier->YieldSlot(_fadeDuration);
                   }
                   if (_ownFade)
                       UiTween::Fade(*_ownFade, 1.0f, _fadeDuration).Unscaled();
                   // Runs as the fades begin, not after them.
                   Start();
               }).Unscaled();
}

void ClearSlotWaiter::Start()
{
    // The flag and the callback are cleared before the call, so start may itself begin a new wait
    // without losing it.
    _waiting = false;
    if (auto start = std::exchange(_start, nullptr))
        start();
}

void ClearSlotWaiter::Unsubscribe()
{
    if (_awaited)
        _awaited->Completed.Remove(this, &ClearSlotWaiter::OnEarlierCompleted);
    _awaited = nullptr;
}

Tween YieldClearSlot(UiRect& root, GroupAlpha* fade, float duration)
{
    if (!root.Object().IsActiveSelf())
        return {};
    if (duration <= 0.0f || !fade)
    {
        root.Object().SetActive(false);
        return {};
    }
    const Ref<SceneObject> object = root.Object();
    const Ref<GroupAlpha> group = *fade;
    return UiTween::Fade(*fade, 0.0f, duration).Unscaled().OnComplete([object, group] {
        // Either may have been destroyed during the fade.
        if (!object || !group)
            return;
        object->SetActive(false);
        group->SetAlpha(1.0f);
    });
}
} // namespace Pourwell
