#pragma once

#include "base/vectors.h"

namespace Pourwell
{
/// A map from one plane to another: where the two axes and the origin land.
struct Affine
{
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0.0f, Vec2 scale = {1.0f, 1.0f});

    constexpr bool operator==(const Affine&) const = default;
    constexpr Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 MapPoint(Vec2 point) const { return MapVector(point) + origin; }
    constexpr float Determinant() const { return Cross(xAxis, yAxis); }

    /// Applies inner first.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
    }

    /// The smallest upright rectangle around the mapped one.
    Rect MapRect(const Rect& rect) const;
    /// A map that flattens the plane has no inverse: the result then sends everything to zero.
    Affine Inverse() const;
};
} // namespace Pourwell
