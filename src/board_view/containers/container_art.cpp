/*
 * Supplies the pictures and text styles of containers, and the names under which their icons are
 * found. Blocks, tunnels and overlays are painted to fit a shape, with the shape's key in the
 * sprite's name; the count badge is painted here layer by layer. The key functions only choose
 * names, by lock grade or by the shape's size along an axis. ArrowOutlineOf and ArrowParts belong
 * together: the first gives an arrow's proportions, the second turns them into rectangles on its
 * picture.
 */
#include "board_view/containers/container_art.h"

#include "base/format.h"
#include "board_view/containers/container_paints.h"
#include "board_view/diru/diru_palette.h"
#include "engine/render/painter.h"
#include "ui/kit/tone.h"

namespace Pourwell::View::ContainerArt
{
using Core::ColorType;
using Core::ContainerMoveAxis;
using Core::LockGrade;
using Core::ShapeDef;

namespace
{
constexpr float LabelOutline = 0.14f;
constexpr float LabelOutlineBrightness = 0.4f;

struct GradeKeys
{
    std::string_view lock;
    std::string_view key;
    std::string_view countStyle;
};

// One row per grade keeps the lock, its key and the style of its count together for the three
// functions that read it. An unlisted grade gets empty keys.
GradeKeys KeysOf(LockGrade grade)
{
    switch (grade)
    {
    case LockGrade::Gold:
        return {"Lock_00", "Lock_key00", "Gold"};
    case LockGrade::Silver:
        return {"Lock_01", "Lock_key01", "Silver"};
    case LockGrade::Bronze:
        return {"Lock_02", "Lock_key02", "Bronze"};
    default:
        return {};
    }
}

// The badge is painted at twice its size on the board: 50 pixels of a cell of 128.
constexpr int BadgeSide = 100;
// At 128 pixels for a cell this is 256, so the 100 pixels of the badge span about 0.39 of a cell.
constexpr float BadgePixelsPerUnit = 2.0f * PixelsPerCell;
/// Where the number sits: a pixel left of the middle and one above it.
constexpr Vec2 BadgeCenter{48.0f, 52.0f};
constexpr float BadgeRadius = 45.0f;
constexpr float BadgeInkWidth = 4.0f;
constexpr float BadgeRimWidth = 5.0f;
// The disc reaches from 3 to 93 across and from 7 to 97 upwards. Moved by this drop, its shadow
// ends at 95 on the right and 4 at the bottom, which leaves at least 4 pixels for the blur.
constexpr Vec2 BadgeShadowDrop{2.0f, -3.0f};
constexpr float BadgeShadowAlpha = 0.45f;
constexpr float BadgeShadowBlur = 4.0f;
constexpr Color BadgeRimShade = Color::Hex(0xdde2f0);
// A deep core, so that the white number stands out on every colour.
constexpr float BadgeCoreLow = 0.5f;
constexpr float BadgeCoreHigh = 0.75f;

SpritePtr PaintMultiLayerBadge(std::string name, Color tint)
{
    // The radii are 45, 41 and 36. Each is filled over the one before, so 4 pixels of ink and 5 of
    // rim stay visible around the core.
    const Shape disc = Shape::Circle(BadgeCenter, BadgeRadius);
    const Shape rim = disc.Grown(-BadgeInkWidth);
    const Shape core = rim.Grown(-BadgeRimWidth);
    // Both gradients run over the whole disc, from 7 to 97. The core covers only 16 to 88 of that,
    // so it shows neither end colour in full.
    const Vec2 bottom = BadgeCenter - Vec2{0.0f, BadgeRadius};
    const Vec2 top = BadgeCenter + Vec2{0.0f, BadgeRadius};
    return Painter(BadgeSide, BadgeSide)
        .Fill(disc.Moved(BadgeShadowDrop), Kit::Ink.WithAlpha(BadgeShadowAlpha), BadgeShadowBlur)
        .Fill(disc, Kit::Ink)
        .Fill(rim, LinearGradient(bottom, BadgeRimShade, top, Color::White()))
        .Fill(core, LinearGradient(bottom, ContainerPaints::Deepened(tint, BadgeCoreLow), top,
                                   ContainerPaints::Deepened(tint, BadgeCoreHigh)))
        .ToSprite({.pixelsPerUnit = BadgePixelsPerUnit, .name = std::move(name)});
}

// A shape one cell wide and three high is short along the horizontal axis and long along the
// vertical one.
bool IsShortAlong(const ShapeDef& shape, ContainerMoveAxis axis)
{
    return (axis == ContainerMoveAxis::Horizontal ? shape.Width : shape.Height) < 2;
}
} // namespace

SpritePtr Block(ColorType color, const ShapeDef& shape)
{
    // Stone has a paint of its own, but is tinted like the other colours.
    const ShapePaint paint = color == ColorType::Stone ? ContainerPaints::Stone : ContainerPaints::Tray;
    return PaintShape(Format("Block_{0}_{1}", color, shape.Key), shape, paint, Tint(color));
}

SpritePtr Tunnel(ColorType color, const ShapeDef& shape)
{
    return PaintShape(Format("Tunnel_{0}_{1}", color, shape.Key), shape, ContainerPaints::InnerTray, Tint(color));
}

SpritePtr Stroke(const ShapeDef& shape)
{
    // The stroke, ice and hidden pictures take no tint, so the shape's key alone tells their names
    // apart.
    return PaintShape("Block_stroke_" + shape.Key, shape, ContainerPaints::Stroke);
}

SpritePtr Ice(const ShapeDef& shape)
{
    return PaintShape("Ice_" + shape.Key, shape, ContainerPaints::Ice);
}

SpritePtr Hidden(const ShapeDef& shape)
{
    return PaintShape("Hidden_" + shape.Key, shape, ContainerPaints::Hidden);
}

SpritePtr MultiLayerBadge(ColorType color)
{
    const std::string name = Format("MultiLayer_CountBadge_{0}", color);
    return Sprites::Generated("board/containers/" + name, [&] { return PaintMultiLayerBadge(name, Tint(color)); });
}

SpritePtr Find(std::string_view name)
{
    return Sprites::Find("board/containers/" + std::string(name));
}

Color Tint(ColorType color)
{
    return Color::FromBytes(DiruPalette::Resolve(color, 0));
}

TextStyle LabelStyle(ColorType color)
{
    return TextStyle::Outlined(ContainerPaints::Deepened(Tint(color), LabelOutlineBrightness), LabelOutline);
}

std::string_view LockSpriteKey(LockGrade grade)
{
    return KeysOf(grade).lock;
}

std::string_view KeySpriteKey(LockGrade grade)
{
    return KeysOf(grade).key;
}

std::string_view LockCountMaterialKey(LockGrade grade)
{
    return KeysOf(grade).countStyle;
}

std::string CountdownArrowSpriteKey(const ShapeDef& shape, ContainerMoveAxis axis)
{
    const std::string direction = axis == ContainerMoveAxis::Horizontal ? "Width" : "Length";
    // For a shape one cell wide and three high this gives "CountArrow_Width01" or
    // "CountArrow_Length02".
    return "CountArrow_" + direction + (IsShortAlong(shape, axis) ? "01" : "02");
}

std::string_view ArrowSpriteKey(const ShapeDef& shape, ContainerMoveAxis axis)
{
    return IsShortAlong(shape, axis) ? "Arrow00" : "Arrow01";
}

ArrowOutline ArrowOutlineOf(const ShapeDef& shape, ContainerMoveAxis axis, bool countsDown)
{
    const bool isShort = IsShortAlong(shape, axis);
    // Measured on the drawings of arrows.svg, with their outline.
    if (countsDown)
        return isShort ? ArrowOutline{0.208f, 0.309f, 0.809f} : ArrowOutline{0.173f, 0.321f, 0.845f};
    // Plain arrows set no hub and leave it at its default.
    return isShort ? ArrowOutline{0.276f, 0.426f} : ArrowOutline{0.173f, 0.435f};
}

// The head is a share of the picture's length, the shaft and hub shares of its height. With a
// length of 2 and a head of 0.25, the left head is centred on -0.75 and covers -1 to -0.5.
std::vector<Rect> ArrowParts(const ArrowOutline& outline, const Rect& picture)
{
    const bool alongX = picture.width >= picture.height;
    const float length = alongX ? picture.width : picture.height;
    const float height = alongX ? picture.height : picture.width;
    // Laid along x from the picture's centre, and turned below when it stands upright.
    const std::array parts{
        Rect::FromCenter({(outline.head - 1.0f) * length * 0.5f, 0.0f}, {outline.head * length, height}),
        Rect::FromCenter({(1.0f - outline.head) * length * 0.5f, 0.0f}, {outline.head * length, height}),
        Rect::FromCenter({}, {length, outline.shaft * height}),
        Rect::FromCenter({}, {outline.hub * height, outline.hub * height}),
    };
    std::vector<Rect> placed;
    for (const Rect& part : parts)
    {
        // A part without area, such as a hub of 0, is left out.
        if (part.IsEmpty())
            continue;
        // Swapping the axes is enough to turn a part, as the set is symmetric about the origin.
        // The picture's centre may be added only after that, or it would be swapped too.
        const Rect turned = alongX ? part : Rect{part.y, part.x, part.height, part.width};
        placed.push_back({turned.x + picture.Center().x, turned.y + picture.Center().y, turned.width, turned.height});
    }
    return placed;
}
} // namespace Pourwell::View::ContainerArt
