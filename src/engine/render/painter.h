#pragma once

#include "engine/render/shape.h"
#include "engine/render/sprite.h"

namespace Pourwell
{
/// The colour at each point.
using Paint = std::function<Color(Vec2 point)>;

Paint LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
Paint RadialGradient(Vec2 center, float radius, Color inner, Color outer);

/// Paints smooth-edged shapes over each other, for pictures that exist per colour or per shape. Coordinates are
/// pixels from the lower left corner.
class Painter
{
public:
    Painter(int width, int height) : _bitmap(width, height) {}

    /// The edge fades over `blur` pixels: a larger one makes a shadow or a glow.
    Painter& Fill(const Shape& shape, const Paint& paint, float blur = 1.0f);
    Painter& Fill(const Shape& shape, Color color, float blur = 1.0f);

    const Bitmap& Pixels() const { return _bitmap; }
    SpritePtr ToSprite(SpriteOptions options = {}) const;

private:
    Bitmap _bitmap;
};
} // namespace Pourwell
