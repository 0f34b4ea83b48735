/*
 * The vector and rectangle arithmetic that needs square roots, trigonometry or text; rectangles
 * are combined through their corners, not their sizes.
 */
#include "base/vectors.h"

#include "base/format.h"

namespace Pourwell
{
Vec2 Vec2::Normalized() const
{
    constexpr float ShortestLength = 1e-5f;
    const float length = Length();
    return length > ShortestLength ? *this / length : Vec2{};
}

Vec2 Vec2::Rotated(float degrees) const
{
    const Vec2 axis = DirectionOf(degrees);
    // The vector is rebuilt on turned axes: {1, 0} at 90 degrees becomes {0, 1}, up to rounding.
    return axis * x + axis.Perpendicular() * y;
}

std::string Vec2::ToString() const
{
    return Format("({0:F2}, {1:F2})", x, y);
}

std::string Vec2Int::ToString() const
{
    return Format("({0}, {1})", x, y);
}

Rect Rect::Union(const Rect& other) const
{
    return FromMinMax(Pourwell::Min(Min(), other.Min()), Pourwell::Max(Max(), other.Max()));
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 min = Pourwell::Max(Min(), other.Min());
    // Raising the upper corner to at least min keeps the size from going negative when the two lie
    // apart.
    return FromMinMax(min, Pourwell::Max(min, Pourwell::Min(Max(), other.Max())));
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep)
{
    const float distance = Distance(current, target);
    // Landing exactly on the target avoids overshoot, and the zero test avoids dividing by zero
    // when maxStep is negative.
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) / distance * maxStep;
}

Vec2 ClampLength(Vec2 vector, float maxLength)
{
    return vector.LengthSquared() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

Vec2 DirectionOf(float degrees)
{
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

float AngleOf(Vec2 direction)
{
    return std::atan2(direction.y, direction.x) * DegreesPerRadian;
}
} // namespace Pourwell
