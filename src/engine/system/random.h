#pragma once

#include "base/vectors.h"

namespace Pourwell
{
/// The shared generator for decoration. Whatever must replay takes a SeededRandom of its own.
class Random
{
public:
    /// From 0 to 1.
    static float Value();
    static float Range(float lowest, float highest);
    /// The upper bound is left out; an empty range gives the lower one.
    static int Range(int lowest, int upperBound);
    static Vec2 InsideUnitCircle();
    /// For tests and the driver.
    static void Seed(int seed);
};
} // namespace Pourwell
