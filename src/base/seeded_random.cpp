#include "base/seeded_random.h"

#include "base/numbers.h"

#include <random>

namespace Pourwell
{
namespace
{
constexpr int GoldenSeed = 161803398;
constexpr int LastSlot = 55;
constexpr int ScatterStep = 21;
constexpr int WarmUpLag = 30;
constexpr int WarmUpRounds = 4;

int Difference(int left, int right)
{
    const int difference = WrappingSubtract(left, right);
    return difference < 0 ? difference + MaxInt : difference;
}

SeededRandom& Unseeded()
{
    thread_local SeededRandom random(static_cast<int>(std::random_device()()));
    return random;
}
} // namespace

SeededRandom::SeededRandom(int seed)
{
    int previous = GoldenSeed - (seed == MinInt ? MaxInt : std::abs(seed));
    int current = 1;
    _table[LastSlot] = previous;
    for (int step = 1; step < LastSlot; ++step)
    {
        _table[ScatterStep * step % LastSlot] = current;
        previous = std::exchange(current, Difference(previous, current));
    }
    for (int round = 0; round < WarmUpRounds; ++round)
    {
        for (int slot = 1; slot <= LastSlot; ++slot)
            _table[slot] = Difference(_table[slot], _table[1 + (slot + WarmUpLag) % LastSlot]);
    }
}

int SeededRandom::Next()
{
    _next = _next % LastSlot + 1;
    _lagged = _lagged % LastSlot + 1;
    const int difference = Difference(_table[_next], _table[_lagged]);
    _table[_next] = difference == MaxInt ? MaxInt - 1 : difference;
    return _table[_next];
}

int SeededRandom::Next(int limit)
{
    return Next(0, limit);
}

int SeededRandom::Next(int lowest, int limit)
{
    if (lowest > limit)
        throw RangeError("The lower bound of a random number cannot be greater than its limit.");
    const std::int64_t range = static_cast<std::int64_t>(limit) - lowest;
    if (range <= MaxInt)
        return static_cast<int>(NextDouble() * static_cast<double>(range)) + lowest;

    // One draw has too few bits for this range; a second one gives it a sign.
    const double magnitude = Next();
    const double signedDraw = Next() % 2 == 0 ? -magnitude : magnitude;
    const double fraction = (signedDraw + (MaxInt - 1)) / (2.0 * MaxInt - 1.0);
    return static_cast<int>(static_cast<std::int64_t>(fraction * static_cast<double>(range)) + lowest);
}

double SeededRandom::NextDouble()
{
    return Next() * (1.0 / MaxInt);
}

float Random::Value()
{
    return static_cast<float>(Unseeded().NextDouble());
}

float Random::Range(float lowest, float highest)
{
    return LerpUnclamped(lowest, highest, Value());
}

int Random::Range(int lowest, int limit)
{
    return limit > lowest ? Unseeded().Next(lowest, limit) : lowest;
}

void Random::Reseed(int seed)
{
    Unseeded() = SeededRandom(seed);
}
} // namespace Pourwell
