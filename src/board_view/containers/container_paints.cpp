#include "board_view/containers/container_paints.h"

#include "board_view/containers/tray_floor.h"
#include "engine/render/shape.h"

namespace Pourwell::View::ContainerPaints
{
namespace
{
// Depths inside the cells, in pixels. Each well begins just inside the edge of the diru of its stage.
constexpr float EdgeDepth = 2.0f;
constexpr float WellDepth = 16.0f;
constexpr float InnerWellDepth = 34.0f;
// Where a layer's shell begins, far enough inside the block below for that block's colour to read as a band.
constexpr float InnerEdgeDepth = 22.0f;
constexpr float LayerGlaze = 0.3f;

constexpr Color White = Color::White();
constexpr Color Shadow = Color::Hex(0x0d1233);

/// From 0 to 1 over the one pixel in which the depth passes the edge.
float Inside(float depth, float edge)
{
    return Clamp01(depth - edge + 0.5f);
}

/// 1 at the centre, falling softly to 0 at the reach.
float Near(float value, float center, float reach)
{
    return SmoothStep(1.0f, 0.0f, std::abs(value - center) / reach);
}

float Luminance(Color color)
{
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

/// A wide and a narrow slanting reflection, repeating.
float Streaks(Vec2 point)
{
    const float across = Repeat(point.x - 0.7f * point.y + 60.0f, 230.0f);
    return Inside(15.0f, std::abs(across - 50.0f)) + Inside(4.0f, std::abs(across - 79.0f));
}

/// Rounds a face off at its edge: bright where that faces the light, and shaded opposite.
Color Bevelled(Color face, const ShapeTexel& texel, float edge)
{
    const float gleam = Near(texel.depth, edge + 4.0f, 4.5f);
    face = Lerp(face, White, gleam * (0.14f + 0.58f * Clamp01(texel.lit)));
    return Lerp(face, Deepened(face, 0.85f), Near(texel.depth, edge, 5.0f) * Clamp01(-texel.lit));
}

/// Makes a face a slab: a dark outline, a lip below and a soft shadow.
Color Slab(const ShapeTexel& texel, Color face, Color lip)
{
    const float body = std::max(texel.depth, texel.lipDepth);
    const Color side = Lerp(Deepened(lip, 0.6f), lip, Inside(body, EdgeDepth + 1.5f));
    const Color solid = Lerp(side, Bevelled(face, texel, EdgeDepth + 1.5f), Inside(texel.depth, EdgeDepth + 1.5f));
    const float cover = Inside(body, EdgeDepth);
    const float shadow = 0.4f * SmoothStep(0.0f, 1.0f, (texel.shadowDepth + 4.0f) / 10.0f);
    return Lerp(Shadow, solid, cover).WithAlpha(Lerp(shadow, 1.0f, cover));
}

/// The floor of a tray. A picture asks at each of its pixels, in one tint, so the last answer is kept.
Color WellColor(Color tint)
{
    thread_local Color lastTint = Color::Clear();
    thread_local Color lastFloor = TrayFloor::Of(lastTint);
    if (tint != lastTint)
    {
        lastTint = tint;
        lastFloor = TrayFloor::Of(tint);
    }
    return lastFloor;
}

/// A rim around a sunken floor.
Color Hollowed(const ShapeTexel& texel, Color tint, float wellDepth)
{
    // A dark rim is lightened, to stand out from the dark board.
    const float lift = 0.16f * InverseLerp(0.55f, 0.25f, Luminance(tint));
    Color rim = Lerp(tint, White, lift + 0.16f * Clamp01(texel.height));
    rim = Lerp(rim, White, 0.45f * Near(texel.depth, wellDepth - 2.0f, 3.0f) * Clamp01(-texel.lit));
    if (texel.depth < wellDepth - 1.0f)
        return rim;

    Color floor = Lerp(WellColor(tint), tint, 0.16f * (1.0f - Clamp01(texel.height)));
    floor = Lerp(floor, White, 0.08f * Streaks(texel.point));
    const float shade = Near(texel.depth, wellDepth, 11.0f + 7.0f * texel.lit) * (0.5f + 0.25f * texel.lit);
    floor = Lerp(floor, Deepened(tint, 0.3f), shade);
    return Lerp(rim, floor, Inside(texel.depth, wellDepth));
}

float Noise(Vec2Int cell, unsigned salt)
{
    unsigned bits = static_cast<unsigned>(cell.x) * 374761393u + static_cast<unsigned>(cell.y) * 668265263u + salt;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    return static_cast<float>((bits ^ (bits >> 16)) & 0xFFFFu) / 65535.0f;
}

/// One of the irregular plates that a surface is cracked into.
struct Facet
{
    /// From 0 to 1, the same all over the plate.
    float shade = 0.0f;
    /// Roughly the pixels to the nearest crack.
    float crack = 0.0f;
};

Facet FacetAt(Vec2 point, float size)
{
    const Vec2 scaled = point / size;
    const Vec2Int home{FloorToInt(scaled.x), FloorToInt(scaled.y)};
    float nearest = 9.0f;
    float second = nearest;
    Vec2Int owner;
    for (int index = 0; index < 9; ++index)
    {
        const Vec2Int cell = home + Vec2Int{index % 3 - 1, index / 3 - 1};
        const float distance = (cell.ToVec2() + Vec2{Noise(cell, 1), Noise(cell, 77777)} - scaled).LengthSquared();
        second = std::min(second, std::max(distance, nearest));
        if (distance < nearest)
        {
            nearest = distance;
            owner = cell;
        }
    }
    return {Noise(owner, 4242), (std::sqrt(second) - std::sqrt(nearest)) * size * 0.5f};
}

/// How much of a pixel the staggered pattern of question marks covers.
float QuestionMarks(Vec2 point)
{
    constexpr float Pitch = 64.0f;
    static const Shape mark = Shape::Circle({0.0f, 8.0f}, 8.0f)
                                  .Outline(6.0f)
                                  .Minus(Shape::RoundedRect({-14.0f, -8.0f, 14.0f, 15.0f}, 0.0f))
                                  .Plus(Shape::Line({0.0f, 0.0f}, {0.0f, -5.0f}, 6.0f))
                                  .Plus(Shape::Circle({0.0f, -15.0f}, 3.8f));
    const bool oddRow = FloorToInt(point.y / Pitch) % 2 != 0;
    const Vec2 local = Vec2{Repeat(point.x, Pitch), Repeat(point.y, Pitch)} - Vec2{Pitch, Pitch} * 0.5f;
    const Vec2 tilted = local + local.Perpendicular() * (oddRow ? 0.25f : -0.25f);
    return mark.bounds.Expanded(1.0f).Contains(tilted) ? Inside(0.0f, mark.distance(tilted)) : 0.0f;
}
} // namespace

Color Deepened(Color color, float brightness)
{
    const float peak = std::max({color.r, color.g, color.b, 0.01f});
    const auto deepen = [=](float channel) { return channel * Lerp(1.0f, channel / peak, 0.75f) * brightness; };
    return {deepen(color.r), deepen(color.g), deepen(color.b)};
}

Color Tray(const ShapeTexel& texel, Color tint)
{
    return Slab(texel, Hollowed(texel, tint, WellDepth), Deepened(tint, 0.66f));
}

Color InnerTray(const ShapeTexel& texel, Color tint)
{
    const Color face = Bevelled(Hollowed(texel, tint, InnerWellDepth), texel, InnerEdgeDepth + 2.0f);
    const Color shell = Lerp(Deepened(tint, 0.45f), face, Inside(texel.depth, InnerEdgeDepth + 2.0f));
    const float cover = Inside(texel.depth, InnerEdgeDepth);
    // Between the block's rim and the shell, the floor of the block below shows, lit so that its colour reads.
    const float glaze = LayerGlaze * Inside(texel.depth, WellDepth);
    return Lerp(White.WithAlpha(glaze), shell, cover).WithAlpha(Lerp(glaze, 1.0f, cover));
}

Color Stone(const ShapeTexel& texel, Color)
{
    const Facet facet = FacetAt(texel.point, 66.0f);
    Color face = Lerp(Color::Hex(0x7f8594), Color::Hex(0xb4b8c2), 0.55f * facet.shade + 0.45f * texel.height);
    face = Lerp(face, White, 0.16f * Near(facet.crack, 4.0f, 3.0f));
    face = Lerp(face, Color::Hex(0x4d5263), 0.85f * Inside(1.6f, facet.crack));
    const float grit = Noise({FloorToInt(texel.point.x / 3.0f), FloorToInt(texel.point.y / 3.0f)}, 9);
    return Slab(texel, face.Shaded(0.96f + 0.08f * grit), Color::Hex(0x555a6b));
}

Color Ice(const ShapeTexel& texel, Color)
{
    const Facet facet = FacetAt(texel.point, 74.0f);
    Color face = Lerp(Color::Hex(0x6cc8f5), Color::Hex(0xc4f0ff), 0.5f * facet.shade + 0.5f * texel.height);
    face = Lerp(face, White, 0.55f * Inside(1.0f, facet.crack) + 0.35f * Streaks(texel.point));
    face = Lerp(face, Color::Hex(0xeafaff), 0.85f * Near(texel.depth, 6.0f, 12.0f + 8.0f * facet.shade));
    return Slab(texel, face, Color::Hex(0x5fb2e8));
}

Color Hidden(const ShapeTexel& texel, Color)
{
    Color cloth = Lerp(Color::Hex(0x2a2740), Color::Hex(0x45405f), texel.height);
    cloth = Lerp(cloth, Color::Hex(0x8f88b8), 0.75f * QuestionMarks(texel.point));
    const Color face = Lerp(Color::Hex(0x8b85ab), cloth, Inside(texel.depth, 11.0f));
    return Slab(texel, face, Color::Hex(0x484362));
}

Color Stroke(const ShapeTexel& texel, Color)
{
    const float body = std::max(texel.depth, texel.lipDepth);
    const float glow = body < 0.0f ? 0.45f * Near(body, -2.0f, 7.0f) : 0.0f;
    return White.WithAlpha(std::max(Inside(3.5f, std::abs(body - 1.0f)), glow));
}
} // namespace Pourwell::View::ContainerPaints
