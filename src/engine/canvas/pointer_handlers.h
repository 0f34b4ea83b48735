#pragma once

#include "engine/input/input_event.h"
#include "engine/scene/ref.h"

// A component takes pointer events by deriving from one of these. An event goes to the graphic under the pointer, or
// to the nearest object above it that has an enabled handler of that kind, and there to all such handlers.
namespace Pourwell
{
class SceneObject;

/// Positions are screen pixels.
struct PointerEvent
{
    Vec2 position;
    /// Since the last move.
    Vec2 delta;
    Vec2 pressPosition;
    /// The object of the graphic under the pointer.
    Ref<SceneObject> hit;
    bool dragging = false;
    /// Cleared in OnDragPossible, it makes the drag begin with the first move.
    bool useDragThreshold = true;
    /// Cleared in OnDragPossible, the press clicks nothing: it only catches what was moving under it.
    bool clickable = true;
};

class IPressHandler
{
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the pointer is by then, or as soon as another object takes over with a drag.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler
{
public:
    /// After OnPointerUp, when press and release were on this object and no drag began between them.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler
{
public:
    /// At the press.
    virtual void OnDragPossible(PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// Unlike the others, these reach every object from the graphic upwards.
class IHoverHandler
{
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

class IWheelHandler
{
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// A press selects its object, which then gets the keyboard.
class ISelectionHandler
{
public:
    virtual void OnSelected() {}
    virtual void OnDeselected() {}
    virtual void OnKey(const KeyPressed&) {}
    virtual void OnText(const std::string&) {}
    /// An input method's composition in progress; empty when it ended.
    virtual void OnComposition(const std::string&) {}

protected:
    ~ISelectionHandler() = default;
};
} // namespace Pourwell
