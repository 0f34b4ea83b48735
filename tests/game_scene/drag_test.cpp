/*
 * Drags containers with a simulated finger and checks where they are drawn on the way and which
 * cells they take on release. Positions are in cells with centres on whole numbers, so a drawn
 * position compares directly with an origin. It may be fractional between Press and Release, but
 * afterwards it must equal the committed origin. Most tests add their obstacles to one common
 * board, and the random ones use fixed seeds so that a failure can be repeated.
 */
#include "base/seeded_random.h"
#include "game_scene/input/container_drag_controller.h"
#include "support/scenes/stage_test.h"

namespace Pourwell::Game
{
namespace
{
using namespace Core;

constexpr float UnderTheFinger = 0.05f;

/// A red frame at the top of a board of 8 x 10, and a red block in the lower right corner that nobody moves. Stones
/// never fill, so they can be dragged anywhere.
LevelBuilder Yard()
{
    LevelBuilder builder(8, 10);
    builder.CellGrains(32).SolidArt({3, 8}, 2, ColorType::Red).Block(ColorType::Red, "O1", {7, 0});
    return builder;
}

class DragTest : public StageTest
{
protected:
    /// How deep, in cells, the container is drawn inside something that it may not stand on.
    static float Intrusion(const ContainerModel& container)
    {
        float deepest = 0.0f;
        for (const CellPos part : container.Shape().Cells)
        {
            const Vec2 center = ShownOrigin(container) + part.ToVec2();
            // A cell drawn between grid points touches four grid cells at most, beginning with the
            // rounded-down one. At (2.3, 5.0) these are x 2 and 3, y 5 and 6.
            for (const CellPos cell : CellRect{FloorToInt(center.x), FloorToInt(center.y), 2, 2}.Cells())
            {
                const int owner = Session().Board().OwnerAt(cell);
                // Its own cells count as free, while a cell off the board counts as an obstacle
                // just like a taken one.
                if (Session().Board().InBounds(cell) && (owner == BoardGrid::NoOwner || owner == container.Id()))
                    continue;
                const Vec2 apart = center - cell.ToVec2();
                // The depth is 1 minus the larger distance in x or y. Seen from (2.3, 5.0), a
                // taken cell (3, 5) is 0.7 away and gives 0.3, while (3, 6) is 1 away in y and
                // gives 0.
                deepest = std::max(deepest, 1.0f - std::max(std::abs(apart.x), std::abs(apart.y)));
            }
        }
        return deepest;
    }
};

TEST_F(DragTest, FollowsTheFingerAndSnapsToTheNearestCells)
{
    Play(Yard().Block(ColorType::Stone, "O2", {0, 0}));
    const auto block = ContainerAt({0, 0});

    // The finger keeps its offset from the block's centre: moving by (3.4, 2.6) draws the origin
    // there, and release rounds it to (3, 3).
    Press({1.2f, 0.9f});
    Lead({4.6f, 3.5f});
    EXPECT_LT(Distance(ShownOrigin(*block), {3.4f, 2.6f}), UnderTheFinger);
    Release();
    EXPECT_EQ(block->Origin(), (CellPos{3, 3}));
    EXPECT_EQ(ShownOrigin(*block), (Vec2{3, 3}));

    // The block's left edge is at 2.5, so this press is 0.9 away and takes nothing. The next one
    // is 0.3 away and grips it, and the move by -1 brings the origin to x 2.
    Drag({1.6f, 3.0f}, {0.0f, 0.0f}); // Too far from it.
    EXPECT_EQ(block->Origin(), (CellPos{3, 3}));
    Drag({2.2f, 3.0f}, {1.2f, 3.0f}); // Beside it, but near enough.
    EXPECT_EQ(block->Origin(), (CellPos{2, 3}));
}

TEST_F(DragTest, SlidesAlongWallsAndOverTheSeamsOfNeighbours)
{
    LevelBuilder yard = Yard().Block(ColorType::Stone, "O1", {0, 1});
    for (int x = 0; x < 7; ++x)
        yard.Block(ColorType::Stone, "O1", {x, 0});
    Play(yard);
    const auto block = ContainerAt({0, 1});

    Press({0, 1});
    Lead({0, -1});
    float lag = 0.0f;
    float wobble = 0.0f;
    // The finger stays two cells below the block and presses it onto the single stones. A seam
    // that caught it would show as lag in x, one that let it sink or hop as wobble in y.
    for (float x = 0.0f; x <= 7.0f; x += 0.04f)
    {
        MoveTo({x, -1});
        lag = std::max(lag, std::abs(x - ShownOrigin(*block).x));
        wobble = std::max(wobble, std::abs(ShownOrigin(*block).y - 1.0f));
    }
    EXPECT_LT(lag, 0.15f);
    EXPECT_LT(wobble, 0.002f);

    Lead({10, 1});
    Lead({10, 6});
    EXPECT_LT(Distance(ShownOrigin(*block), {7, 6}), 0.1f);
}

TEST_F(DragTest, SlipsIntoAGapOfItsOwnSize)
{
    // Two cells wide, between a hole in the floor and a stone.
    Play(Yard().Hole({0, 3, 3, 1}).Block(ColorType::Stone, "H3", {5, 3}).Block(ColorType::Stone, "O2", {0, 0}));
    const auto block = ContainerAt({0, 0});

    // The hole takes x 0 to 2 and the stone 5 to 7, so the block fits at x 3 alone. Each miss is
    // below half a cell, so 2.55 and 3.45 must both slip in.
    for (const float miss : {-0.45f, -0.1f, 0.0f, 0.1f, 0.45f})
    {
        SCOPED_TRACE(miss);
        Press(block->Origin().ToVec2());
        Lead({3 + miss, 0});
        Lead({3 + miss, 4});
        Release();
        EXPECT_EQ(block->Origin(), (CellPos{3, 4}));
        Drag({3, 4}, {3, 0});
    }
}

TEST_F(DragTest, FlingsNeverTunnelOrEndOffTheGrid)
{
    // A row of stones shuts the lowest rows off, and the red block in them.
    Play(Yard()
             .TimeLimit(999)
             .Hole({6, 5, 1, 1})
             .Block(ColorType::Stone, "H4", {0, 1})
             .Block(ColorType::Stone, "H4", {4, 1})
             .Block(ColorType::Stone, "O1", {0, 2})
             .Block(ColorType::Stone, "P1", {2, 2})
             .Block(ColorType::Stone, "V3", {0, 6}));
    const ContainerList thrown{ContainerAt({0, 2}), ContainerAt({3, 3}), ContainerAt({0, 6})};
    SeededRandom random(7);
    const auto anywhere = [&] { return Vec2Int{random.Next(-200, 280), random.Next(-200, 300)}.ToVec2() * 0.1f; };

    for (const int framesPerSecond : {30, 60, 144})
    {
        _frameSeconds = 1.0 / framesPerSecond;
        for (int fling = 0; fling < 90; ++fling)
        {
            SCOPED_TRACE(Format("{0} fps, fling {1}", framesPerSecond, fling));
            const ContainerModel& block = *thrown[fling % thrown.size()];
            float deepest = 0.0f;
            // Measured after each frame, because a container that crossed a stone and came out
            // again would look right at release. The callback refers to this fling's locals, so
            // the next fling installs its own.
            _afterFrame = [&] { deepest = std::max(deepest, Intrusion(block)); };
            Press(block.AbsoluteCells().front().ToVec2());
            for (int turn = 0; turn < 3; ++turn)
            {
                MoveTo(anywhere(), random.Next(0, 3) * 0.04);
                RunFrames(random.Next(0, 4) * 0.04);
            }
            Release();
            ASSERT_LT(deepest, 0.01f);
            ASSERT_TRUE(block.IsCommitted());
            // The stones in row 1 shut off rows 0 and 1, so a lower origin would mean that it
            // broke through.
            ASSERT_GE(block.Origin().y, 2);
            ASSERT_EQ(ShownOrigin(block), block.Origin().ToVec2());
            ASSERT_EQ(Intrusion(block), 0.0f);
        }
    }
}

TEST_F(DragTest, KeepsToItsAxisAndLeavesIceAlone)
{
    Play(Yard()
             .Block(ColorType::Red, "H2", {0, 0}, {Gimmick::AxisLock(ContainerMoveAxis::Horizontal)})
             .Block(ColorType::Red, "O1", {0, 3}, {Gimmick::Ice(1)})
             .Block(ColorType::Red, "O1", {6, 3}));

    Drag({0, 3}, {2, 3});
    EXPECT_TRUE(ContainerAt({0, 3}));
    EXPECT_FALSE(Session().IsStarted());

    const auto slider = ContainerAt({0, 0});
    Drag({0, 0}, {3, 2});
    // The drag asks for (3, 2), and the lock keeps the 3 and drops the 2.
    EXPECT_EQ(slider->Origin(), (CellPos{3, 0}));
}

TEST_F(DragTest, TakesTheNearestFreeCellsWhenItsOwnAreTaken)
{
    Play(Yard().Block(ColorType::Stone, "O1", {0, 0}));
    const auto block = ContainerAt({0, 0});

    Press({0, 0});
    Lead({1.0f, 0.0f});
    // Blocked while the block is held, both its target (1, 0) and its start (0, 0) are gone, so it
    // can neither land nor go home. The nearest free cell is (1, 1), one cell away.
    Session().Board().SetBlocked(std::vector<CellPos>{{0, 0}, {1, 0}, {2, 0}});
    Release();
    ASSERT_TRUE(block->IsCommitted());
    EXPECT_EQ(block->Origin(), (CellPos{1, 1}));
}

TEST_F(DragTest, APushThroughAPortalArrives)
{
    Play(Yard()
             .Portal({PortalWall::Left, {0, 1}, 1}, {PortalWall::Right, {7, 4}, 1})
             .Block(ColorType::Stone, "H2", {3, 1})
             .Block(ColorType::Stone, "V2", {0, 3}));
    const auto bar = ContainerAt({3, 1});
    const auto post = ContainerAt({0, 3});

    Press({3, 1});
    Lead({-0.3f, 1});
    EXPECT_FALSE(bar->IsCommitted()) << "Touching the wall is no push.";
    // At 1.5 past the wall it is a push. The bar comes out at the right wall in row 4 and, being
    // two cells wide, covers x 6 and 7.
    Lead({-1.5f, 1});
    RunFrames(0.5);
    Release();
    EXPECT_EQ(bar->Origin(), (CellPos{6, 4}));
    EXPECT_EQ(ShownOrigin(*bar), (Vec2{6, 4}));
    Drag({6, 4}, {4, 4});
    EXPECT_EQ(bar->Origin(), (CellPos{4, 4}));

    Press({0, 3});
    Lead({0, 1});
    Lead({-1.5f, 1});
    Release();
    EXPECT_EQ(post->Origin(), (CellPos{0, 1})) << "It is too wide for the opening.";
}

TEST_F(DragTest, AForeignColourPathStopsIt)
{
    Play(Yard().ColorPath({3, 2}, ColorType::Red).Block(ColorType::Stone, "O1", {0, 2}));
    const auto stone = ContainerAt({0, 2});

    Press({0, 2});
    Lead({6, 2});
    EXPECT_LT(Distance(ShownOrigin(*stone), {2, 2}), UnderTheFinger);
    Release();

    Drag({7, 0}, {7, 2});
    Drag({7, 2}, {3, 2});
    EXPECT_TRUE(ContainerAt({3, 2})) << "Its own colour may cross.";
}

TEST_F(DragTest, ComesToRestWhereverTheFingerDoes)
{
    Play(Yard().TimeLimit(999).Hole({2, 2, 1, 1}).Hole({4, 2, 1, 2}).Block(ColorType::Stone, "O1", {3, 1}));
    const auto block = ContainerAt({3, 1});
    SeededRandom random(3);

    Press({3, 1});
    for (int rest = 0; rest < 300; ++rest)
    {
        const Vec2 finger = Vec2Int{random.Next(100, 500), random.Next(100, 400)}.ToVec2() * 0.01f;
        Lead(finger);
        const Vec2 rested = ShownOrigin(*block);
        // Each frame is compared with the first resting position, so a slow creep is caught as
        // well as a flutter.
        for (int frame = 0; frame < 4; ++frame)
        {
            RunFrames(0.0);
            ASSERT_LT(Distance(ShownOrigin(*block), rested), 0.005f) << finger.ToString();
        }
    }
}

TEST_F(DragTest, ADragWithinOneLongFrameEndsWhereTheFingerLifted)
{
    // A wall that the finger goes round, and an axis that holds the slider to its row.
    Play(Yard()
             .Block(ColorType::Stone, "V3", {3, 0})
             .Block(ColorType::Stone, "O1", {0, 0})
             .Block(ColorType::Stone, "H2", {0, 6}, {Gimmick::AxisLock(ContainerMoveAxis::Horizontal)}));
    const auto block = ContainerAt({0, 0});
    const auto slider = ContainerAt({0, 6});

    for (const double frameSeconds : {FrameSeconds, 0.5})
    {
        SCOPED_TRACE(frameSeconds);
        _frameSeconds = frameSeconds;
        // The wall fills x 3 up to y 2, so a straight line from the first point to the last would
        // run into it. The points between have to be followed in order, and (5.2, 0.1) then rounds
        // to (5, 0).
        DragWithinOneFrame({{0, 0}, {0, 2}, {0, 4}, {2, 4}, {5, 4}, {5, 2}, {5.2f, 0.1f}});
        EXPECT_EQ(block->Origin(), (CellPos{5, 0}));
        EXPECT_EQ(ShownOrigin(*block), (Vec2{5, 0}));
        DragWithinOneFrame({{5, 0}, {5, 4}, {0, 4}, {0, 0}});
        EXPECT_EQ(block->Origin(), (CellPos{0, 0}));

        DragWithinOneFrame({{0, 6}, {4.1f, 8}});
        EXPECT_EQ(slider->Origin(), (CellPos{4, 6}));
        DragWithinOneFrame({{4, 6}, {0, 6}});
        EXPECT_EQ(slider->Origin(), (CellPos{0, 6}));
    }
}

TEST_F(DragTest, AFlickEndsWhereTheFingerLifted)
{
    Play(Yard().Block(ColorType::Stone, "O1", {0, 2}));
    const auto block = ContainerAt({0, 2});

    for (const float far : {6.0f, 0.0f})
    {
        const float from = block->Origin().ToVec2().x;
        Press({from, 2});
        MoveTo({(from + far) / 2, 2});
        MoveTo({far, 2});
        // A single frame is left to catch up, and release must still bring the block to where the
        // finger ended.
        RunFrames(0.0);
        Release();
        EXPECT_EQ(block->Origin(), (CellPos{RoundToInt(far), 2}));
        EXPECT_EQ(ShownOrigin(*block), block->Origin().ToVec2());
    }
}

/// A red block, linked to a column of that many blue ones below it.
class LinkedDragTest : public DragTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(LinkedDragTest, StaysUnderTheFingerWhenAMemberFills)
{
    LevelBuilder builder(8, 10);
    builder.Art({2, 6}, {"BBBB", "BBBB", "BBBB", "RBBB"}).CellGrains(32).Block(ColorType::Blue, "O2", {6, 0});
    builder.Block(ColorType::Red, "O1", {1, 2}, {Gimmick::ConnectedPit("row")});
    for (int index = 1; index <= GetParam(); ++index)
        builder.Block(ColorType::Blue, "O1", {1, 2 - index}, {Gimmick::ConnectedPit("row")});
    Play(builder);
    const auto red = ContainerAt({1, 2});
    const auto held = ContainerAt({1, 1});

    // Gripped 0.2 right of its centre, the held block is drawn at (2.2, 4) and the red one above
    // it at (2.2, 5), right under the red art at (2, 6).
    Press({1.2f, 1.0f});
    Lead({2.4f, 4.0f});
    const Vec2 before = ShownOrigin(*held);
    // When the red block fills and leaves the group, the held one must not jump. The check is
    // taken off again before the next Lead, which moves it on purpose.
    _afterFrame = [&] { EXPECT_LT(Distance(ShownOrigin(*held), before), 0.1f); };
    for (int frame = 0; frame < 1200 && Session().HasContainer(red->Id()); ++frame)
        RunFrames(0.0);
    _afterFrame = {};
    ASSERT_TRUE(red->IsFull());

    Lead({5.2f, 3.0f});
    EXPECT_LT(Distance(ShownOrigin(*held), {5, 3}), UnderTheFinger);
    Release();
    for (int index = 0; index < GetParam(); ++index)
        EXPECT_TRUE(ContainerAt({5, 3 - index}));
}

// With 1 the held block is alone once the red one has gone, with 2 it still has a linked neighbour
// below.
INSTANTIATE_TEST_SUITE_P(AloneAndAsAGroup, LinkedDragTest, ::testing::Values(1, 2));
} // namespace
} // namespace Pourwell::Game
