#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/scene_object.h"

namespace Pourwell
{
/// Sends the pointer and the keyboard to the canvases. There is one, for all scenes.
class UiInput
{
public:
    /// The global switch. Turning it off ends a running press without a click. Pointer is not affected.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    /// The object of the topmost graphic that takes hits at a screen point.
    static Ref<SceneObject> HitTest(Vec2 screenPoint);
    static bool IsPointerOverUi();
    /// The object that a click on this one would reach.
    static Ref<SceneObject> ClickTargetOf(Ref<SceneObject> hit);
    /// Selects the object and gives it a click, without a press and wherever the pointer is.
    static void SendClick(SceneObject& object);

    static Ref<SceneObject> Selected();
    /// An empty one clears the selection.
    static void Select(Ref<SceneObject> object);
    /// Whether a press on something that cannot be selected clears the selection, as it does at first.
    static bool DeselectsOnBackgroundPress();
    static void SetDeselectsOnBackgroundPress(bool deselects);

    /// How far the pointer moves, in pixels, before a press becomes a drag.
    static float DragThreshold();

    /// Makes sure that input is being delivered. Each canvas calls it.
    static void Start();
};
} // namespace Pourwell
