#pragma once

#include "engine/scene/component.h"

namespace Pourwell
{
/// Points of a rectangle, for anchors and pivots.
namespace Anchor
{
inline constexpr Vec2 BottomLeft{0.0f, 0.0f};
inline constexpr Vec2 Bottom{0.5f, 0.0f};
inline constexpr Vec2 BottomRight{1.0f, 0.0f};
inline constexpr Vec2 Left{0.0f, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1.0f, 0.5f};
inline constexpr Vec2 TopLeft{0.0f, 1.0f};
inline constexpr Vec2 Top{0.5f, 1.0f};
inline constexpr Vec2 TopRight{1.0f, 1.0f};
} // namespace Anchor

/// Distances inwards from the four edges.
struct Insets
{
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float horizontal, float vertical)
    {
        return {horizontal, vertical, horizontal, vertical};
    }

    constexpr Vec2 Total() const { return {left + right, bottom + top}; }
    constexpr Rect Shrink(const Rect& rect) const
    {
        return Rect::FromMinMax(rect.Min() + Vec2{left, bottom}, rect.Max() - Vec2{right, top});
    }
};

enum class Axis
{
    Horizontal,
    Vertical
};

constexpr float Along(Vec2 vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The vector with one coordinate replaced.
constexpr Vec2 WithAlong(Vec2 vector, Axis axis, float value)
{
    return axis == Axis::Horizontal ? Vec2{value, vector.y} : Vec2{vector.x, value};
}

/// An object's rectangle, anchored to its parent's. It decides the object's local position, which is its pivot; scale
/// and rotation stay the object's. A new one is 100 by 100, in its parent's centre. Its values are never stale.
class UiRect final : public Component, public PositionSource
{
public:
    /// A new object with a rectangle.
    static UiRect& Create(std::string name, Ref<SceneObject> parent = {});
    /// The object's rectangle, added if it has none.
    static UiRect& Of(SceneObject& object);
    /// Null when it has none.
    static UiRect* TryOf(const SceneObject& object);

    UiRect& CreateChild(std::string name) { return Create(std::move(name), Object()); }
    /// Null when the parent object has no rectangle.
    UiRect* Parent() const;

    /// Adds a component to the object: rect.CreateChild("Icon").Place({0, 40}, {96, 96}).Add<Image>("ui/coin").
    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        return Object().Add<T>(std::forward<Args>(args)...);
    }

    /// Its centre at that distance from the parent's centre.
    UiRect& Place(Vec2 position, Vec2 size) { return Place(Anchor::Center, position, size); }
    /// Its own anchor point at that distance from the parent's: both anchors and the pivot are set to it.
    UiRect& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Covers the parent, less the insets.
    UiRect& Stretch(Insets insets = {});
    /// As wide as the parent less a margin on each side, with the pivot at anchorY (0 bottom, 1 top) of both.
    UiRect& StretchAcross(float anchorY, float y, float height, float margin = 0.0f);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    /// How much larger it is than the span of its anchors: its size, when they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }

    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    UiRect& SetPivot(Vec2 pivot);
    UiRect& SetAnchoredPosition(Vec2 position);
    UiRect& SetAnchoredX(float x) { return SetAnchoredPosition({x, _anchoredPosition.y}); }
    UiRect& SetAnchoredY(float y) { return SetAnchoredPosition({_anchoredPosition.x, y}); }
    UiRect& SetSizeDelta(Vec2 sizeDelta);
    UiRect& SetOffsets(Vec2 min, Vec2 max);
    UiRect& SetOffsetMin(Vec2 min) { return SetOffsets(min, OffsetMax()); }
    UiRect& SetOffsetMax(Vec2 max) { return SetOffsets(OffsetMin(), max); }
    /// Takes the other's anchors, pivot, position and size.
    UiRect& CopyPlacement(const UiRect& other);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These give the real size, whatever the anchors.
    UiRect& SetSize(Vec2 size) { return SetSizeDelta(size - AnchorSpan()); }
    UiRect& SetSizeAlong(Axis axis, float size);
    UiRect& SetWidth(float width) { return SetSizeAlong(Axis::Horizontal, width); }
    UiRect& SetHeight(float height) { return SetSizeAlong(Axis::Vertical, height); }

    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;
    /// The upright rectangle around it in the world. Under an overlay canvas the world is the screen, in pixels.
    Rect WorldRect() const { return Object().WorldMatrix().MapRect(LocalRect()); }
    /// The same in another object's space.
    Rect RectIn(const SceneObject& space) const;
    Rect ScreenRect() const { return ScreenMatrix().MapRect(LocalRect()); }

    /// From its own space to screen pixels, under any kind of canvas.
    Affine ScreenMatrix() const;
    Vec2 LocalToScreen(Vec2 point) const { return ScreenMatrix().MapPoint(point); }
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return ScreenMatrix().Inverse().MapPoint(screenPoint); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// The anchored position that would put its pivot on a screen point.
    Vec2 AnchoredPositionAt(Vec2 screenPoint) const;

    Vec2 ReadLocalPosition() const override { return AnchorPoint() + _anchoredPosition; }
    void WriteLocalPosition(Vec2 position) override { _anchoredPosition = position - AnchorPoint(); }

protected:
    void OnAttach() override;
    void OnDetach() override;
    void CopyTo(SceneObject& copy) const override;

private:
    static constexpr Vec2 DefaultSize{100.0f, 100.0f};

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    UiRect& ChangeShape(Vec2& field, Vec2 value);

    Vec2 _anchorMin = Anchor::Center;
    Vec2 _anchorMax = Anchor::Center;
    Vec2 _pivot = Anchor::Center;
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta = DefaultSize;
};

/// A component that needs a rectangle, and gives its object one. An override of OnAttach calls this one first.
class UiComponent : public Component
{
public:
    UiRect& GetRect() const { return *_ownRect; }

protected:
    void OnAttach() override { _ownRect = UiRect::Of(Object()); }

private:
    Ref<UiRect> _ownRect;
};
} // namespace Pourwell
