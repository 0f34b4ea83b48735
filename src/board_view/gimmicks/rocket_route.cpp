/*
 * Turns a list of neighbouring cells into tile shapes, facing angles and a rounded centre line,
 * all from the steps between cells. It keeps no state, and a route needs at least two cells.
 */
#include "board_view/gimmicks/rocket_route.h"

namespace Pourwell::View::RocketRoute
{
namespace
{
constexpr int CornerArcSegments = 8;

Vec2 StepTo(Route route, int from, int to)
{
    return (route[to] - route[from]).ToVec2();
}

void AppendInnerArc(Route route, int index, std::vector<Vec2>& points)
{
    const Vec2 back = StepTo(route, index, index - 1);
    const Vec2 ahead = StepTo(route, index, index + 1);
    // The arc turns about the cell's inner corner. With back (-1, 0) and ahead (0, -1) around (0,
    // 0), the centre is (-0.5, -0.5), and the arc runs from 90 to 0 degrees. CenterLine adds both
    // end points itself.
    const Vec2 center = route[index].ToVec2() + (back + ahead) / 2.0f;
    const float start = AngleOf(-ahead);
    const float sweep = DeltaAngle(start, AngleOf(-back));
    for (int step = 1; step < CornerArcSegments; ++step)
        points.push_back(center + DirectionOf(start + sweep * static_cast<float>(step) / CornerArcSegments) * 0.5f);
}
} // namespace

Tile TileAt(Route route, int index)
{
    const Vec2 back = StepTo(route, index, index - 1);
    const Vec2 bend = back + StepTo(route, index, index + 1);
    if (bend == Vec2{})
        return {true, back.y == 0.0f ? 0.0f : 90.0f};
    // Opposite steps cancelled out above, so this is a corner. A bend of (1, -1) gives -45 + 135 =
    // 90.
    return {false, Repeat(RoundHalfAway(AngleOf(bend) - AngleOf({-1.0f, -1.0f})), 360.0f)};
}

float FacingAt(Route route, int index)
{
    const int from = std::min(index, CountOf(route) - 2);
    return AngleOf(StepTo(route, from, from + 1));
}

std::vector<Vec2> CenterLine(Route route, int fromIndex)
{
    std::vector<Vec2> points{route[fromIndex].ToVec2()};
    for (int index = fromIndex; index + 1 < CountOf(route); ++index)
    {
        // The first cell gets no arc, as the line starts at its middle.
        if (index > fromIndex && !TileAt(route, index).isStraight)
            AppendInnerArc(route, index, points);
        points.push_back((route[index] + route[index + 1]).ToVec2() / 2.0f);
    }
    points.push_back(route.back().ToVec2());
    return points;
}
} // namespace Pourwell::View::RocketRoute
