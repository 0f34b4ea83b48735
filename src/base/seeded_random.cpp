/*
 * Fills the table of a subtractive generator from a seed and draws numbers from it, in seeded
 * objects or from one hidden generator per thread. Each draw rewrites a slot of the table, so a
 * replay needs the same calls in the same order, not just the same seed.
 */
#include "base/seeded_random.h"

#include "base/numbers.h"
#include "base/seeded_draws.h"

#include <random>

namespace Pourwell
{
namespace
{
constexpr int GoldenSeed = 161803398;
constexpr int ScatterStep = 21;
constexpr int WarmUpLag = 30;
constexpr int WarmUpRounds = 4;

int Difference(int left, int right)
{
    // Brings a negative difference back into range: 3 - 5 = -2 becomes MaxInt - 2.
    const int difference = WrappingSubtract(left, right);
    return difference < 0 ? difference + MaxInt : difference;
}

SeededRandom& Unseeded()
{
    // Each thread seeds its own generator on first use, so draws need no lock and Reseed reaches
    // only the calling thread.
    thread_local SeededRandom random(static_cast<int>(std::random_device()()));
    return random;
}
} // namespace

void SubtractiveGenerator::Seed(Table& table, int seed)
{
    // std::abs cannot represent the result for MinInt. A seed and its negative fill the same
    // table.
    int previous = GoldenSeed - (seed == MinInt ? MaxInt : std::abs(seed));
    int current = 1;
    table[LastSlot] = previous;
    for (int step = 1; step < LastSlot; ++step)
    {
        // 21 and 55 share no factor, so the steps visit slots 1 to 54 once each: 21, 42, 8 and so
        // on. Slot 55 is already set.
        table[ScatterStep * step % LastSlot] = current;
        previous = std::exchange(current, Difference(previous, current));
    }
    for (int round = 0; round < WarmUpRounds; ++round)
    {
        for (int slot = 1; slot <= LastSlot; ++slot)
            table[slot] = Difference(table[slot], table[1 + (slot + WarmUpLag) % LastSlot]);
    }
}

SeededRandom::SeededRandom(int seed)
{
    static_assert(TableSize == SubtractiveGenerator::TableSize);
    SubtractiveGenerator::Seed(_table, seed);
}

int SeededRandom::Next()
{
    return SubtractiveGenerator::Step(_table, _next, _lagged);
}

int SeededRandom::Next(int limit)
{
    return Next(0, limit);
}

int SeededRandom::Next(int lowest, int limit)
{
    return SubtractiveGenerator::InRange([this] { return Next(); }, lowest, limit);
}

double SeededRandom::NextDouble()
{
    return SubtractiveGenerator::ToFraction(Next());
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
    // Returns before drawing when the range is empty, which also avoids InRange's exception for
    // crossed bounds.
    return limit > lowest ? Unseeded().Next(lowest, limit) : lowest;
}

void Random::Reseed(int seed)
{
    Unseeded() = SeededRandom(seed);
}
} // namespace Pourwell
