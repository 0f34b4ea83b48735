/*
 * Plays boards with colour paths, lifts and generators, and checks how each of them reacts while a
 * block is still held. A test builds on the shared yard, presses a block and leads it to
 * fractional positions, then compares the model's state with what the board view shows. Releasing
 * comes last, since these rules apply in the middle of a drag.
 */
#include "board_view/containers/container_view.h"
#include "support/scenes/stage_test.h"

namespace Pourwell::Game
{
namespace
{
using Core::CellPos;
using Core::ColorType;

class GimmickReactionsTest : public StageTest
{
protected:
    /// A red picture at the top, with blocks enough for it, and a small one far from it.
    static Core::LevelBuilder Yard()
    {
        // The picture covers columns 0 to 3 from row 8 up. The tests keep to the rows below it, so
        // no drag fills it by chance and ends the level.
        return Core::LevelBuilder(8, 12)
            .SolidArt({0, 8}, 4, ColorType::Red)
            .Block(ColorType::Red, "O3", {5, 9})
            .Block(ColorType::Red, "H4", {4, 8})
            .Block(ColorType::Red, "O1", {0, 0});
    }

    static Core::ContainerSpec RedAt(CellPos cell)
    {
        // Builds a throwaway level with one block and takes its spec from there, so lifts and
        // generators receive a block made the normal way.
        return Core::LevelBuilder(8, 12).Block(ColorType::Red, "O1", cell).Build().Containers.front();
    }

    static View::ContainerView& ViewAt(CellPos cell) { return *Board().ViewOf(ContainerAt(cell)->Id()); }
};

TEST_F(GimmickReactionsTest, AColourPathLetsItsOwnColourThroughAndStopsTheOthers)
{
    Core::LevelBuilder yard = Yard();
    // Red cells fill column 2 and blue ones column 5, over rows 0 to 7. Led towards column 7, the
    // red block passes 2 and is stopped at 4, the last column before the blue.
    for (int y = 0; y < 8; ++y)
        yard.ColorPath({2, y}, ColorType::Red).ColorPath({5, y}, ColorType::Blue);
    Play(yard);
    const auto block = ContainerAt({0, 0});
    Press({0, 0});
    Lead({7, 0});
    EXPECT_NEAR(ShownOrigin(*block).x, 4.0f, 0.05f);
    Release();
    EXPECT_EQ(block->Origin(), (CellPos{4, 0}));
}

TEST_F(GimmickReactionsTest, ALiftWaitsUntilTheDraggedBlockHasLeftItAndThenKeepsItOut)
{
    Play(Yard().Block(ColorType::Stone, "O1", {4, 3}).Lift({"lift", 4, 3, 2, 1, {RedAt({4, 3})}}));
    const auto stone = ContainerAt({4, 3});
    const Core::LiftModel& lift = *Session().Lifts().Lifts().front();
    Press({4, 3});
    // At x 3.3 the one-cell stone still reaches to 4.3 and so overlaps the lift's cell at 4; the
    // lift has to wait.
    Lead({3.3f, 3});
    EXPECT_FALSE(lift.IsRisen());

    MoveTo({2, 3}, 0.1);
    ASSERT_TRUE(lift.IsRisen());
    // Led back to 4, the stone is held near 3, because the risen block now fills the cell it came
    // from.
    Lead({4, 3});
    EXPECT_LT(ShownOrigin(*stone).x, 3.1f);
    Release();
    RunFrames(1.2);
    EXPECT_EQ(ViewAt({4, 3}).Object().LocalScale(), (Vec2{1.0f, 1.0f}));
    Drag({4, 3}, {6, 3});
    EXPECT_TRUE(ContainerAt({6, 3}));
}

TEST_F(GimmickReactionsTest, AGeneratorsNextBlockComesOutOfItsMouthOnceTheDragIsClearOfIt)
{
    Play(Yard().Generator(
        {"maker", 7, 3, Core::GeneratorOrientation::Vertical, 1, Core::GeneratorFacing::Left, {RedAt({}), RedAt({})}}));
    const Core::GeneratorModel& generator = *Session().Generators().Generators().front();
    const Ref<SceneObject> preview = Board().Object().Find("Generators/NextPreview");
    Press({6, 3});
    // At x 5.5 the block reaches to 6.5 and still covers part of the mouth at column 6, so the
    // second block stays inside.
    Lead({5.5f, 3});
    EXPECT_EQ(generator.Remaining(), 1);
    EXPECT_TRUE(preview->IsActiveSelf());

    MoveTo({3, 3}, 0.1);
    ASSERT_TRUE(generator.Emerging());
    // The new block is shown to the right of its cell at 6, on its way out of the generator at 7.
    EXPECT_GT(ViewAt({6, 3}).Object().Position().x, 6.2f);
    Release();
    RunFrames(1.2);
    // With its last block out, the generator leaves no view behind, and the next drag shows that
    // its cell at (7, 3) is free to enter.
    EXPECT_EQ(Board().Object().Find("Generators")->ChildCount(), 0);
    Drag({6, 3}, {7, 3});
    EXPECT_TRUE(ContainerAt({7, 3}));
}
} // namespace
} // namespace Pourwell::Game
