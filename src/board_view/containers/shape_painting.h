#pragma once

#include "engine/render/sprite.h"
#include "levels/model/shape_catalog.h"

namespace Pourwell::View
{
/// One pixel of a picture of a shape. Lengths are pixels.
struct ShapeTexel
{
    /// From the lower left corner of the bounding box.
    Vec2 point;
    /// From 0 at the bottom of the bounding box to 1 at its top.
    float height = 0.0f;
    /// How far it lies inside the shape's cells; negative outside.
    float depth = 0.0f;
    /// The same for the shape moved down by the lip, and by the shadow.
    float lipDepth = 0.0f;
    float shadowDepth = 0.0f;
    /// How much the nearest edge faces the light, from -1 to 1.
    float lit = 0.0f;
};

using ShapePaint = Color (*)(const ShapeTexel& texel, Color tint);

/// The picture of that name, painted unless someone still holds it.
SpritePtr PaintShape(const std::string& name, const Core::ShapeDef& shape, ShapePaint paint, Color tint = {});
} // namespace Pourwell::View
