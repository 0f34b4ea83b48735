/*
 * Binds callbacks to the pointer triggers of scene objects behind one lock kept in engine state. A
 * callback that gets through takes the lock and starts UnlockAfterDelay, which releases it after
 * the delay.
 */
#include "ui/plugin/ui_extensions.h"

#include "engine/canvas/pointer_triggers.h"
#include "engine/canvas/ui_input.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"

namespace Pourwell::UIExtensions
{
namespace
{
constexpr float LockSeconds = 0.2f;

struct ClickLock
{
    bool held = false;
};

Event<const PointerEvent&>& EventOf(PointerTrigger& trigger, TriggerType type)
{
    switch (type)
    {
    case TriggerType::PointerDown:
        return trigger.Down;
    case TriggerType::PointerUp:
        return trigger.Up;
    case TriggerType::PointerEnter:
        return trigger.Entered;
    case TriggerType::PointerExit:
        return trigger.Exited;
    case TriggerType::PointerClick:
        break;
    }
    // Clicks leave the switch for this return, which also covers a value outside the enum.
    return trigger.Clicked;
}
} // namespace

void AddEvent(SceneObject& target, TriggerType triggerType, std::function<void(const PointerEvent&)> callback)
{
    Event<const PointerEvent&>& event = EventOf(target.GetOrAdd<PointerTrigger>(), triggerType);
    // Drops every handler of this trigger, including those not added through AddEvent.
    event.Clear();
    event.Add([callback = std::move(callback)](const PointerEvent& pointer) {
        // Tests and takes the lock in one step. An event that finds it held is dropped, not
        // queued.
        if (std::exchange(EngineState<ClickLock>().held, true))
            return;
        // Started first, so that a callback that throws does not leave everything locked.
        UnlockAfterDelay(LockSeconds);
        callback(pointer);
    });
}

void ClickButton(const Component& button)
{
    UiInput::SendClick(button.Object());
}

Task<> UnlockAfterDelay(float delaySeconds)
{
    co_await Wait::Seconds(delaySeconds);
    EngineState<ClickLock>().held = false;
}
} // namespace Pourwell::UIExtensions
