#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"

/// Pointer bindings that share one lock: after any of them has run, all are ignored for 0.2 s of game time.
namespace Pourwell::UIExtensions
{
enum class TriggerType
{
    PointerDown,
    PointerUp,
    PointerClick,
    PointerEnter,
    PointerExit
};

/// Replaces what was bound to that trigger of the object.
void AddEvent(SceneObject& target, TriggerType triggerType, std::function<void(const PointerEvent&)> callback);
/// Selects the button and clicks it, as a tap would.
void ClickButton(const Component& button);
Task<> UnlockAfterDelay(float delaySeconds);
} // namespace Pourwell::UIExtensions
