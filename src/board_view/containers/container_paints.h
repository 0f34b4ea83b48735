#pragma once

#include "board_view/containers/shape_painting.h"

/// How each picture of a container looks, pixel by pixel. Only the trays use the tint.
namespace Pourwell::View::ContainerPaints
{
Color Tray(const ShapeTexel& texel, Color tint);
Color InnerTray(const ShapeTexel& texel, Color tint);
Color Stone(const ShapeTexel& texel, Color tint);
Color Ice(const ShapeTexel& texel, Color tint);
Color Hidden(const ShapeTexel& texel, Color tint);
Color Stroke(const ShapeTexel& texel, Color tint);

/// A darker and richer tone, where plain darkening would turn muddy.
Color Deepened(Color color, float brightness);
} // namespace Pourwell::View::ContainerPaints
