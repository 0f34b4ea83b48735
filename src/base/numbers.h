#pragma once

#include "base/errors.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

// Arithmetic whose exact result matters: boards and events replay from a seed, and saves are compared byte for byte.
namespace Pourwell
{
inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180.0f;
inline constexpr float DegreesPerRadian = 180.0f / Pi;
inline constexpr int MaxInt = std::numeric_limits<int>::max();
inline constexpr int MinInt = std::numeric_limits<int>::min();
inline constexpr std::int64_t MaxLong = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t MinLong = std::numeric_limits<std::int64_t>::min();

template <std::integral T>
constexpr T WrappingAdd(T left, std::type_identity_t<T> right)
{
    return static_cast<T>(static_cast<std::uint64_t>(left) + static_cast<std::uint64_t>(right));
}

template <std::integral T>
constexpr T WrappingSubtract(T left, std::type_identity_t<T> right)
{
    return static_cast<T>(static_cast<std::uint64_t>(left) - static_cast<std::uint64_t>(right));
}

template <std::integral T>
constexpr T WrappingMultiply(T left, std::type_identity_t<T> right)
{
    return static_cast<T>(static_cast<std::uint64_t>(left) * static_cast<std::uint64_t>(right));
}

/// The Checked functions throw OverflowError when the result does not fit the type of the first operand.
template <std::integral T>
constexpr T CheckedAdd(T left, std::integral auto right)
{
    T result{};
    if (__builtin_add_overflow(left, right, &result))
        throw OverflowError();
    return result;
}

template <std::integral T>
constexpr T CheckedSubtract(T left, std::integral auto right)
{
    T result{};
    if (__builtin_sub_overflow(left, right, &result))
        throw OverflowError();
    return result;
}

template <std::integral T>
constexpr T CheckedMultiply(T left, std::integral auto right)
{
    T result{};
    if (__builtin_mul_overflow(left, right, &result))
        throw OverflowError();
    return result;
}

template <std::integral To>
constexpr To CheckedCast(std::integral auto value)
{
    return CheckedAdd(To{0}, value);
}

/// Stops at the type's limit instead of overflowing.
template <std::signed_integral T>
constexpr T SaturatingAdd(T left, std::integral auto right)
{
    T result{};
    if (__builtin_add_overflow(left, right, &result))
        return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return result;
}

constexpr int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, MinInt, MaxInt));
}

/// Rounds towards minus infinity: FloorDivide(-1, 7) is -1.
template <std::signed_integral T>
constexpr T FloorDivide(T dividend, std::type_identity_t<T> divisor)
{
    const bool roundedUp = dividend % divisor != 0 && (dividend < 0) != (divisor < 0);
    return dividend / divisor - (roundedUp ? 1 : 0);
}

/// Takes the divisor's sign: FloorModulo(-1, 7) is 6.
template <std::signed_integral T>
constexpr T FloorModulo(T dividend, std::type_identity_t<T> divisor)
{
    const T remainder = dividend % divisor;
    return remainder != 0 && (remainder < 0) != (divisor < 0) ? remainder + divisor : remainder;
}

template <std::signed_integral T>
constexpr T CeilDivide(T dividend, std::type_identity_t<T> divisor)
{
    return FloorDivide(dividend, divisor) + (dividend % divisor != 0 ? 1 : 0);
}

/// 2.5 gives 2 and 3.5 gives 4.
template <std::floating_point T>
T RoundHalfToEven(T value)
{
    return std::nearbyint(value);
}

/// 2.5 gives 3 and -2.5 gives -3.
template <std::floating_point T>
T RoundHalfAway(T value)
{
    return std::round(value);
}

/// Drops the fraction. Unlike a cast it is defined for every input: it stops at the limits, and NaN gives 0.
constexpr int TruncateToInt(double value)
{
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, MinInt, MaxInt));
}

constexpr std::int64_t TruncateToLong(double value)
{
    if (value >= static_cast<double>(MaxLong))
        return MaxLong;
    return value != value ? 0 : static_cast<std::int64_t>(std::max(value, static_cast<double>(MinLong)));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value)
{
    return TruncateToInt(RoundHalfToEven(value));
}

inline int RoundHalfAwayToInt(double value)
{
    return TruncateToInt(RoundHalfAway(value));
}

inline int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

/// Unlike std::clamp it is defined when the bounds cross: a value below the lower bound gives the lower bound.
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest)
{
    if (value < lowest)
        return lowest;
    return value > highest ? highest : value;
}

template <std::floating_point T>
constexpr T Clamp01(T value)
{
    return Clamp(value, 0, 1);
}

/// The size of a container as an int, the type that the game counts in.
template <typename Container>
constexpr int CountOf(const Container& container)
{
    return static_cast<int>(std::size(container));
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

/// t is clamped to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where value lies between from and to, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Lerp that starts and ends gently.
constexpr float SmoothStep(float from, float to, float t)
{
    const float clamped = Clamp01(t);
    return LerpUnclamped(from, to, clamped * clamped * (3.0f - 2.0f * clamped));
}

inline float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

/// Wraps into 0..length.
inline float Repeat(float value, float length)
{
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// Goes back and forth between 0 and length.
inline float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

/// Equal but for rounding.
inline bool Approximately(float left, float right)
{
    constexpr float RelativeTolerance = 1e-6f;
    return std::abs(right - left) <= RelativeTolerance * std::max(std::abs(left), std::abs(right));
}
} // namespace Pourwell
