/*
 * Builds areas as closures that give a signed distance, each paired with a rectangle that bounds
 * it. The basic forms capture copies of their input, so a shape outlives the spans it was made
 * from. The combining methods copy the distance functions of their operands and wrap them, so a
 * chain of calls becomes a nest of closures. No distance is worked out until somebody calls the
 * outermost one.
 */
#include "engine/render/shape.h"

#include <set>
#include <vector>

namespace Pourwell
{
namespace
{
/// The distance to a round corner, from how far the point lies inside its two sides.
float CornerDistance(Vec2 depth, float radius)
{
    // Beyond is positive where the point lies within the radius of a side. With radius 2, depth
    // (1, 1) gives 1.41 - 2 = -0.59, measured from the arc. Depth (5, 3) gives 0 - 1 - 2 = -3, the
    // plain distance to the nearer side.
    const Vec2 beyond = Vec2{radius, radius} - depth;
    return Max(beyond, {}).Length() + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    // Circle passes a segment of no length, which would divide by zero here; a share of 0 picks
    // its start.
    const float share = along == Vec2() ? 0.0f : Dot(point - from, along) / along.LengthSquared();
    return Distance(point, Lerp(from, to, share));
}

float PolygonDistance(const std::vector<Vec2>& corners, Vec2 point)
{
    // Without corners the loop leaves this value, so every point is far outside.
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t index = 0; index < corners.size(); ++index)
    {
        const Vec2 from = corners[index];
        const Vec2 to = corners[(index + 1) % corners.size()];
        nearest = std::min(nearest, SegmentDistance(point, from, to));
        // Counts the edges that a ray to the right of the point crosses; an odd count is inside,
        // whichever way the corners run. Comparing with > at both ends counts a corner at exactly
        // the point's height once where the outline passes through it, and skips level edges.
        if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0.0f) == (to.y > from.y))
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

/// Distances, in cells, to a set of cells. Only the four cells around the nearest grid corner matter.
struct CellField
{
    std::set<Vec2Int> cells;
    float radius = 0.0f;

    float At(Vec2 point) const
    {
        const Vec2Int cell{FloorToInt(point.x), FloorToInt(point.y)};
        // Picks the quarter of the cell that holds the point. Point (2.8, 3.4) is in cell (2, 3),
        // 0.3 right of and 0.1 below its centre, so side is (1, -1) and depth is (0.2, 0.4).
        const Vec2 fromCenter = point - cell.ToVec2() - Vec2{0.5f, 0.5f};
        const Vec2Int side{fromCenter.x < 0.0f ? -1 : 1, fromCenter.y < 0.0f ? -1 : 1};
        const Vec2 depth{0.5f - std::abs(fromCenter.x), 0.5f - std::abs(fromCenter.y)};
        if (cells.contains(cell))
            return std::max(ToQuarter(cell, side, depth), -0.5f);

        // Distances are held between -0.5 and 0.5, since cells further off are not looked at. That
        // is what limits growing and shrinking to half a cell.
        float nearest = 0.5f;
        for (const Vec2Int step : {Vec2Int{1, 0}, Vec2Int{0, 1}, Vec2Int{1, 1}})
        {
            const Vec2Int neighbour = cell + Vec2Int{side.x * step.x, side.y * step.y};
            // Seen from the neighbour, the same grid corner lies on the opposite side along each
            // axis that was stepped. Depth changes sign there too: a point 0.2 short of the shared
            // side has depth -0.2 in the neighbour.
            const Vec2Int mirror{1 - 2 * step.x, 1 - 2 * step.y};
            if (!cells.contains(neighbour))
                continue;
            const float distance =
                ToQuarter(neighbour, {side.x * mirror.x, side.y * mirror.y}, depth * mirror.ToVec2());
            // A diagonal neighbour joined on both sides has no edge towards this point and would
            // give a negative value. The two direct neighbours, which are then both present, give
            // the distance instead.
            if (distance >= 0.0f && Exposed(neighbour, {side.x * mirror.x, side.y * mirror.y}))
                nearest = std::min(nearest, distance);
        }
        return nearest;
    }

    bool Exposed(Vec2Int cell, Vec2Int side) const
    {
        return !cells.contains(cell + Vec2Int{side.x, 0}) || !cells.contains(cell + Vec2Int{0, side.y});
    }

    /// The distance to the edge that belongs to one quarter of a cell.
    float ToQuarter(Vec2Int cell, Vec2Int side, Vec2 depth) const
    {
        const bool joinsAcross = cells.contains(cell + Vec2Int{side.x, 0});
        const bool joinsUpward = cells.contains(cell + Vec2Int{0, side.y});
        // With both sides joined, the only possible edge is the notch left by a missing diagonal
        // cell. It is a sharp inner corner, so the distance is that to a point: depth (0.03, 0.04)
        // gives -0.05.
        if (joinsAcross && joinsUpward)
            return cells.contains(cell + side) ? -0.5f : -depth.Length();
        // The edge runs straight on into the joined cell, so only the depth from the open side
        // counts.
        if (joinsAcross || joinsUpward)
            return joinsAcross ? -depth.y : -depth.x;
        return CornerDistance(depth, radius);
    }
};
} // namespace

Shape Shape::RoundedRect(const Rect& rect, float radius)
{
    // The radius is cut to half the shorter side: a 100 by 40 rectangle asked for 30 gets 20. The
    // larger of the two differences is the absolute offset from the centre, which folds all four
    // corners into one.
    const Vec2 half = rect.Size() * 0.5f;
    return {rect, [half, center = rect.Center(), fitting = std::min({radius, half.x, half.y})](Vec2 point) {
                return CornerDistance(half - Max(point - center, center - point), fitting);
            }};
}

Shape Shape::Circle(Vec2 center, float radius)
{
    return Line(center, center, 2.0f * radius);
}

Shape Shape::Line(Vec2 from, Vec2 to, float width)
{
    return {Rect::FromMinMax(Min(from, to), Max(from, to)).Expanded(width * 0.5f),
            [=](Vec2 point) { return SegmentDistance(point, from, to) - width * 0.5f; }};
}

Shape Shape::Polygon(std::span<const Vec2> corners)
{
    // Starting from the first corner keeps the origin out of the bounds when the polygon lies
    // elsewhere.
    Rect bounds = corners.empty() ? Rect() : Rect::FromCenter(corners.front(), {});
    for (const Vec2 corner : corners)
        bounds = Rect::FromMinMax(Min(bounds.Min(), corner), Max(bounds.Max(), corner));
    return {bounds,
            [copy = std::vector(corners.begin(), corners.end())](Vec2 point) { return PolygonDistance(copy, point); }};
}

Shape Shape::Cells(std::span<const Vec2Int> cells, float cellSize, float radius)
{
    std::optional<Rect> bounds;
    for (const Vec2Int cell : cells)
    {
        const Rect square = Rect::FromMinMax(cell.ToVec2() * cellSize, (cell + Vec2Int{1, 1}).ToVec2() * cellSize);
        bounds = bounds.value_or(square).Union(square);
    }
    // The field works in cells: radius 20 with cells of 80 is 0.25, and anything over half a cell
    // becomes 0.5. Repeated cells fall together in the set.
    const CellField field{{cells.begin(), cells.end()}, std::min(radius / cellSize, 0.5f)};
    return {bounds.value_or(Rect()), [=](Vec2 point) { return field.At(point / cellSize) * cellSize; }};
}

Shape Shape::Grown(float amount) const
{
    // Grown by 5, a point 3 outside the edge gets 3 - 5 = -2 and is now inside.
    return {bounds.Expanded(amount), [own = distance, amount](Vec2 point) { return own(point) - amount; }};
}

Shape Shape::Moved(Vec2 offset) const
{
    return {Rect::FromCenter(bounds.Center() + offset, bounds.Size()),
            [own = distance, offset](Vec2 point) { return own(point - offset); }};
}

Shape Shape::Outline(float width) const
{
    return {bounds.Expanded(width * 0.5f),
            [own = distance, width](Vec2 point) { return std::abs(own(point)) - width * 0.5f; }};
}

Shape Shape::Plus(const Shape& other) const
{
    return {bounds.Union(other.bounds),
            [own = distance, added = other.distance](Vec2 point) { return std::min(own(point), added(point)); }};
}

Shape Shape::Minus(const Shape& other) const
{
    // Negating the cut turns its inside out. A point at -5 in this shape and -2 in the cut gets
    // max(-5, 2) = 2, so it is outside.
    return {bounds, [own = distance, cut = other.distance](Vec2 point) { return std::max(own(point), -cut(point)); }};
}

Shape Shape::Within(const Shape& other) const
{
    return {bounds.Intersection(other.bounds),
            [own = distance, limit = other.distance](Vec2 point) { return std::max(own(point), limit(point)); }};
}
} // namespace Pourwell
