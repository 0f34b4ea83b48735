#pragma once

#include "base/seeded_random.h"

#include <utility>
#include <vector>

namespace Pourwell
{
/// A seeded source that counts its draws, so that a stored seed and count resume it exactly where it stopped.
class CountedRandom
{
public:
    /// Resuming replays every earlier draw, so Store starts a new sequence beyond this many.
    static constexpr int FoldThreshold = 100000;

    explicit CountedRandom(int seed, int consumed = 0);
    /// An unpredictable seed that is never 0, which records use for "none yet".
    static int NewSeed();

    int Consumed() const { return _consumed; }
    /// From 0 up to, but not including, 1.
    double NextDouble();
    /// One draw; or 0 without a draw when maxExclusive is below 1.
    int Next(int maxExclusive);
    /// A standard normal value, from two draws.
    double NextGaussian();

    /// Shuffles the first count places, or all, with one draw for each: place i swaps with i + Next(size - i).
    template <typename T>
    void Shuffle(std::vector<T>& values, int count = -1)
    {
        const int size = static_cast<int>(values.size());
        for (int index = 0; index < size && index != count; ++index)
            std::swap(values[index], values[index + Next(size - index)]);
    }

    /// Writes the place in the sequence into a record, folding the count into the seed beyond FoldThreshold.
    void Store(int& rngSeed, int& rngCounter) const;

private:
    SeededRandom _source;
    int _seed;
    int _consumed = 0;
};
} // namespace Pourwell
