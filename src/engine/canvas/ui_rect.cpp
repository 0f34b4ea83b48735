/*
 * Works out a rectangle's size and position afresh on each request from its stored anchors, pivot,
 * anchored position and size delta, together with the parent's rectangle. Nothing derived is kept,
 * so a change in a parent needs no passing down. Size climbs through AnchorSpan and the local
 * position through AnchorPoint, which the object reads by way of its position source. Setters that
 * alter the shape go through ChangeShape and mark layout dirty, while a mere move does not.
 */
#include "engine/canvas/ui_rect.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_layout.h"

namespace Pourwell
{
UiRect& UiRect::Create(std::string name, Ref<SceneObject> parent)
{
    return SceneObject::Create(std::move(name), std::move(parent)).Add<UiRect>();
}

UiRect& UiRect::Of(SceneObject& object)
{
    UiRect* rect = TryOf(object);
    return rect ? *rect : object.Add<UiRect>();
}

UiRect* UiRect::TryOf(const SceneObject& object)
{
    return dynamic_cast<UiRect*>(object.GetPositionSource());
}

UiRect* UiRect::Parent() const
{
    const SceneObject* parent = Object().Parent().Get();
    return parent ? TryOf(*parent) : nullptr;
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 position, Vec2 size)
{
    return SetAnchor(anchor).SetPivot(anchor).SetAnchoredPosition(position).SetSizeDelta(size);
}

UiRect& UiRect::Stretch(Insets insets)
{
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    // With insets of 10 in a parent of 400 by 300, the size delta becomes -20 by -20 and the size
    // 380 by 280.
    return SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

UiRect& UiRect::StretchAcross(float anchorY, float y, float height, float margin)
{
    SetAnchors({0.0f, anchorY}, {1.0f, anchorY}).SetPivot({0.5f, anchorY});
    return SetAnchoredPosition({0.0f, y}).SetSizeDelta({-2.0f * margin, height});
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max)
{
    return ChangeShape(_anchorMin, min).ChangeShape(_anchorMax, max);
}

UiRect& UiRect::SetPivot(Vec2 pivot)
{
    return ChangeShape(_pivot, pivot);
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position)
{
    _anchoredPosition = position;
    return *this;
}

UiRect& UiRect::SetSizeDelta(Vec2 sizeDelta)
{
    return ChangeShape(_sizeDelta, sizeDelta);
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max)
{
    // The present pivot enters the position, so set the pivot before the offsets. With a centred
    // pivot, {10, 20} and {-30, -40} give a size delta of {-40, -60} and a position of {-10, -10}.
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

UiRect& UiRect::CopyPlacement(const UiRect& other)
{
    SetAnchors(other._anchorMin, other._anchorMax).SetPivot(other._pivot);
    return SetAnchoredPosition(other._anchoredPosition).SetSizeDelta(other._sizeDelta);
}

Vec2 UiRect::Size() const
{
    return AnchorSpan() + _sizeDelta;
}

UiRect& UiRect::SetSizeAlong(Axis axis, float size)
{
    return SetSizeDelta(WithAlong(_sizeDelta, axis, size - Along(AnchorSpan(), axis)));
}

Rect UiRect::LocalRect() const
{
    const Vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect UiRect::RectIn(const SceneObject& space) const
{
    if (!Object().IsWithin(space))
        return (space.WorldMatrix().Inverse() * Object().WorldMatrix()).MapRect(LocalRect());

    // Going straight up stays exact, and works while something further above is scaled to nothing.
    Affine matrix;
    // There is no test for null here: IsWithin has already shown that space is met on the way up.
    for (const SceneObject* object = &Object(); object != &space; object = object->Parent().Get())
        matrix = object->LocalMatrix() * matrix;
    return matrix.MapRect(LocalRect());
}

Affine UiRect::ScreenMatrix() const
{
    const Ref<Canvas> canvas = Object().GetInParent<Canvas>();
    return canvas ? canvas->WorldToScreen() * Object().WorldMatrix() : Object().WorldMatrix();
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const
{
    const Affine matrix = ScreenMatrix();
    // A rectangle scaled to nothing has no inverse matrix and contains no point.
    return matrix.Determinant() != 0.0f && LocalRect().Contains(matrix.Inverse().MapPoint(screenPoint));
}

Vec2 UiRect::AnchoredPositionAt(Vec2 screenPoint) const
{
    const UiRect* parent = Parent();
    return (parent ? parent->ScreenToLocal(screenPoint) : screenPoint) - AnchorPoint();
}

void UiRect::OnAttach()
{
    Object().SetPositionSource(this);
    _anchoredPosition = {};
}

void UiRect::OnDetach()
{
    if (Object().GetPositionSource() == this)
        Object().SetPositionSource(nullptr);
}

void UiRect::CopyTo(SceneObject& copy) const
{
    Of(copy).CopyPlacement(*this);
}

Vec2 UiRect::AnchorSpan() const
{
    // Coinciding anchors span nothing whatever the parent's size, which ends the climb through the
    // parents early.
    const UiRect* parent = _anchorMin == _anchorMax ? nullptr : Parent();
    return parent ? parent->Size() * (_anchorMax - _anchorMin) : Vec2{};
}

Vec2 UiRect::AnchorPoint() const
{
    const UiRect* parent = Parent();
    if (!parent)
        return {};
    const Vec2 fromParentPivot = _anchorMin + (_anchorMax - _anchorMin) * _pivot - parent->_pivot;
    // Anchors at the top right of a 400 by 300 parent with a centred pivot give {200, 150}. A zero
    // factor skips the parent's Size, which may climb further.
    return fromParentPivot == Vec2{} ? Vec2{} : parent->Size() * fromParentPivot;
}

UiRect& UiRect::ChangeShape(Vec2& field, Vec2 value)
{
    // Writing an equal value leaves layout unmarked.
    if (field != value)
    {
        field = value;
        UiLayout::MarkDirty(Object());
    }
    return *this;
}
} // namespace Pourwell
