/*
 * Checks containers from the single grain up to linked groups. A ContainerModel counts grains
 * toward the requirement of its current stage and shows them scaled to its interior, while its
 * gimmicks decide whether it may be dragged or may receive. Further tests deal collected grains
 * out to split pieces, place ropes on shapes and break link groups apart. Block and Pour build the
 * small cases; the run test instead compares two equal models, one fed in bulk and one grain by
 * grain.
 */
#include "base/seeded_random.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/board/facing.h"
#include "simulation/containers/container_link_system.h"
#include "simulation/containers/container_split_allocator.h"
#include "support/puzzle/level_builder.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;
constexpr auto Horizontal = ContainerMoveAxis::Horizontal;
constexpr auto Vertical = ContainerMoveAxis::Vertical;

// Makes a red container of one cell, already committed at the origin given. One cell shows at most
// 256 grains.
std::shared_ptr<ContainerModel> Block(int id, CellPos origin, const ContainerGimmickOptions& gimmicks = {})
{
    auto block = std::make_shared<ContainerModel>(id, Red, *TestShapes().Get("O1"), 0, gimmicks);
    block->Commit(origin);
    return block;
}

// Sends the grains down a single lane with shades cycling from 0 to 4, so that order can be told
// from shade. A failed ASSERT leaves only this helper, and the calling test goes on.
void Pour(ContainerModel& block, int grains)
{
    for (int grain = 0; grain < grains; ++grain)
        ASSERT_TRUE(block.TryReceive(FrameFacing::Down, 3, static_cast<int8_t>(grain % 5)));
}

TEST(ContainerModel, FillsStageByStageWithTheDisplayInStep)
{
    const auto block = Block(0, {}, {.LayerColor = Blue});
    // The blue layer is filled first and needs 10 grains; the red stage below it needs 100.
    block->ConfigureRequired(0, 10);
    block->ConfigureRequired(1, 100);
    int advances = 0;
    block->StageAdvanced.Add([&](ContainerModel&) { ++advances; });
    Pour(*block, 10);
    EXPECT_EQ(block->CurrentColor(), Red);
    EXPECT_EQ(block->CompletionColor(), Blue);
    // The interior starts empty again when a stage is done.
    EXPECT_EQ(block->Interior().Count(), 0);
    Pour(*block, 10);
    // Ten of 100 grains fill the same share of 256 places: 25.6, rounded down to 25. Lane 3 takes
    // 16 of them and the other nine go to lane 2.
    EXPECT_EQ(block->Interior().CountOf(Red), 25);
    EXPECT_TRUE(block->Interior().Get(2, 15).IsDiru) << "a full lane spills to the lower one, from the top";
    Pour(*block, 90);
    EXPECT_EQ(block->Interior().Count(), 256);
    // Only the change from the first stage to the second raises the event; filling the last one
    // doesn't.
    EXPECT_EQ(advances, 1);
    EXPECT_FALSE(block->TryReceive(FrameFacing::Down, 0, 0));
    EXPECT_THROW(block->CaptureCollectedGrains(), InvalidOperationError);
    EXPECT_THROW(block->ConfigureRequired(257), RangeError);
    EXPECT_THROW(Block(0, {}, {.MultiLayerColors = {Red, Blue}}), ArgumentError);
}

void ExpectSameInterior(const ContainerModel& actual, const ContainerModel& expected)
{
    ASSERT_EQ(actual.Collected(), expected.Collected());
    ASSERT_EQ(actual.Interior().Count(), expected.Interior().Count());
    for (int y = 0; y < expected.Interior().Height(); ++y)
    {
        for (int x = 0; x < expected.Interior().Width(); ++x)
            ASSERT_EQ(actual.Interior().Get(x, y), expected.Interior().Get(x, y)) << x << ", " << y;
    }
    // CaptureCollectedGrains throws on a full container, so it is compared only before that.
    if (!expected.IsFull())
        ASSERT_EQ(actual.CaptureCollectedGrains(), expected.CaptureCollectedGrains());
}

TEST(ContainerModel, TakesARunOfGrainsQuietlyAsItWouldOneByOne)
{
    // An L, so that some lanes are closed at some heights, with a first stage that shows several grains for each.
    const auto makeBlock = [] {
        auto block = std::make_shared<ContainerModel>(0, Red, *TestShapes().Get("L1"), 4,
                                                      ContainerGimmickOptions{.LayerColor = Blue});
        block->ConfigureRequired(0, 30);
        block->ConfigureRequired(1, 41);
        return block;
    };
    // Both models have the same setup and get the same grains. The one fed singly is the reference
    // for the one fed in runs.
    const auto byRun = makeBlock();
    const auto oneByOne = makeBlock();
    int advances = 0;
    byRun->StageAdvanced.Add([&](ContainerModel&) { ++advances; });

    // The fixed seed makes a failing run number repeatable.
    SeededRandom random(3);
    for (int run = 0; !oneByOne->IsFull(); ++run)
    {
        std::vector<ArrivingGrain> grains;
        // Runs are 1 to 9 grains long, so stages end at different places within a run.
        for (int grain = 0; grain < 1 + run % 9; ++grain)
        {
            const FrameFacing facing = Facing::All[static_cast<size_t>(random.Next(4))];
            grains.push_back({facing, random.Next(8), static_cast<int8_t>(random.Next(-6, 7))});
        }
        if (run % 4 == 0)
            byRun->PrepareRoomToReceive(); // as a board does for its vacuum, here with grains already kept
        // The room has to be read first, because receiving uses it up. It leaves out the grain
        // that would complete the stage: with 25 of 30 collected it is 4.
        const int room = byRun->QuietRoom();
        const int taken = byRun->ReceiveQuietly(grains);
        ASSERT_EQ(taken, std::min(room, CountOf(grains))) << "run " << run;
        for (const ArrivingGrain& grain : std::span(grains).first(static_cast<size_t>(taken)))
            ASSERT_TRUE(oneByOne->TryReceive(grain.Facing, grain.Lane, grain.Shade));
        ExpectSameInterior(*byRun, *oneByOne);
        if (taken == CountOf(grains))
            continue;

        // The grain that completes the stage is left to be received on its own.
        EXPECT_EQ(byRun->QuietRoom(), 0);
        EXPECT_EQ(byRun->ReceiveQuietly(grains), 0);
        // The first grain not taken completes the stage in both models, and the rest of the run is
        // dropped. If an earlier run used the room up exactly, taken is 0 and this is the run's
        // first grain.
        const ArrivingGrain& last = grains[static_cast<size_t>(taken)];
        ASSERT_TRUE(byRun->TryReceive(last.Facing, last.Lane, last.Shade));
        ASSERT_TRUE(oneByOne->TryReceive(last.Facing, last.Lane, last.Shade));
        ExpectSameInterior(*byRun, *oneByOne);
    }
    // The quiet calls raise no event of their own; the one counted here comes from the single
    // grain that ended the first stage.
    EXPECT_EQ(advances, 1);
    EXPECT_TRUE(byRun->IsFull());
    EXPECT_FALSE(byRun->Interior().HasRoom()) << "a full container shows full";
    EXPECT_EQ(byRun->ReceiveQuietly(std::vector<ArrivingGrain>(3)), 0);
}

TEST(ContainerModel, ItsGrainsAreDealtOutToSplitPieces)
{
    const auto block = Block(0, {});
    Pour(*block, 5);
    const std::vector<DiruCell> grains = block->CaptureCollectedGrains();
    // Ten split three ways gives 4, 3 and 3. The grains are dealt in turn, so the second piece
    // gets numbers 1 and 4.
    const auto parts = ContainerSplitAllocator::Allocate(10, grains, 3, 256);
    EXPECT_EQ(parts[0].Required, 4);
    EXPECT_EQ(parts[1].Required, 3);
    const auto piece = Block(1, {});
    piece->ImportCollectedGrains(parts[1].Grains);
    EXPECT_THAT(piece->CaptureCollectedGrains(), testing::ElementsAre(grains[1], grains[4]));
    // The piece already holds grains, and a further import is refused.
    EXPECT_THROW(piece->ImportCollectedGrains(grains), InvalidOperationError);
    // Five required with five collected leaves nothing to fill. Nine split four ways needs a piece
    // of 3, which is over the limit of 2.
    EXPECT_THROW(ContainerSplitAllocator::Allocate(5, grains, 3, 256), ArgumentError);
    EXPECT_THROW(ContainerSplitAllocator::Allocate(9, grains, 4, 2), ArgumentError);
}

TEST(ContainerGimmicks, CountersReleaseTheContainerOneByOne)
{
    const auto block = Block(0, {},
                             {.IceCount = 1,
                              .HiddenCount = 2,
                              .MoveAxis = Vertical,
                              .LockCount = 1,
                              .KeyGrade = LockGrade::Gold,
                              .AxisCountdown = 2});
    ContainerGimmicks& gimmicks = block->Gimmicks();
    EXPECT_FALSE(block->CanDrag());
    // The first fill uses up the ice count of 1, so dragging works, but the axis countdown of 2
    // holds until the second. After that only the lock keeps grains out.
    gimmicks.OnOtherContainerFilled();
    EXPECT_TRUE(block->CanDrag());
    EXPECT_EQ(block->MoveAxis(), Vertical);
    gimmicks.OnOtherContainerFilled();
    EXPECT_FALSE(block->MoveAxis());
    EXPECT_FALSE(block->CanReceiveDiru());
    EXPECT_TRUE(gimmicks.ApplyKeyToLock());
    EXPECT_TRUE(block->CanReceiveDiru());
    // The container's key can be reserved once. It was given no time bonus, so there is none to
    // reserve.
    EXPECT_TRUE(gimmicks.TryReserveKey());
    EXPECT_FALSE(gimmicks.TryReserveKey());
    EXPECT_FALSE(gimmicks.TryReserveTimeBonus());
}

TEST(ContainerGimmicks, TheOutermostRopeIsCutFirst)
{
    const auto block = Block(0, {}, {.Ropes = {{Vertical, Blue}, {Horizontal, Blue}, {Horizontal, Blue}}});
    // These are indexes into the list above. Both horizontal ropes go before the vertical one,
    // although that is listed first.
    for (const int expected : {1, 2, 0})
    {
        EXPECT_FALSE(block->CanDrag());
        EXPECT_EQ(block->Gimmicks().TryReserveRope(Blue), expected);
        EXPECT_TRUE(block->Gimmicks().CutRope(expected));
    }
    // This tests for an empty result, not for zero, since 0 is a valid rope index.
    EXPECT_FALSE(block->Gimmicks().TryReserveRope(Blue));
    EXPECT_FALSE(block->Gimmicks().CutRope(0));
    EXPECT_TRUE(block->CanDrag());
}

TEST(RopeLayout, LaysRopesSymmetricallyOrElseNearestTheCentre)
{
    const ShapeDef& single = *TestShapes().Get("O1");
    const ShapeDef& bar = *TestShapes().Get("H2");
    const ShapeDef corner{"corner", 2, 2, {{0, 0}, {1, 0}, {0, 1}}};
    // Positions are in cells across the rope's direction, so a single cell has its middle at 0.5
    // and the bar at 1.0. A third rope goes between the first two. The corner's lone rope lies at
    // 0.5, in its full row, not at the half height of 1.0. The values are exact in binary, so
    // comparing floats with == works.
    const std::tuple<ShapeDef, ContainerMoveAxis, std::vector<float>> cases[] = {
        {single, Horizontal, {0.75f, 0.25f}}, {single, Horizontal, {0.75f, 0.25f, 0.5f}},
        {single, Vertical, {0.5f}},           {bar, Vertical, {1.0f}},
        {bar, Vertical, {0.5f, 1.5f, 1.0f}},  {corner, Horizontal, {0.5f}}};
    for (const auto& [shape, axis, expected] : cases)
    {
        std::vector<float> positions;
        for (const RopeSlot& slot : RopeLayout::Layout(shape, axis, CountOf(expected)))
            positions.push_back(slot.Position);
        EXPECT_EQ(positions, expected) << shape.Key;
    }
    EXPECT_EQ(RopeLayout::MaxRopes(corner), 4);
    // The bar refuses two ropes along its length, though the single cell takes three in that
    // direction.
    EXPECT_THROW(RopeLayout::Layout(bar, Horizontal, 2), RangeError);
}

TEST(ContainerLinkSystem, ADetachedMemberLeavesWhatStillTouches)
{
    // The containers stand in a row by id, but are listed out of order. The first marker is still
    // the one between 0 and 1, and its seam is upright because they stand side by side.
    const ContainerList line{Block(3, {3, 0}), Block(0, {0, 0}), Block(1, {1, 0}), Block(2, {2, 0})};
    const auto group = std::make_shared<ContainerLinkGroup>("g", line);
    const auto markers = ContainerLinkMarkerBuilder::Build(*group);
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0].Position, (Vec2{0.5f, 0.0f}));
    EXPECT_EQ(markers[0].Orientation, ContainerLinkMarkerOrientation::Vertical);

    ContainerLinkSystem links;
    links.Add(group);
    std::vector<int> triggers;
    links.GroupDissolved.Add([&](ContainerLinkGroup&, ContainerLinkDissolveReason, int id) { triggers.push_back(id); });
    // Without 1, container 0 touches nobody and ends up in no group, while 2 and 3 still touch and
    // go on as the successor g:2.
    EXPECT_TRUE(links.Detach(1, ContainerLinkDissolveReason::Filled));
    EXPECT_FALSE(links.LiveGroup("g"));
    EXPECT_FALSE(links.GroupFor(0));
    EXPECT_EQ(links.GroupFor(3), group->Successors().at(0));
    EXPECT_TRUE(links.Dissolve("g:2", ContainerLinkDissolveReason::Split, 3));
    // The group is already gone, so the call returns false and raises no event; triggers therefore
    // holds just 1 and 3.
    EXPECT_FALSE(links.Dissolve("g:2", ContainerLinkDissolveReason::Split, 3));
    EXPECT_THAT(triggers, testing::ElementsAre(1, 3));
    // One member may move only vertically and the other only horizontally, so the two can't be
    // linked.
    EXPECT_THROW(
        ContainerLinkGroup("x", {Block(0, {}, {.MoveAxis = Vertical}), Block(1, {}, {.MoveAxis = Horizontal})}),
        InvalidLevelException);
}
} // namespace
} // namespace Pourwell::Core
