/*
 * Draws numbers from a seeded source and counts them, so that seed and count can be stored and the
 * sequence resumed by replay. Every draw goes through NextDouble, which keeps the count right.
 */
#include "events/common/counted_random.h"

#include "base/numbers.h"

namespace Pourwell
{
CountedRandom::CountedRandom(int seed, int consumed) : _source(seed), _seed(seed)
{
    // NextDouble raises _consumed, which ends the loop; a count of 0 or less replays nothing.
    while (_consumed < consumed)
        NextDouble();
}

int CountedRandom::NewSeed()
{
    return Random::Range(1, MaxInt);
}

double CountedRandom::NextDouble()
{
    _consumed = WrappingAdd(_consumed, 1);
    return _source.NextDouble();
}

int CountedRandom::Next(int maxExclusive)
{
    if (maxExclusive < 1)
        return 0;
    return std::min(TruncateToInt(NextDouble() * maxExclusive), maxExclusive - 1);
}

double CountedRandom::NextGaussian()
{
    // 1 minus the draw lies above 0, so the logarithm never gets 0.
    const double radius = std::sqrt(-2.0 * std::log(1.0 - NextDouble()));
    const double angle = 2.0 * std::numbers::pi * NextDouble();
    return std::cos(angle) * radius;
}

void CountedRandom::Store(int& rngSeed, int& rngCounter) const
{
    constexpr int FoldMultiplier = 31;

    rngSeed = _seed;
    rngCounter = _consumed;
    if (_consumed <= FoldThreshold)
        return;
    // Seed 7 after 100001 draws becomes 100001 + 7 * 31 = 100218 with count 0. A result of 0
    // becomes 1, since records read 0 as no seed.
    const int folded = WrappingAdd(_consumed, WrappingMultiply(_seed, FoldMultiplier));
    rngSeed = folded == 0 ? 1 : folded;
    rngCounter = 0;
}
} // namespace Pourwell
