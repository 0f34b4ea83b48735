#pragma once

#include "engine/render/sprite.h"
#include "engine/text/text_style.h"
#include "levels/model/container_spec.h"
#include "levels/model/shape_catalog.h"

/// The pictures of containers. Those of a shape are painted on demand, centred on its bounding box; they are shared,
/// and freed when the last holder lets go, so that only the colours in play take memory.
namespace Pourwell::View::ContainerArt
{
inline constexpr int PixelsPerCell = 128;

/// A tray, or for Stone a solid rock.
SpritePtr Block(Core::ColorType color, const Core::ShapeDef& shape);
/// The smaller tray that lies in a block while an earlier stage fills.
SpritePtr Tunnel(Core::ColorType color, const Core::ShapeDef& shape);
SpritePtr Stroke(const Core::ShapeDef& shape);
SpritePtr Ice(const Core::ShapeDef& shape);
SpritePtr Hidden(const Core::ShapeDef& shape);

/// The round badge that counts the layers left, in the colour of the one being filled.
SpritePtr MultiLayerBadge(Core::ColorType color);

/// A drawing of assets/art/board/containers, such as "Hammer" or "TimeBlock_Clock_Spin_03".
SpritePtr Find(std::string_view name);

/// The colour of plain diru.
Color Tint(Core::ColorType color);
/// For white numbers on that colour.
TextStyle LabelStyle(Core::ColorType color);

// These are empty for the grade None.
std::string_view LockSpriteKey(Core::LockGrade grade);
std::string_view KeySpriteKey(Core::LockGrade grade);
std::string_view LockCountMaterialKey(Core::LockGrade grade);

std::string CountdownArrowSpriteKey(const Core::ShapeDef& shape, Core::ContainerMoveAxis axis);
std::string_view ArrowSpriteKey(const Core::ShapeDef& shape, Core::ContainerMoveAxis axis);

/// What an arrow's drawing covers, as shares of its picture: a head at each end of its length, the shaft between them
/// across its middle, and with a countdown a round hub at its centre, as wide as that share of its height.
struct ArrowOutline
{
    float head = 0.0f;
    float shaft = 0.0f;
    float hub = 0.0f;
};

/// Of the picture that CountdownArrowSpriteKey or ArrowSpriteKey names.
ArrowOutline ArrowOutlineOf(const Core::ShapeDef& shape, Core::ContainerMoveAxis axis, bool countsDown);
/// The parts of an arrow's picture, in its own space: along its longer side.
std::vector<Rect> ArrowParts(const ArrowOutline& outline, const Rect& picture);
} // namespace Pourwell::View::ContainerArt
