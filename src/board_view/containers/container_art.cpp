#include "board_view/containers/container_art.h"

#include "base/format.h"
#include "board_view/containers/container_paints.h"
#include "board_view/diru/diru_palette.h"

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

bool IsShortAlong(const ShapeDef& shape, ContainerMoveAxis axis)
{
    return (axis == ContainerMoveAxis::Horizontal ? shape.Width : shape.Height) < 2;
}
} // namespace

SpritePtr Block(ColorType color, const ShapeDef& shape)
{
    const ShapePaint paint = color == ColorType::Stone ? ContainerPaints::Stone : ContainerPaints::Tray;
    return PaintShape(Format("Block_{0}_{1}", color, shape.Key), shape, paint, Tint(color));
}

SpritePtr Tunnel(ColorType color, const ShapeDef& shape)
{
    return PaintShape(Format("Tunnel_{0}_{1}", color, shape.Key), shape, ContainerPaints::InnerTray, Tint(color));
}

SpritePtr Stroke(const ShapeDef& shape)
{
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
    return "CountArrow_" + direction + (IsShortAlong(shape, axis) ? "01" : "02");
}

std::string_view ArrowSpriteKey(const ShapeDef& shape, ContainerMoveAxis axis)
{
    return IsShortAlong(shape, axis) ? "Arrow00" : "Arrow01";
}
} // namespace Pourwell::View::ContainerArt
