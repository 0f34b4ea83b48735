#pragma once

#include "base/enum.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Pourwell
{
// The rules from which the save records' Normalize functions are made.

template <typename... Number>
void RaiseToZero(Number&... values)
{
    ((values = std::max(values, Number{0})), ...);
}

/// A value that names no enumerator becomes the one numbered 0.
template <NamedEnum... E>
void ResetIfUndefined(E&... values)
{
    ((values = IsDefined(values) ? values : E{}), ...);
}

/// Clamped to 0..1, and 0 when it is not a number.
inline float ChanceOrZero(float value)
{
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

template <std::floating_point T>
T PositiveFiniteOrZero(T value)
{
    return std::isfinite(value) && value > 0 ? value : T{0};
}

template <typename T>
void KeepLast(std::vector<T>& values, int count)
{
    if (std::ssize(values) > count)
        values.erase(values.begin(), values.end() - count);
}

/// The bit of that index in a mask of bitCount bits; 0 for an index outside it.
constexpr int BitWithin(int index, int bitCount)
{
    return index >= 0 && index < bitCount ? static_cast<int>(1u << index) : 0;
}
} // namespace Pourwell
