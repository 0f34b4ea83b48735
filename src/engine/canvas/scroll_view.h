#pragma once

#include "base/event.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

namespace Pourwell
{
/// What happens at the ends of the content.
enum class ScrollEdges
{
    /// It can be pulled past them, and springs back.
    Elastic,
    Clamped
};

/// Moves a content rectangle behind a viewport by drag, inertia and the mouse wheel, on unscaled time. It scrolls by
/// the content's anchored position, which may also be set directly.
class ScrollView : public UiComponent, public IDragHandler, public IWheelHandler
{
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

    /// Makes a rectangle a whole scroll view, with a clipping "Viewport" that takes hits and an empty "Content" that
    /// hangs from its top (or left) edge. Give the content a size, or a layout group and a SizeFitter.
    static ScrollView& Build(UiRect& rect, Axis axis = Axis::Vertical);

    /// Late in each frame in which the content has moved or changed its size.
    Event<> Scrolled;
    Event<> DragBegan;
    Event<> DragEnded;

    /// A child of the viewport.
    Ref<UiRect> Content() const { return _content; }
    void SetContent(Ref<UiRect> content) { _content = std::move(content); }
    /// The view's own rectangle, unless set.
    UiRect& Viewport() const { return _viewport ? *_viewport : GetRect(); }
    void SetViewport(Ref<UiRect> viewport) { _viewport = std::move(viewport); }

    void SetEdges(ScrollEdges edges) { _edges = edges; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    /// Whether the player can move it.
    bool IsScrollable() const { return _scrollable; }
    void SetScrollable(bool scrollable) { _scrollable = scrollable; }

    /// How much larger the content is than the viewport; negative when it is smaller.
    float Overflow() const;
    /// 0 shows the content's bottom (or left) end and 1 its top (or right) end. Setting it does waiting layout first.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Scrolls just far enough to show something inside the content.
    void Reveal(const UiRect& target);

    /// Of the content, in units a second.
    Vec2 Velocity() const { return WithAlong({}, _axis, _velocity); }
    void SetVelocity(Vec2 velocity) { _velocity = Along(velocity, _axis); }
    void StopMovement() { _velocity = 0.0f; }
    bool IsDragging() const { return _dragging; }

    void OnDragPossible(PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The content's anchored positions at which its two ends meet the viewport's.
    struct Range
    {
        float lowest = 0.0f;
        float highest = 0.0f;

        float Limit(float position) const { return Clamp(position, lowest, highest); }
    };

    Range TravelRange() const;
    float Position() const { return Along(_content->AnchoredPosition(), _axis); }
    void SetPosition(float position);
    void Coast(float seconds);
    /// A drag across this view's axis belongs to a handler further up, such as a list around a carousel.
    Ref<IDragHandler> OuterHandlerFor(const PointerEvent& event) const;
    bool IsInContent(const Ref<SceneObject>& object) const;

    Axis _axis;
    Ref<UiRect> _content;
    Ref<UiRect> _viewport;
    Ref<IDragHandler> _outerDrag;
    ScrollEdges _edges = ScrollEdges::Elastic;
    bool _inertia = true;
    bool _scrollable = true;
    bool _dragging = false;
    float _velocity = 0.0f;
    /// From the pointer to the content, along the axis, when the drag began.
    float _grabOffset = 0.0f;
    float _lastPosition = 0.0f;
    float _lastOverflow = 0.0f;
};
} // namespace Pourwell
