/*
 * Small value types for geometry, with free functions beside them for distances, products and
 * interpolation. The compound operators go through the plain ones, so each rule of arithmetic is
 * written once. Float vectors hold positions and sizes, Vec2Int holds whole-numbered cells and
 * becomes a float vector through ToVec2, and Rect can be made from corners or a centre but stores
 * a corner and a size. Its far edges are therefore computed on demand. The hash at the end lets
 * Vec2Int key unordered containers.
 */
#pragma once

#include "base/numbers.h"

#include <compare>
#include <functional>
#include <string>

// Points, sizes and rectangles. Y points up, and angles are degrees, counter-clockwise.
namespace Pourwell
{
struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;

    // Compares exactly: results that differ only by rounding are unequal, and a vector holding NaN
    // is not equal even to itself.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    // Works per component, like the product above, so a zero in the divisor spoils only its own
    // axis.
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// A vector too short to have a direction gives zero.
    Vec2 Normalized() const;
    Vec2 Rotated(float degrees) const;
    /// Turned a quarter counter-clockwise.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }
    std::string ToString() const;
};

struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }

    constexpr Vec2 XY() const { return {x, y}; }
};

struct Vec2Int
{
    int x = 0;
    int y = 0;

    /// Ordered by x, then y, so that it can key a map.
    constexpr auto operator<=>(const Vec2Int&) const = default;
    constexpr Vec2Int operator-() const { return {-x, -y}; }
    constexpr Vec2Int operator+(Vec2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2Int operator-(Vec2Int other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2Int operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr Vec2Int& operator+=(Vec2Int other) { return *this = *this + other; }
    constexpr Vec2Int& operator-=(Vec2Int other) { return *this = *this - other; }

    constexpr Vec2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    std::string ToString() const;
};

/// Given by its lower left corner and its size.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // The corners must come in order: a max to the left of min or below it gives a negative size,
    // which IsEmpty then reports as empty.
    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect FromCenter(Vec2 center, Vec2 size)
    {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {XMax(), YMax()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }

    /// The left and lower edges belong to it; the right and upper ones do not.
    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one from
    // x 0 to 2 and one from x 2 to 3 fail at 2 < 2.
    constexpr bool Overlaps(const Rect& other) const
    {
        return x < other.XMax() && other.x < XMax() && y < other.YMax() && other.y < YMax();
    }

    // The margin is added on all four sides and the centre stays: {0, 0, 4, 2} with margin 1
    // becomes {-1, -1, 6, 4}. A negative margin shrinks it, and past half a side the size turns
    // negative.
    constexpr Rect Expanded(float margin) const
    {
        return {x - margin, y - margin, width + 2.0f * margin, height + 2.0f * margin};
    }

    Rect Union(const Rect& other) const;
    /// Of size zero where they do not overlap.
    Rect Intersection(const Rect& other) const;
};

constexpr float Dot(Vec2 left, Vec2 right)
{
    return left.x * right.x + left.y * right.y;
}

// Positive when right lies counter-clockwise from left, negative when clockwise, zero when they
// are parallel: {1, 0} with {0, 1} gives 1.
constexpr float Cross(Vec2 left, Vec2 right)
{
    return left.x * right.y - left.y * right.x;
}

inline float Distance(Vec2 from, Vec2 to)
{
    return (to - from).Length();
}

// Taken per axis, so the result may be neither argument: {1, 5} and {3, 2} give {1, 2}, the lower
// left corner of their bounds.
constexpr Vec2 Min(Vec2 left, Vec2 right)
{
    return {std::min(left.x, right.x), std::min(left.y, right.y)};
}

constexpr Vec2 Max(Vec2 left, Vec2 right)
{
    return {std::max(left.x, right.x), std::max(left.y, right.y)};
}

// A t outside 0 to 1 runs past the ends: from 0 to 10 on one axis, 1.5 gives 15.
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

// The three weights sum to 1, so the curve starts at from and ends at to, and is only drawn
// towards control. At t = 0.5 they are 0.25, 0.5 and 0.25. Nothing clamps t.
constexpr Vec2 QuadraticBezier(Vec2 from, Vec2 control, Vec2 to, float t)
{
    const float rest = 1.0f - t;
    return from * (rest * rest) + control * (2.0f * rest * t) + to * (t * t);
}

// Steps of 3 from 0 towards 10 give 3, 6, 9 and then exactly 10, so callers can test for arrival
// with ==.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec2 ClampLength(Vec2 vector, float maxLength);
/// The unit vector at that angle from the x axis.
Vec2 DirectionOf(float degrees);
// Lies between -180 and 180: {0, -1} gives -90, not 270.
float AngleOf(Vec2 direction);
} // namespace Pourwell

template <>
struct std::hash<Pourwell::Vec2Int>
{
    std::size_t operator()(Pourwell::Vec2Int cell) const noexcept
    {
        // Negative coordinates wrap around as unsigned numbers, which is well defined. Different
        // cells may share a value, as {1, 0} and {0, 65599} do; containers then tell them apart by
        // ==.
        return static_cast<std::size_t>(cell.x) * 65599u + static_cast<std::size_t>(cell.y);
    }
};
