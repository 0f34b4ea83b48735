/*
 * Checks which containers of a board DedOzavaStageFish picks as fish, and under which ids. Each
 * test builds a small board with LevelBuilder, selects with a fixed seed and compares container
 * ids, which count from 0 in the order the containers are added. The expected ids therefore depend
 * on the order of the builder calls.
 */
#include "events/ded_ozava/ded_ozava_fish.h"
#include "support/puzzle/level_builder.h"

#include <gtest/gtest.h>

namespace Pourwell::DedOzava
{
namespace
{
using namespace Core;

constexpr int Seed = 42;

// Passes 1 as the first argument, since 0 would give an inactive selection without fish.
std::vector<int> FishOf(const LevelBuilder& board, int seed = Seed)
{
    return DedOzavaStageFish::Select(1, board.Build(), &TestShapes(), seed).ContainerIds();
}

TEST(DedOzavaFish, PlainContainersComeFirstAndTheEnclosedLast)
{
    LevelBuilder plainAndIce(8, 8);
    plainAndIce.Block(ColorType::Blue, "O1", {0, 0}, {Gimmick::Ice(2)}).Block(ColorType::Red, "O1", {2, 0});
    // The plain container, id 1, comes before the frozen one, id 0, although it was added later.
    EXPECT_EQ(FishOf(plainAndIce), (std::vector{1, 0}));

    LevelBuilder garaged(8, 8);
    garaged.Block(ColorType::Red, "O1", {4, 4})
        .Block(ColorType::Blue, "O1", {0, 0})
        .Block(ColorType::Green, "O1", {6, 6})
        .Garage({.Id = "g", .X = 0, .Y = 0, .Width = 2, .Height = 2});
    // Container 1 stands at the garage's corner, inside its 2 by 2 area, so it comes last. The
    // order of the other two is left open.
    const std::vector<int> fish = FishOf(garaged);
    ASSERT_EQ(fish.size(), 3u);
    EXPECT_EQ(fish.back(), 1);

    LevelBuilder withStonesAndWorse(8, 8);
    withStonesAndWorse.Block(ColorType::Stone, "O1", {0, 0})
        .Block(ColorType::Red, "O1", {1, 0}, {Gimmick::Lock(LockGrade::Gold)})
        .Block(ColorType::Red, "O1", {2, 0}, {Gimmick::Lock(LockGrade::Gold), Gimmick::Ice(1)})
        .Block(ColorType::Red, "O1", {3, 0}, {Gimmick::HammerHole()});
    // Only the container with a single lock is taken. The stone, the one with both lock and ice
    // and the one with a hammer hole stay out, even though fewer than three fish are found.
    EXPECT_EQ(FishOf(withStonesAndWorse), std::vector{1});
}

TEST(DedOzavaFish, ThreeOfManyAreDrawnTheSameWayFromTheSameSeed)
{
    LevelBuilder board(8, 8);
    for (int x = 0; x < 5; ++x)
        board.Block(ColorType::Red, "O1", {x, 0});
    const std::vector<int> first = FishOf(board);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(FishOf(board), first);
    // A set drops duplicates, so a size of 3 means three different containers.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 3u);
    // One other seed could happen to draw the same fish in the same order, so it is enough that
    // one of five differs.
    const bool anotherSeedDiffers =
        std::ranges::any_of(std::array{1, 2, 3, 4, 5}, [&](int seed) { return FishOf(board, seed) != first; });
    EXPECT_TRUE(anotherSeedDiffers);
}

TEST(DedOzavaFish, LiftContentsAreNumberedAfterTheGeneratorQueues)
{
    LevelBuilder board(12, 12);
    for (int x = 0; x < 10; ++x)
        board.Block(ColorType::Stone, "O1", {x, 0});
    ContainerSpec queued{.Color = ColorType::Red, .Shape = "O1"};
    board.Generator({.Id = "gen", .X = 0, .Y = 5, .Size = 1, .Queue = {queued, queued}});
    ContainerSpec carried{.Color = ColorType::Blue, .Shape = "O1", .Position = {10, 10}};
    board.Lift({.Id = "lift", .X = 10, .Y = 10, .Width = 1, .Height = 1, .Contents = {carried}});
    // The stones take ids 0 to 9 and the queued containers 10 and 11, so the carried one is 12.
    // The queued ones use up ids but are not picked.
    EXPECT_EQ(FishOf(board), std::vector{12});
}

TEST(DedOzavaFish, AnAbsentEntryTakesNoIdAsInTheSession)
{
    LevelBuilder board(12, 12);
    board.Block(ColorType::Stone, "O1", {0, 0}).Block(ColorType::Red, "O1", {2, 0});
    ContainerSpec carried{.Color = ColorType::Blue, .Shape = "O1", .Position = {10, 10}};
    board.Lift({.Id = "lift", .X = 10, .Y = 10, .Width = 1, .Height = 1, .Contents = {{.IsNull = true}, carried}});
    LevelData level = board.Build();
    // If absent entries took ids, the red container would be 2 and the carried one 4 instead of 1
    // and 2.
    level.Containers.insert(level.Containers.begin(), ContainerSpec{.IsNull = true});
    // The red container is the session's second (id 1), and the carried one its third.
    const std::vector<int> fish = DedOzavaStageFish::Select(1, level, &TestShapes(), Seed).ContainerIds();
    EXPECT_EQ(fish, (std::vector{1, 2}));
}

TEST(DedOzavaFish, ABoardWithoutCandidatesStillPlaysTheRound)
{
    LevelBuilder keysOnly(8, 8);
    keysOnly.Block(ColorType::Red, "O1", {0, 0}, {Gimmick::Key(LockGrade::Gold)});
    const DedOzavaStageFish fish = DedOzavaStageFish::Select(2, keysOnly.Build(), &TestShapes(), Seed);
    // Having no fish is not the same as being inactive: the selection is active with a total of 0,
    // while a first argument of 0 switches it off.
    EXPECT_TRUE(fish.IsActive());
    EXPECT_EQ(fish.Total(), 0);
    EXPECT_FALSE(DedOzavaStageFish::Select(0, keysOnly.Build(), &TestShapes(), Seed).IsActive());
}

TEST(DedOzavaFish, AFishIsCaughtOnce)
{
    LevelBuilder board(8, 8);
    board.Block(ColorType::Red, "O1", {0, 0}).Block(ColorType::Stone, "O1", {1, 0});
    DedOzavaStageFish fish = DedOzavaStageFish::Select(1, board.Build(), &TestShapes(), Seed);
    // Container 1 is the stone, which is not a fish, so catching it fails and does not count.
    EXPECT_FALSE(fish.TryCatch(1));
    EXPECT_TRUE(fish.TryCatch(0));
    EXPECT_FALSE(fish.TryCatch(0));
    EXPECT_EQ(fish.Caught(), 1);
}
} // namespace
} // namespace Pourwell::DedOzava
