/*
 * Builds tweens for canvas objects out of pairs of getters and setters. Property wraps such a pair
 * in the callbacks that Tween::To takes, and the functions for rectangles then link the tween to
 * the rectangle's object as well.
 */
#include "engine/canvas/ui_tween.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace Pourwell::UiTween
{
namespace
{
template <typename Target, typename Value, typename Getter, typename Setter>
Tween Property(Target& target, Getter get, Setter set, Value end, float duration)
{
    // The target is captured by reference, so it must still exist whenever a callback runs. The
    // accessors are copied, and std::invoke accepts member functions and lambdas alike.
    return Tween::To<Value>(
        target, [&target, get] { return std::invoke(get, target); },
        [&target, set](Value value) { std::invoke(set, target, value); }, end, duration);
}
} // namespace

Tween Fade(Graphic& graphic, float alpha, float duration)
{
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(GroupAlpha& group, float alpha, float duration)
{
    return Property(group, &GroupAlpha::Alpha, &GroupAlpha::SetAlpha, alpha, duration);
}

Tween TintTo(Graphic& graphic, Color color, float duration)
{
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Fill(Image& image, float amount, float duration)
{
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween Move(UiRect& rect, Vec2 position, float duration)
{
    return Property(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, position, duration)
        .Link(rect.Object());
}

Tween MoveX(UiRect& rect, float x, float duration)
{
    const auto get = [](const UiRect& moved) { return moved.AnchoredPosition().x; };
    // The setter reads the present y at each step, so MoveX and MoveY can run together on one
    // rectangle.
    return Property(rect, get, &UiRect::SetAnchoredX, x, duration).Link(rect.Object());
}

Tween MoveY(UiRect& rect, float y, float duration)
{
    const auto get = [](const UiRect& moved) { return moved.AnchoredPosition().y; };
    return Property(rect, get, &UiRect::SetAnchoredY, y, duration).Link(rect.Object());
}

Tween Resize(UiRect& rect, Vec2 size, float duration)
{
    // In a parent 400 wide with anchors at 0 and 1, a target x of -40 ends at a width of 360.
    return Property(rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, size, duration).Link(rect.Object());
}
} // namespace Pourwell::UiTween
