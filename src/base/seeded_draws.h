#pragma once

#include "base/errors.h"
#include "base/numbers.h"

#include <array>
#include <cstdint>

namespace Pourwell
{
/// The steps of SeededRandom's subtractive generator, shared with SeededDraws so that both give one sequence.
namespace SubtractiveGenerator
{
inline constexpr int TableSize = 56;
inline constexpr int LastSlot = TableSize - 1;
inline constexpr int FirstNext = 0;
inline constexpr int FirstLagged = 21;
using Table = std::array<int, TableSize>;

/// Fills the table of a fresh generator.
void Seed(Table& table, int seed);

/// One slot on, wrapping from the last slot to the first after the unused slot 0.
inline int NextSlot(int slot)
{
    return slot >= LastSlot ? 1 : slot + 1;
}

/// From 0 up to, but not including, the largest int.
inline int Step(Table& table, int& next, int& lagged)
{
    next = NextSlot(next);
    lagged = NextSlot(lagged);
    int difference = WrappingSubtract(table[next], table[lagged]);
    if (difference < 0)
        difference += MaxInt;
    const int drawn = difference == MaxInt ? MaxInt - 1 : difference;
    table[next] = drawn;
    return drawn;
}

/// From 0 up to, but not including, 1.
inline double ToFraction(int draw)
{
    return draw * (1.0 / MaxInt);
}

/// From lowest up to, but not including, limit, from one or two calls of draw(). Throws RangeError when they cross.
template <typename Draw>
int InRange(Draw&& draw, int lowest, int limit)
{
    if (lowest > limit)
        throw RangeError("The lower bound of a random number cannot be greater than its limit.");
    const std::int64_t range = static_cast<std::int64_t>(limit) - lowest;
    if (range <= MaxInt)
        return static_cast<int>(ToFraction(draw()) * static_cast<double>(range)) + lowest;

    // One draw has too few bits for this range; a second one gives it a sign.
    const double magnitude = draw();
    const double signedDraw = draw() % 2 == 0 ? -magnitude : magnitude;
    const double fraction = (signedDraw + (MaxInt - 1)) / (2.0 * MaxInt - 1.0);
    return static_cast<int>(static_cast<std::int64_t>(fraction * static_cast<double>(range)) + lowest);
}
} // namespace SubtractiveGenerator

/// The same sequence as a SeededRandom of the same seed, with its draws inlined: for loops that draw many numbers.
class SeededDraws
{
public:
    /// Draws on from where its SeededDraws stood, its position held apart, where what the loop that uses it writes
    /// cannot touch it: a store of a byte may touch anything in memory, and the position would be read again after it.
    class Run
    {
    public:
        int Next() { return SubtractiveGenerator::Step(_table, _next, _lagged); }
        int Next(int lowest, int limit)
        {
            return SubtractiveGenerator::InRange([this] { return Next(); }, lowest, limit);
        }

    private:
        friend class SeededDraws;
        Run(SubtractiveGenerator::Table& table, int next, int lagged) : _table(table), _next(next), _lagged(lagged) {}

        SubtractiveGenerator::Table& _table;
        int _next;
        int _lagged;
    };

    explicit SeededDraws(int seed) { SubtractiveGenerator::Seed(_table, seed); }

    /// From 0 up to, but not including, the largest int.
    int Next() { return SubtractiveGenerator::Step(_table, _next, _lagged); }
    /// From lowest up to, but not including, limit. Throws RangeError when they cross.
    int Next(int lowest, int limit)
    {
        return SubtractiveGenerator::InRange([this] { return Next(); }, lowest, limit);
    }

    /// Calls use(run) with a Run that draws on from here; the draws go on from where the run ends.
    template <typename Use>
    void InRun(Use&& use)
    {
        Run run(_table, _next, _lagged);
        use(run);
        _next = run._next;
        _lagged = run._lagged;
    }

private:
    SubtractiveGenerator::Table _table{};
    int _next = SubtractiveGenerator::FirstNext;
    int _lagged = SubtractiveGenerator::FirstLagged;
};
} // namespace Pourwell
