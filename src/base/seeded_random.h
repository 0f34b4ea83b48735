#pragma once

#include <array>

namespace Pourwell
{
/// Knuth's subtractive generator. Boards and events store only a seed, so its sequence must never change.
class SeededRandom
{
public:
    explicit SeededRandom(int seed);

    /// From 0 up to, but not including, the largest int.
    int Next();
    /// From 0 up to, but not including, limit. Throws RangeError when it is negative.
    int Next(int limit);
    /// From lowest up to, but not including, limit. Throws RangeError when they cross.
    int Next(int lowest, int limit);
    /// From 0 up to, but not including, 1.
    double NextDouble();

private:
    static constexpr int TableSize = 56;

    std::array<int, TableSize> _table{};
    int _next = 0;
    int _lagged = 21;
};

/// Unseeded randomness, for what need not replay: sparks, idle motions, fresh seeds.
namespace Random
{
/// From 0 to 1.
float Value();
float Range(float lowest, float highest);
/// From lowest up to, but not including, limit; lowest when there is nothing between them.
int Range(int lowest, int limit);
/// Makes this thread's sequence repeatable, for tests.
void Reseed(int seed);
} // namespace Random
} // namespace Pourwell
