/*
 * Paints the ends of portals in code and hands them out as sprites under a generated name. Find
 * builds the name from the wall, width, pair, picture and frame, and passes PaintEnd along to draw
 * that sprite. PaintEnd stacks a halo, rings and a swirl into one gate, or greys it and adds a bar
 * when it is blocked.
 */
#include "board_view/gimmicks/portal_art.h"

#include "base/format.h"
#include "engine/render/painter.h"

namespace Pourwell::View::PortalArt
{
namespace
{
constexpr int PixelsPerCell = 128;
// Room on each side of the gate for the halo, which reaches outside it.
constexpr int Margin = 20;
constexpr float Thickness = 58.0f;
constexpr Color Ink = Color::Hex(0x27305e);

struct PairLook
{
    std::string_view name;
    Color color;
};

constexpr std::array<PairLook, 2> PairLooks{
    {{"Blue", Color::FromBytes({60, 224, 255, 255})}, {"Orange", Color::FromBytes({255, 162, 49, 255})}}};

const PairLook& LookOf(int pair)
{
    // A pair outside the table takes the nearest look, so pair 5 is drawn and named as the last
    // one.
    return PairLooks[static_cast<size_t>(Clamp(pair, 0, CountOf(PairLooks) - 1))];
}

/// Spiral arms around a bright heart, stretched over the opening.
Paint Swirl(const Rect& area, Color color, float turn, float flare)
{
    return [=](Vec2 point) {
        const Vec2 offset = (point - area.Center()) / (area.Size() * 0.5f);
        const float radius = offset.Length();
        // The angle counts twice, which makes two arms, and the radius term bends them into
        // spirals. A whole turn shifts the phase by 2 Pi and gives the same picture again.
        const float arms = std::sin(2.0f * std::atan2(offset.y, offset.x) + 8.0f * radius + 2.0f * Pi * turn);
        const Color swirl = Lerp(Lerp(color, Color::Hex(0x1a1450), 0.72f), color, SmoothStep(0.0f, 1.0f, arms + 0.4f));
        // The white heart fades from a weight of 0.9 at the centre to 0 at radius 0.45. A flare of
        // 1 pushes that out to 0.95.
        return Lerp(swirl, Color::White(), 0.9f + flare - 2.0f * radius);
    };
}

void PaintBar(Painter& painter, Vec2 center)
{
    painter.Fill(Shape::Circle(center, 27.0f), Color::White())
        .Fill(Shape::Circle(center, 22.0f), BlockedColor)
        .Fill(Shape::RoundedRect(Rect::FromCenter(center, {28.0f, 9.0f}), 3.0f), Color::White());
}

SpritePtr PaintEnd(const Core::PortalEndSpec& end, Color color, Picture picture, int frame)
{
    const bool horizontal = end.Wall == Core::PortalWall::Bottom;
    const auto length = static_cast<float>(end.Width * PixelsPerCell);
    const Vec2 size = horizontal ? Vec2{length, Thickness} : Vec2{Thickness, length};
    const Rect area{Margin, Margin, size.x, size.y};
    const Shape gate = Shape::RoundedRect(area, Thickness);

    const bool blocked = picture == Picture::Blocked;
    const Color tone = blocked ? Lerp(color, Color::Hex(0x59607a), 0.6f) : color;
    const float progress = static_cast<float>(frame) / TransitFrameCount;
    // In and Out start at full flare and lose it over the transit; other pictures have none. Out
    // also turns the other way.
    const float flare = picture == Picture::In || picture == Picture::Out ? 1.0f - progress : 0.0f;
    const float turn = 2.0f * (picture == Picture::Out ? -progress : progress);

    Painter painter(RoundToInt(size.x) + 2 * Margin, RoundToInt(size.y) + 2 * Margin);
    if (!blocked)
        painter.Fill(gate.Grown(5.0f + 4.0f * flare), color.WithAlpha(0.6f + 0.4f * flare), Margin);
    // Each fill covers the middle of the one before, which leaves rings: 3.5 pixels of ink, 6.5 of
    // gradient, 2 of ink, then the swirl.
    painter.Fill(gate, Ink)
        .Fill(gate.Grown(-3.5f),
              LinearGradient(area.Min(), tone, {area.x, area.YMax()}, Lerp(tone, Color::White(), 0.65f)))
        .Fill(gate.Grown(-10.0f), Ink)
        .Fill(gate.Grown(-12.0f), Swirl(area.Expanded(-10.0f), blocked ? tone.Shaded(0.6f) : tone, turn, flare));
    if (blocked)
        PaintBar(painter, area.Center());
    return painter.ToSprite({.pixelsPerUnit = PixelsPerCell});
}
} // namespace

Color PairColor(int pair)
{
    return LookOf(pair).color;
}

std::string SpriteKey(Core::PortalWall wall, int width, int pair, std::string_view frame)
{
    return Format("Portal_{0}{1}_{2}_{3}", wall == Core::PortalWall::Bottom ? "H" : "V", width, LookOf(pair).name,
                  frame);
}

SpritePtr Find(const Core::PortalEndSpec& end, int pair, Picture picture, int frame)
{
    // A blocked end has no frame in its name, so one sprite serves whatever frame is asked for.
    const std::string name = picture == Picture::Blocked ? EnumName(picture) : Format("{0}_{1:00}", picture, frame);
    // Whatever changes the painting has to be in the name, or two different pictures would share
    // it. The lambda captures by reference, so it must run before Find returns.
    return Sprites::Generated("board/portals/" + SpriteKey(end.Wall, end.Width, pair, name),
                              [&] { return PaintEnd(end, PairColor(pair), picture, frame); });
}
} // namespace Pourwell::View::PortalArt
