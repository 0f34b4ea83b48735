#include "base/seeded_random.h"
#include "simulation/diru/diru_column_fill.h"

#include <gtest/gtest.h>

#include <utility>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;

/// Wider than one word of bits, with closed cells, scattered grains and cells freed again.
DiruGrid ScatteredGrid(SeededRandom& random, bool granular)
{
    constexpr int Width = 70;
    constexpr int Height = 9;
    GrainMask open(Width, Height);
    for (int index = 0; index < Width * Height; ++index)
        open.Set(index % Width, index / Width, random.Next(100) >= 10);
    DiruGrid grid(Width, Height, open, granular, 0, false);
    for (int change = 0; change < 400; ++change)
    {
        const int x = random.Next(Width);
        const int y = random.Next(Height);
        if (random.Next(3) == 0)
            grid.TryRemove(x, y);
        else
            grid.TrySpawn(x, y, Blue, 0);
    }
    return grid;
}

void ExpectSameGrids(const DiruGrid& filled, const DiruGrid& expected)
{
    EXPECT_EQ(filled.Count(), expected.Count());
    EXPECT_EQ(filled.CountOf(Red), expected.CountOf(Red));
    EXPECT_EQ(filled.PresentColors(), expected.PresentColors());
    EXPECT_EQ(filled.NeedRedraw(), expected.NeedRedraw());
    EXPECT_EQ(filled.HasRoom(), expected.HasRoom());
    for (int y = 0; y < expected.Height(); ++y)
    {
        for (int x = 0; x < expected.Width(); ++x)
            ASSERT_EQ(filled.Get(x, y), expected.Get(x, y)) << x << ", " << y;
    }
}

TEST(DiruColumnFill, PutsEveryGrainWhereSpawningInItsColumnWould)
{
    // A granular grid's steps draw for its empty cells, so that its draws also show the rows' counts.
    for (const auto [boundsKnown, granular] : {std::pair{false, false}, {true, false}, {false, true}})
    {
        SeededRandom random(boundsKnown ? 7 : 8);
        DiruGrid expected = ScatteredGrid(random, granular);
        if (boundsKnown)
            expected.TrySpawnInColumn(0, false, Blue, 0);
        expected.SetNeedRedraw(false);
        DiruGrid filled = expected;

        std::vector<bool> spawned;
        std::vector<bool> expectedSpawned;
        {
            DiruColumnFill fill(filled, Red);
            // Enough grains to fill some columns from both ends, and a few outside the grid.
            for (int grain = 0; grain < 500; ++grain)
            {
                const int x = random.Next(-2, 72);
                const bool fromTop = random.Next(2) == 0;
                const auto shade = static_cast<int8_t>(random.Next(-6, 7));
                spawned.push_back(fill.TrySpawn(x, fromTop, shade));
                expectedSpawned.push_back(expected.TrySpawnInColumn(x, fromTop, Red, shade));
            }
        }
        EXPECT_EQ(spawned, expectedSpawned);
        ExpectSameGrids(filled, expected);

        // The grid goes on from the fill as it would have from the single spawns.
        for (int x = 0; x < filled.Width(); ++x)
            ASSERT_EQ(filled.TrySpawnInColumn(x, true, Green, 0), expected.TrySpawnInColumn(x, true, Green, 0));
        for (int step = 0; step < 10; ++step)
            ASSERT_EQ(filled.Step(), expected.Step()) << step;
        ExpectSameGrids(filled, expected);
        EXPECT_EQ(filled.RandomState(), expected.RandomState());
    }
}

TEST(DiruColumnFill, AFillThatSpawnsNothingChangesNothing)
{
    DiruGrid grid(2, 2, std::nullopt, false, 0, false);
    {
        DiruColumnFill fill(grid, Red);
        EXPECT_FALSE(fill.TrySpawn(2, false, 0));
    }
    EXPECT_FALSE(grid.NeedRedraw());
    EXPECT_TRUE(grid.PresentColors().empty());
    EXPECT_THROW(DiruColumnFill(grid, ColorType{-100}), RangeError);
}
} // namespace
} // namespace Pourwell::Core
