/*
 * Checks integer arithmetic at the ends of the range, rounding and division of negatives, and two
 * seeded generators that must give the same numbers.
 */
#include "base/numbers.h"
#include "base/seeded_draws.h"
#include "base/seeded_random.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
TEST(Numbers, OverflowWrapsThrowsOrSaturatesAsNamed)
{
    EXPECT_EQ(WrappingAdd(MaxInt, 1), MinInt);
    EXPECT_THROW(CheckedAdd(MaxInt, 1), OverflowError);
    EXPECT_THROW(CheckedCast<int>(MaxLong), OverflowError);
    EXPECT_EQ(SaturatingAdd(MinInt, -1), MinInt);
    EXPECT_EQ(TruncateToInt(1e30), MaxInt);
    EXPECT_EQ(TruncateToLong(1e30), MaxLong);
}

TEST(Numbers, RoundAndDivideAsNamed)
{
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundHalfAwayToInt(-2.5), -3);
    // The quotient is rounded down and the remainder stays positive: -1 = -1 * 7 + 6.
    EXPECT_EQ(FloorDivide(-1, 7), -1);
    EXPECT_EQ(FloorModulo(-1, 7), 6);
    EXPECT_EQ(CeilDivide(-8, 7), -1);
}

TEST(SeededRandom, SequenceIsPinned)
{
    SeededRandom random(42);
    // Any change to the generator shows up here, and it would alter whatever is replayed from a
    // seed.
    EXPECT_EQ(random.Next(), 1434747710);
    EXPECT_EQ(random.Next(), 302596119);
    EXPECT_EQ(random.Next(), 269548474);
}

TEST(SeededRandom, StaysInRangeForExtremeSeeds)
{
    for (const int seed : {MinInt, MaxInt, 0, -1})
    {
        SeededRandom random(seed);
        for (int draw = 0; draw < 1000; ++draw)
        {
            const int value = random.Next(-3, 4);
            ASSERT_TRUE(value >= -3 && value < 4) << seed;
        }
    }
}
TEST(SeededDraws, GiveTheSequenceOfASeededRandomOfTheSameSeed)
{
    for (const int seed : {42, 0, -7, MinInt, MaxInt})
    {
        SeededRandom random(seed);
        SeededDraws draws(seed);
        // Both generators run in lockstep through mixed kinds of draws, so a call that used up
        // more of the sequence in one of them would upset the next comparison.
        for (int draw = 0; draw < 500; ++draw)
        {
            ASSERT_EQ(draws.Next(), random.Next()) << seed << " at " << draw;
            ASSERT_EQ(draws.Next(0, 5), random.Next(0, 5)) << seed << " at " << draw;
            ASSERT_EQ(draws.Next(-6, 7), random.Next(-6, 7)) << seed << " at " << draw;
            // This range is wider than an int can count, so its width must not be computed as one.
            ASSERT_EQ(draws.Next(MinInt, MaxInt), random.Next(MinInt, MaxInt)) << seed << " at " << draw;
        }
    }
    SeededDraws draws(1);
    // An empty range gives its lower bound, but a reversed one throws.
    EXPECT_EQ(draws.Next(3, 3), 3);
    EXPECT_THROW(draws.Next(4, 3), RangeError);
}
} // namespace
} // namespace Pourwell
