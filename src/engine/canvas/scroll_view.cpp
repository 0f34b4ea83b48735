#include "engine/canvas/scroll_view.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_layout.h"
#include "engine/scene/time.h"

namespace Pourwell
{
namespace
{
/// The share of its speed that a flung list still has after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float RestSpeed = 1.0f;
/// A press on a list faster than this, in units a second, stops it and clicks nothing in it: the row that the player
/// aimed at has moved on.
constexpr float CatchSpeed = 100.0f;
constexpr float RestDistance = 0.05f;
/// Of the critically damped spring at the ends, per second.
constexpr float SpringRate = 20.0f;
constexpr float PullResistance = 0.55f;
/// How quickly the speed of a fling follows the pointer's, per second.
constexpr float SpeedFollowRate = 20.0f;
constexpr float UnitsPerWheelNotch = 140.0f;

/// How far the content follows a pull past its end: ever less, and never a whole viewport.
float Resisted(float pull, float viewportSize)
{
    if (viewportSize <= 0.0f)
        return 0.0f;
    return std::copysign(viewportSize * (1.0f - 1.0f / (std::abs(pull) * PullResistance / viewportSize + 1.0f)), pull);
}
} // namespace

ScrollView& ScrollView::Build(UiRect& rect, Axis axis)
{
    UiRect& viewport = rect.CreateChild("Viewport").Stretch();
    viewport.Add<RectClip>();
    viewport.Add<HitArea>();
    UiRect& content = viewport.CreateChild("Content");
    if (axis == Axis::Vertical)
        content.StretchAcross(1.0f, 0.0f, 0.0f);
    else
        content.SetAnchors(Anchor::BottomLeft, Anchor::TopLeft).SetPivot(Anchor::Left).SetSizeDelta({});

    ScrollView& view = rect.Add<ScrollView>(axis);
    view.SetViewport(viewport);
    view.SetContent(content);
    return view;
}

float ScrollView::Overflow() const
{
    return _content ? Along(_content->RectIn(Viewport().Object()).Size() - Viewport().Size(), _axis) : 0.0f;
}

float ScrollView::NormalizedPosition() const
{
    if (!_content)
        return 0.0f;
    const Range range = TravelRange();
    const float travel = range.highest - range.lowest;
    if (travel > RestDistance)
        return (range.highest - Position()) / travel;
    return _axis == Axis::Vertical ? 1.0f : 0.0f;
}

void ScrollView::SetNormalizedPosition(float position)
{
    if (!_content)
        return;
    UiLayout::Flush();
    const Range range = TravelRange();
    SetPosition(LerpUnclamped(range.highest, range.lowest, position));
    StopMovement();
}

void ScrollView::Reveal(const UiRect& target)
{
    if (!_content)
        return;
    UiLayout::Flush();
    const Rect view = Viewport().LocalRect();
    const Rect area = target.RectIn(Viewport().Object());
    const float shift = Clamp(0.0f, Along(view.Min() - area.Min(), _axis), Along(view.Max() - area.Max(), _axis));
    SetPosition(TravelRange().Limit(Position() + shift));
    StopMovement();
}

void ScrollView::OnDragPossible(PointerEvent& event)
{
    if (std::abs(_velocity) > CatchSpeed && IsInContent(event.hit))
        event.clickable = false;
    StopMovement();
}

bool ScrollView::IsInContent(const Ref<SceneObject>& object) const
{
    return object && _content && object->IsWithin(_content->Object());
}

void ScrollView::OnDragBegin(const PointerEvent& event)
{
    _outerDrag = OuterHandlerFor(event);
    if (_outerDrag)
    {
        _outerDrag->OnDragBegin(event);
        return;
    }
    if (!_content || !_scrollable)
        return;
    _dragging = true;
    _grabOffset = Position() - Along(Viewport().ScreenToLocal(event.position), _axis);
    DragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (_outerDrag)
        _outerDrag->OnDrag(event);
    if (!_dragging || !_content)
        return;
    const float wanted = Along(Viewport().ScreenToLocal(event.position), _axis) + _grabOffset;
    const float limited = TravelRange().Limit(wanted);
    const float pull = _edges == ScrollEdges::Elastic ? wanted - limited : 0.0f;
    SetPosition(limited + Resisted(pull, Along(Viewport().Size(), _axis)));
}

void ScrollView::OnDragEnd(const PointerEvent& event)
{
    if (const Ref<IDragHandler> outer = std::exchange(_outerDrag, nullptr))
        outer->OnDragEnd(event);
    if (std::exchange(_dragging, false))
        DragEnded.Raise();
}

void ScrollView::OnWheel(Vec2 notches)
{
    if (!_content || !_scrollable || _dragging)
        return;
    const float turn = _axis == Axis::Vertical ? -notches.y : notches.y - notches.x;
    SetPosition(TravelRange().Limit(Position() + turn * UnitsPerWheelNotch));
    StopMovement();
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0.0f)
        return;
    if (!_dragging)
        Coast(seconds);
    else if (_inertia)
        _velocity = Lerp(_velocity, (Position() - _lastPosition) / seconds, seconds * SpeedFollowRate);

    const bool moved = std::exchange(_lastPosition, Position()) != Position();
    const float overflow = Overflow();
    const bool resized = std::abs(std::exchange(_lastOverflow, overflow) - overflow) > RestDistance;
    if (moved || resized)
        Scrolled.Raise();
}

void ScrollView::OnDisable()
{
    _dragging = false;
    StopMovement();
}

ScrollView::Range ScrollView::TravelRange() const
{
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->RectIn(Viewport().Object());
    const float lowest = Position() + Along(view.Max() - content.Max(), _axis);
    const float highest = Position() + Along(view.Min() - content.Min(), _axis);
    if (lowest <= highest)
        return {lowest, highest};

    // Content that is smaller than the viewport rests where its pivot says.
    const float rest = Lerp(highest, lowest, Along(_content->Pivot(), _axis));
    return {rest, rest};
}

void ScrollView::SetPosition(float position)
{
    _content->SetAnchoredPosition(WithAlong(_content->AnchoredPosition(), _axis, position));
}

void ScrollView::Coast(float seconds)
{
    const Range range = TravelRange();
    const float end = range.Limit(Position());
    const float past = Position() - end;
    if (_edges == ScrollEdges::Elastic && std::abs(past) > RestDistance)
    {
        const float decay = std::exp(-SpringRate * seconds);
        const float push = (_velocity + SpringRate * past) * seconds;
        const float stillPast = (past + push) * decay;
        const bool arrived = stillPast * past <= 0.0f || std::abs(stillPast) <= RestDistance;
        _velocity = arrived ? 0.0f : (_velocity - SpringRate * push) * decay;
        SetPosition(arrived ? end : end + stillPast);
        return;
    }

    _velocity *= std::pow(SpeedKeptPerSecond, seconds);
    if (std::abs(_velocity) < RestSpeed)
        StopMovement();
    const float next = Position() + _velocity * seconds;
    const bool stopped = _edges == ScrollEdges::Clamped && std::abs(next - range.Limit(next)) > RestDistance;
    SetPosition(stopped ? range.Limit(next) : next);
    if (stopped)
        StopMovement();
}

Ref<IDragHandler> ScrollView::OuterHandlerFor(const PointerEvent& event) const
{
    const Vec2 travel = event.position - event.pressPosition;
    const bool across = std::abs(Along(travel, _axis)) < std::abs(Along({travel.y, travel.x}, _axis));
    const Ref<SceneObject> parent = Object().Parent();
    return across && parent ? parent->GetInParent<IDragHandler>() : nullptr;
}
} // namespace Pourwell
