#include "engine/render/painter.h"

namespace Pourwell
{
namespace
{
Color Over(Color top, Color bottom)
{
    const float alpha = top.a + bottom.a * (1.0f - top.a);
    return alpha > 0.0f ? LerpUnclamped(bottom, top, top.a / alpha).WithAlpha(alpha) : Color::Clear();
}
} // namespace

Paint LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor)
{
    const Vec2 slope = from == to ? Vec2() : (to - from) / (to - from).LengthSquared();
    return [=](Vec2 point) { return Lerp(fromColor, toColor, Dot(point - from, slope)); };
}

Paint RadialGradient(Vec2 center, float radius, Color inner, Color outer)
{
    return [=](Vec2 point) { return Lerp(inner, outer, InverseLerp(0.0f, radius, Distance(center, point))); };
}

Painter& Painter::Fill(const Shape& shape, const Paint& paint, float blur)
{
    const float edge = std::max(blur, 1.0f);
    const Rect picture = Rect::FromMinMax({}, Vec2Int{_bitmap.Width(), _bitmap.Height()}.ToVec2());
    const Rect area = shape.bounds.Expanded(edge).Intersection(picture);
    if (area.IsEmpty())
        return *this;

    for (int y = FloorToInt(area.y); y < std::min(CeilToInt(area.YMax()), _bitmap.Height()); ++y)
    {
        for (int x = FloorToInt(area.x); x < std::min(CeilToInt(area.XMax()), _bitmap.Width()); ++x)
        {
            const Vec2 point = Vec2Int{x, y}.ToVec2() + Vec2{0.5f, 0.5f};
            const float coverage = SmoothStep(0.0f, 1.0f, 0.5f - shape.distance(point) / edge);
            if (coverage <= 0.0f)
                continue;
            const Color color = paint(point);
            Color32& pixel = _bitmap.At(x, y);
            pixel = Over(color.WithAlpha(color.a * coverage), Color::FromBytes(pixel)).ToBytes();
        }
    }
    return *this;
}

Painter& Painter::Fill(const Shape& shape, Color color, float blur)
{
    return Fill(shape, [color](Vec2) { return color; }, blur);
}

SpritePtr Painter::ToSprite(SpriteOptions options) const
{
    return Sprites::Create(Texture::Create(_bitmap, TextureFilter::Mipmapped), std::move(options));
}
} // namespace Pourwell
