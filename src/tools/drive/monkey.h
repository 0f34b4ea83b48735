#pragma once

#include "base/seeded_random.h"
#include "base/vectors.h"

namespace Pourwell::Drive
{
class Driver;

/// Taps and drags at random, mostly on controls. It knows nothing of the game.
class Monkey
{
public:
    Monkey(Driver& driver, int seed) : _driver(driver), _random(seed) {}

    /// One tap or drag, and a pause that is often shorter than a popup's entrance.
    void Move();
    /// Taps anywhere when nothing takes a tap.
    void TapAnyControl();

    SeededRandom& Dice() { return _random; }
    Vec2 Anywhere();

private:
    Driver& _driver;
    SeededRandom _random;
};
} // namespace Pourwell::Drive
