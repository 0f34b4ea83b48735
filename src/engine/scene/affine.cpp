/*
 * Builds, inverts and applies affine maps of the plane.
 */
#include "engine/scene/affine.h"

namespace Pourwell
{
Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    const Vec2 right = degrees == 0.0f ? Vec2{1.0f, 0.0f} : DirectionOf(degrees);
    return {right * scale.x, right.Perpendicular() * scale.y, position};
}

Rect Affine::MapRect(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    const Vec2 corner = MapPoint(rect.Min());
    // An edge may point either way, so its negative parts widen the minimum and its positive parts
    // the maximum: an across of (-3, 0) moves only the left side.
    return Rect::FromMinMax(corner + Min(across, Vec2{}) + Min(up, Vec2{}),
                            corner + Max(across, Vec2{}) + Max(up, Vec2{}));
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    // This refuses subnormal, infinite and NaN determinants as well as zero.
    if (!std::isnormal(determinant))
        return {Vec2{}, Vec2{}, Vec2{}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, Vec2{}};
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}
} // namespace Pourwell
