/*
 * Turns delivered input events into calls on scene objects. A pointer event is hit-tested, and its
 * messages go to the nearest object, from the hit one upwards, that has an active handler of the
 * kind; keys, text and compositions go to the selected object. One shared Dispatcher holds the
 * selection and the targets of the running press, which are chosen when the pointer goes down and
 * given up in EndPress. Handlers may change the selection, switch input off or destroy objects
 * while they run, so state is updated before most messages go out.
 */
#include "engine/canvas/ui_input.h"

#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/input/input.h"
#include "engine/system/engine_state.h"

namespace Pourwell
{
namespace
{
// In canvas units; DragThreshold scales it to pixels, so a scale factor of 1.5 gives 24.
constexpr float DragThresholdUnits = 16.0f;

// Collects the handlers before one is called, so a handler that adds or removes components does
// not disturb the loop in Send. Each reference watches its component's lifetime.
template <typename Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject& object)
{
    std::vector<Ref<Handler>> handlers;
    for (const std::shared_ptr<Component>& component : object.Components())
    {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled())
            handlers.emplace_back(handler, component->WatchLifetime());
    }
    return handlers;
}

// The search includes the object itself, and the result is empty when neither it nor an ancestor
// has such a handler.
template <typename Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object)
{
    while (object && HandlersOn<Handler>(*object).empty())
        object = object->Parent();
    return object;
}

/// The target is a copy, since a handler may change the field that it came from.
template <typename Handler, typename... Parameters, typename... Args>
void Send(Ref<SceneObject> target, void (Handler::*method)(Parameters...), Args&... args)
{
    if (!target)
        return;
    for (const Ref<Handler>& handler : HandlersOn<Handler>(*target))
    {
        // An earlier handler in the list may have destroyed this one.
        if (handler)
            Guarded("[UiInput] A handler failed", [&] { (handler.Get()->*method)(args...); });
    }
}

/// Follows one press from its start to its click or drag.
class Dispatcher : public Tracked
{
public:
    Dispatcher()
    {
        InputQueue::Delivered().Add(this, [this](const InputEvent& event) {
            if (enabled)
                std::visit([this](const auto& detail) { Handle(detail); }, event);
        });
    }

    void CancelPress()
    {
        // Cleared first, so that EndPress sends the pointer up and the end of a drag, but no
        // click.
        _clickTarget = nullptr;
        EndPress();
    }

    bool enabled = true;
    bool deselectsOnBackgroundPress = true;
    Ref<SceneObject> selected;

private:
    void Handle(const PointerMoved& moved)
    {
        MoveTo(moved.position);
        if (!_dragTarget || _event.delta == Vec2{})
            return;
        // OnDragPossible receives the event by reference and may clear useDragThreshold; the first
        // movement then starts the drag.
        const float threshold = _event.useDragThreshold ? UiInput::DragThreshold() : 0.0f;
        if (!_event.dragging && Distance(_event.pressPosition, _event.position) >= threshold)
            BeginDrag();
        // The movement that starts a drag also sends its first OnDrag, right after OnDragBegin.
        if (_event.dragging)
            Send(_dragTarget, &IDragHandler::OnDrag, _event);
    }

    void Handle(const PointerPressed& pressed)
    {
        MoveTo(pressed.position);
        _event.pressPosition = pressed.position;
        _event.useDragThreshold = true;
        _event.clickable = true;
        _pressTarget = NearestWith<IPressHandler>(_event.hit);
        _clickTarget = UiInput::ClickTargetOf(_event.hit);
        _dragTarget = NearestWith<IDragHandler>(_event.hit);

        // Selection comes before OnPointerDown, so a text field is already focused when the press
        // places its caret.
        const Ref<SceneObject> selectable = NearestWith<ISelectionHandler>(_event.hit);
        if (selectable || deselectsOnBackgroundPress)
            UiInput::Select(selectable);
        Send(_pressTarget, &IPressHandler::OnPointerDown, _event);
        Send(_dragTarget, &IDragHandler::OnDragPossible, _event);
        // A handler of either message above may clear clickable to keep this press from becoming a
        // click.
        if (!_event.clickable)
            _clickTarget = nullptr;
    }

    void Handle(const PointerReleased& released)
    {
        MoveTo(released.position);
        // Compares the objects that would take the click, not the graphics hit: pressing a
        // button's label and releasing on its icon still clicks.
        if (UiInput::ClickTargetOf(_event.hit) != _clickTarget)
            _clickTarget = nullptr;
        EndPress();
    }

    void Handle(const PointerCancelled&) { CancelPress(); }

    void Handle(const WheelTurned& wheel)
    {
        Send(NearestWith<IWheelHandler>(UiInput::HitTest(Pointer::Position())), &IWheelHandler::OnWheel, wheel.notches);
    }

    void Handle(const KeyPressed& key) { Send(selected, &ISelectionHandler::OnKey, key); }
    void Handle(const TextTyped& typed) { Send(selected, &ISelectionHandler::OnText, typed.text); }
    void Handle(const TextComposed& composed) { Send(selected, &ISelectionHandler::OnComposition, composed.text); }

    void MoveTo(Vec2 position)
    {
        // _event outlives the single events, so its position is still the previous one here.
        _event.delta = position - _event.position;
        _event.position = position;
        _event.hit = UiInput::HitTest(position);

        std::vector<Ref<SceneObject>> hovered;
        for (Ref<SceneObject> object = _event.hit; object; object = object->Parent())
            hovered.push_back(object);
        // Objects in both lists hear nothing: moving between two children of a panel sends exit
        // and enter to the children but not to the panel. Exits go out before enters.
        const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, hovered);
        SendHover(before, hovered, &IHoverHandler::OnPointerExit);
        SendHover(hovered, before, &IHoverHandler::OnPointerEnter);
    }

    void SendHover(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<SceneObject>>& except,
                   void (IHoverHandler::*method)(const PointerEvent&))
    {
        for (const Ref<SceneObject>& object : objects)
        {
            if (std::find(except.begin(), except.end(), object) == except.end())
                Send(object, method, _event);
        }
    }

    void BeginDrag()
    {
        _event.dragging = true;
        _clickTarget = nullptr;
        // A press target other than the drag target is released now, and the exchange keeps
        // EndPress from releasing it again. If both are the same object, it gets its pointer up
        // when the press ends.
        if (_pressTarget != _dragTarget)
            Send(std::exchange(_pressTarget, nullptr), &IPressHandler::OnPointerUp, _event);
        Send(_dragTarget, &IDragHandler::OnDragBegin, _event);
    }

    void EndPress()
    {
        // Each target is taken out before its message is sent, so a handler that switches input
        // off, and so re-enters EndPress, causes no second message.
        Send(std::exchange(_pressTarget, nullptr), &IPressHandler::OnPointerUp, _event);
        Send(std::exchange(_clickTarget, nullptr), &IClickHandler::OnPointerClick, _event);
        const Ref<SceneObject> dragged = std::exchange(_dragTarget, nullptr);
        if (_event.dragging)
            Send(dragged, &IDragHandler::OnDragEnd, _event);
        _event.dragging = false;
    }

    PointerEvent _event;
    Ref<SceneObject> _pressTarget;
    Ref<SceneObject> _clickTarget;
    Ref<SceneObject> _dragTarget;
    std::vector<Ref<SceneObject>> _hovered;
};

Dispatcher& State()
{
    return EngineState<Dispatcher>();
}
} // namespace

bool UiInput::IsEnabled()
{
    return State().enabled;
}

void UiInput::SetEnabled(bool enabled)
{
    // Only a change from on to off cancels the press.
    if (std::exchange(State().enabled, enabled) && !enabled)
        State().CancelPress();
}

Ref<SceneObject> UiInput::HitTest(Vec2 screenPoint)
{
    const Graphic* graphic = CanvasWalk::GraphicAt(screenPoint);
    return graphic ? &graphic->Object() : nullptr;
}

bool UiInput::IsPointerOverUi()
{
    return static_cast<bool>(HitTest(Pointer::Position()));
}

Ref<SceneObject> UiInput::ClickTargetOf(Ref<SceneObject> hit)
{
    return NearestWith<IClickHandler>(std::move(hit));
}

void UiInput::SendClick(SceneObject& object)
{
    PointerEvent event;
    event.position = Pointer::Position();
    event.hit = object;
    // Unlike a press, this does not climb to an ancestor: the object itself is selected, and only
    // its own click handlers are called.
    Select(object);
    Send(event.hit, &IClickHandler::OnPointerClick, event);
}

Ref<SceneObject> UiInput::Selected()
{
    return State().selected;
}

void UiInput::Select(Ref<SceneObject> object)
{
    if (State().selected == object)
        return;
    // The new selection is stored first, so handlers of OnDeselected already see it. If one of
    // them selects something else, the check below keeps OnSelected from reaching an object that
    // is no longer selected.
    Send(std::exchange(State().selected, object), &ISelectionHandler::OnDeselected);
    if (State().selected == object)
        Send(object, &ISelectionHandler::OnSelected);
}

bool UiInput::DeselectsOnBackgroundPress()
{
    return State().deselectsOnBackgroundPress;
}

void UiInput::SetDeselectsOnBackgroundPress(bool deselects)
{
    State().deselectsOnBackgroundPress = deselects;
}

float UiInput::DragThreshold()
{
    return DragThresholdUnits * Canvas::ScaleFactorFor(Canvas::DefaultReferenceResolution);
}

void UiInput::Start()
{
    // Reaching the state is enough, since the Dispatcher subscribes to the input queue in its
    // constructor.
    State();
}
} // namespace Pourwell
