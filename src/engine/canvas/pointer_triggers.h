#pragma once

#include "base/event.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Pourwell
{
/// Turns an object's presses, clicks and hovers into events. Drags pass on to a scroll view above.
class PointerTrigger final : public Component, public IPressHandler, public IClickHandler, public IHoverHandler
{
public:
    Event<const PointerEvent&> Down;
    Event<const PointerEvent&> Up;
    Event<const PointerEvent&> Clicked;
    Event<const PointerEvent&> Entered;
    Event<const PointerEvent&> Exited;

    void OnPointerDown(const PointerEvent& event) override { Down.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { Up.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { Entered.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited.Raise(event); }
};

/// Turns an object's drags into events.
class DragTrigger final : public Component, public IDragHandler
{
public:
    Event<const PointerEvent&> Began;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> Ended;

    void OnDragBegin(const PointerEvent& event) override { Began.Raise(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
    void OnDragEnd(const PointerEvent& event) override { Ended.Raise(event); }
};
} // namespace Pourwell
