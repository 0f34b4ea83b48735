#pragma once

#include "base/vectors.h"

#include <span>

namespace Pourwell
{
/// An area of the plane, known by the distance of any point to its edge: negative inside. For the Painter.
struct Shape
{
    /// Nothing of it lies outside.
    Rect bounds;
    std::function<float(Vec2 point)> distance;

    static Shape RoundedRect(const Rect& rect, float radius);
    static Shape Circle(Vec2 center, float radius);
    /// With round ends.
    static Shape Line(Vec2 from, Vec2 to, float width);
    static Shape Polygon(std::span<const Vec2> corners);
    /// Grid cells joined into one piece with round outer corners; cell (0, 0) starts at the origin. It can be grown
    /// or shrunk by less than half a cell.
    static Shape Cells(std::span<const Vec2Int> cells, float cellSize, float radius);

    /// A negative amount shrinks it.
    Shape Grown(float amount) const;
    Shape Moved(Vec2 offset) const;
    /// A band along its edge, half inside and half outside.
    Shape Outline(float width) const;
    Shape Plus(const Shape& other) const;
    Shape Minus(const Shape& other) const;
    Shape Within(const Shape& other) const;
};
} // namespace Pourwell
