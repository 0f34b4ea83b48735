/*
 * Checks the arithmetic that matches diru grains to container space, then the stage composer and
 * the supply simulator. Levels come from LevelBuilder and pass through a calculator, allocator or
 * validator, and the resulting numbers or fault text are compared. FaultOf turns a thrown fault
 * into its message and gives an empty string for success, so one helper covers both outcomes. The
 * simulator tests skip levels and build SupplyPlan values by hand, changing a plan between checks
 * to show which gate decides.
 */
#include "levels/budgets/board_component_allocation.h"
#include "levels/budgets/deep_stage_composer.h"
#include "levels/budgets/diru_budgets.h"
#include "levels/budgets/level_supply_reachability_simulator.h"
#include "simulation/board/board_geometry.h"
#include "support/puzzle/level_faults.h"
#include "support/puzzle/sample_levels.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;
using testing::ElementsAre;
using testing::HasSubstr;

// Keys are positions in capacities, since CountOf(inputs) is read before the push, so the shares
// can be compared in the order the capacities were given.
std::vector<int> Share(int grains, const std::vector<int>& capacities)
{
    std::vector<ContainerRequirementInput> inputs;
    for (const int capacity : capacities)
        inputs.push_back({{CountOf(inputs)}, Red, capacity});
    std::vector<int> shares;
    for (const auto& [key, share] : ContainerRequirementAllocator::Allocate(inputs, ColorCounts{{Red, grains}}))
        shares.push_back(share);
    return shares;
}

/// Two islands, each with a 2 x 2 frame. The right one's block is too small for its diru.
LevelBuilder SplitBoard()
{
    // The hole fills column 4 over the full height, leaving columns 0..3 and 5..8 unconnected.
    // Build is left to the caller so that a test can add a portal, generator or lift first.
    return LevelBuilder(9, 6)
        .Hole({4, 0, 1, 6})
        .SolidArt({1, 4}, 2, Red)
        .SolidArt({6, 4}, 2, Red)
        .Block(Red, "O3", {0, 0})
        .Block(Red, "O1", {5, 0});
}

std::string Simulate(const SupplyPlan& plan)
{
    return FaultOf([&] { LevelSupplyReachabilitySimulator::Simulate(plan); });
}

TEST(DiruBudgets, AFullFourCellFrameIsSharedAmongItsBlocks)
{
    const LevelData level = LevelBuilder(8, 8)
                                .SolidArt({2, 4}, 4, Red)
                                .Block(Red, "O1", {0, 0})
                                .Block(Red, "O2", {1, 0})
                                .Block(Red, "O2", {3, 0})
                                .Block(Red, "O2", {5, 0})
                                .Build();
    EXPECT_EQ(StageDiruBudgetCalculator::Calculate(level), (ColorCounts{{Red, 3248}}));
    // An even share would be 3248 / 4 = 812, but the O1 block stops at 256. The other 2992 grains
    // split three ways as 997 with one left over, which goes to the first block still open.
    EXPECT_EQ(AllocateContainerRequirements(level, TestShapes()),
              (ContainerRequirements{{{0}, 256}, {{1}, 998}, {{2}, 997}, {{3}, 997}}));
}

TEST(DiruBudgets, APipeGivesItsSpareCellsToTheFirstColours)
{
    // One cell is worth 256 grains. Three of the four cells go one to a colour and the spare one
    // goes to Red, the first listed, so the total stays 1024.
    EXPECT_EQ(StageDiruBudgetCalculator::Calculate({}, {{.LengthCells = 4, .Colors = {Red, Blue, Green}}}),
              (ColorCounts{{Red, 512}, {Blue, 256}, {Green, 256}}));
}

TEST(ContainerRequirementAllocator, FillsEvenlyUpToEachCapacity)
{
    EXPECT_THAT(Share(10, {4, 4, 4}), ElementsAre(4, 3, 3));
    // An even split would be 30 each; the first stops at 10 and the remaining 80 are shared as 40
    // and 40.
    EXPECT_THAT(Share(90, {10, 50, 50}), ElementsAre(10, 40, 40));
    EXPECT_THAT(Share(20, {5, 5, 100}), ElementsAre(5, 5, 10));
    EXPECT_EQ(FaultOf([] { Share(9, {4, 4}); }), "Color Red has 9 grains but total container capacity is 8");
    // Too few grains is a fault as well as too many, because a requirement of zero is not allowed.
    EXPECT_EQ(FaultOf([] { Share(1, {4, 4}); }), "Color Red has 1 grains for 2 requirements; one would receive zero");
    EXPECT_EQ(FaultOf([] { Share(1, {}); }), "Color Red has 1 grains but no container of that color");
}

TEST(BoardComponents, DiruStaysInItsGroupUnlessAPortalJoinsThem)
{
    EXPECT_EQ(FaultOf([] { SplitBoard().Build().Validate(TestShapes()); }),
              "Board component 1 cannot match its diru supply to its container demand: "
              "Color Red has 624 grains but total container capacity is 256");

    // The portal ends sit on the two cells that face each other across the hole, (3, 1) and (5,
    // 1). The 2 x 624 red grains are then weighed against both blocks together, and no split by
    // component is produced.
    const LevelData joined = SplitBoard().Portal({PortalWall::Right, {3, 1}, 1}, {PortalWall::Left, {5, 1}, 1}).Build();
    EXPECT_FALSE(BoardComponentAllocation::TryBuild(joined, TestShapes(), BoardGeometry(joined.Board)));
    EXPECT_EQ(FaultOf([&] { joined.Validate(TestShapes()); }), "");
}

TEST(BoardComponents, GeneratorAndLiftBlocksCountTowardTheirGroup)
{
    // Both specs stand at x = 7, on the right island, so their H2 block makes up the 624 - 256 =
    // 368 grains of space missing there.
    const GeneratorSpec generator{"gen", 7, 0, GeneratorOrientation::Horizontal, 1, GeneratorFacing::Up, {{Red, "H2"}}};
    const LiftSpec lift{"lift", 7, 0, 2, 1, {{Red, "H2", {7, 0}}}};
    EXPECT_EQ(FaultOf([&] { SplitBoard().Generator(generator).Build().Validate(TestShapes()); }), "");
    EXPECT_EQ(FaultOf([&] { SplitBoard().Lift(lift).Build().Validate(TestShapes()); }), "");
}

TEST(DeepStageComposer, DeclaresTheSchemaThatItsBoardsNeed)
{
    using enum DeepBoardDirection;
    LevelData hard = EveryGimmickLevel().TimeLimit(45).Build();
    hard.Difficulty = StageDifficulty::Hard;
    const LevelData stage = DeepStageComposer::Compose(7, {TinyLevel().Build(), hard}, {Left, Right});
    EXPECT_EQ(stage.SchemaVersion, 11);
    EXPECT_EQ(stage.TimeLimit, 165);
    // The first board enters from above although Left was passed for it; the second keeps its
    // given direction.
    EXPECT_EQ(stage.BoardEnter(0), Down);
    EXPECT_EQ(stage.BoardEnter(1), Right);
    EXPECT_EQ(stage.ResolveBoard(1).Index, 7);
    EXPECT_EQ(FaultOf([&] { stage.Validate(TestShapes()); }), "");
    EXPECT_EQ(DeepStageComposer::Compose(7, {TinyLevel().Build(), TinyLevel().Build()}, {Up, Up}).SchemaVersion, 9);
}

TEST(SupplyReachability, AGarageHoldsBackTheArtUnderIt)
{
    // The free blue completes containers 1 and 2, which meets the garage's requirement of 2 and
    // releases the red that container 0 waits for.
    SupplyPlan plan{.Arts = {{"covered", {{Red, 5}}, 0, {0}}, {"free", {{Blue, 2}}}},
                    .Containers = {{0, {{Red, 5}}}, {1, {{Blue, 1}}}, {2, {{Blue, 1}}}},
                    .Garages = {{"g", 2}}};
    EXPECT_EQ(Simulate(plan), "");
    // With coloured slots a count of two is not enough: no container completes in green, so the
    // garage stays shut.
    plan.Garages[0].Slots = {Blue, Green};
    EXPECT_EQ(Simulate(plan), "Container 0 stage 0 (Red) is unreachable: needs 5 more grains; remaining gates: "
                              "ice=0, hidden=0, lock=0, garage=False. "
                              "No accessible source exposes that color in the aggregate supply model");
}

TEST(SupplyReachability, PipesAndPagesGiveTheirColoursInOrder)
{
    SupplyPlan piped{.Pipes = {{"p", {{Red, 4}, {Blue, 4}}}}, .Containers = {{0, {{Blue, 4}}}}};
    SupplyPlan printed{.Arts = {{.Grains = {{Red, 4}}, .NextPages = {{{Blue, 4}}}}}, .Containers = piped.Containers};
    // The plan is copied on each pass, so adding the red container leaves the originals as they
    // were. Without it the leading red has nowhere to go and blocks the blue behind it.
    for (SupplyPlan plan : {piped, printed})
    {
        EXPECT_THAT(Simulate(plan), HasSubstr("(Blue) is unreachable"));
        plan.Containers.push_back({1, {{Red, 4}}});
        EXPECT_EQ(Simulate(plan), "");
    }
}

TEST(SupplyReachability, KeysAndHammersComeWithTheFirstStage)
{
    SupplyPlan plan{
        .Pipes = {{"p", {{Red, 1}, {Green, 1}, {Blue, 1}}}},
        .Containers = {{.Id = 0, .Stages = {{Red, 1}, {Blue, 1}}, .KeyGrade = LockGrade::Gold, .HasHammer = true},
                       {.Id = 1, .Stages = {{Green, 1}}, .LockCount = 1, .LockGrade = LockGrade::Gold}},
        .Walls = {{"w", 2}}};
    // Red completes stage 0 of container 0, which already hands over the gold key and the hammer.
    // The key opens container 1, green drains, and blue arrives. If the key came with the last
    // stage, green would block blue for good. One hammer against a wall of 2 leaves one short.
    EXPECT_THAT(Simulate(plan), testing::StartsWith("Wall w is unreachable: needs 1 more hammers after all"));
    // A gold key does not open a silver lock, so green stays at the head of the pipe and blue is
    // stuck behind it.
    plan.Containers[1].LockGrade = LockGrade::Silver;
    EXPECT_THAT(Simulate(plan), HasSubstr("Container 0 stage 1 (Blue)"));
}
} // namespace
} // namespace Pourwell::Core
