#pragma once

#include "levels/model/container_spec.h"
#include "levels/model/shape_catalog.h"

#include <span>

namespace Pourwell
{
class WorldSprite;
}

/// Where things sit on a container, in cells from its pivot. The shape must have cells.
namespace Pourwell::View::ContainerAnchors
{
/// Kept free of icons at the shape's edge.
inline constexpr float GimmickBoundsInset = 0.08f;

Vec2 ShapeCentroidLocalPosition(const Core::ShapeDef& shape);
/// The middle of a full rectangle, or else the shape's elbow or the middle of its long arm.
Vec2 GimmickIconLocalPosition(const Core::ShapeDef& shape);
/// On the shape's longest line along the axis.
Vec2 ArrowLocalPosition(const Core::ShapeDef& shape, Core::ContainerMoveAxis axis);
/// On the best connected cell.
Vec2 GimmickCountLocalPosition(const Core::ShapeDef& shape);
Vec2 BottomRightCellLocalPosition(const Core::ShapeDef& shape);
/// Where the fill label's badge of that size sits: in the shape's bottom right corner, or where it would lie there
/// over one of the block's marks (its icons, arrow and ropes, as rectangles in the view's space), at the nearest place
/// in the shape that leaves them all in sight; where none does, at the one that hides the least of them.
Vec2 FillLabelLocalPosition(const Core::ShapeDef& shape, Vec2 badgeSize, std::span<const Rect> marks);
Vec2 TopLeftCellLocalPosition(const Core::ShapeDef& shape);
Vec2 MiddleCellLocalPosition(const Core::ShapeDef& shape);
int CountShapeNeighbours(const Core::ShapeDef& shape, Core::CellPos cell);

/// Shrinks a sprite until it lies within the bounding box less the inset, and is no larger than maxSize.
void FitRendererInsideShapeBounds(WorldSprite& renderer, const Core::ShapeDef& shape, float inset, float maxSize);
} // namespace Pourwell::View::ContainerAnchors
