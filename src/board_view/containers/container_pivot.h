#pragma once

#include "levels/model/shape_catalog.h"

/// A container stands with its pivot at the centre of its bounding box; its origin is the box's lower left cell.
namespace Pourwell::View::ContainerPivot
{
constexpr Vec2 CenterOffset(int width, int height)
{
    return Vec2Int{width - 1, height - 1}.ToVec2() * 0.5f;
}

inline Vec2 CenterOffset(const Core::ShapeDef& shape)
{
    return CenterOffset(shape.Width, shape.Height);
}

inline Vec2 WorldCenter(Core::CellPos origin, const Core::ShapeDef& shape)
{
    return origin.ToVec2() + CenterOffset(shape);
}

/// The centre of one of the shape's cells, from the pivot.
inline Vec2 LocalCellCenter(Core::CellPos cell, const Core::ShapeDef& shape)
{
    return cell.ToVec2() - CenterOffset(shape);
}

/// The nearest origin for a pivot position. Halves go to the even cell.
inline Core::CellPos SnapOrigin(Vec2 root, int width, int height)
{
    const Vec2 origin = root - CenterOffset(width, height);
    return {RoundToInt(origin.x), RoundToInt(origin.y)};
}

inline Core::CellPos SnapOrigin(Vec2 root, const Core::ShapeDef& shape)
{
    return SnapOrigin(root, shape.Width, shape.Height);
}
} // namespace Pourwell::View::ContainerPivot
