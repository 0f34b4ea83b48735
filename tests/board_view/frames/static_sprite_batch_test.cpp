/*
 * Bakes a small tree of tiles into a batch and checks what the batch takes over and what goes on
 * drawing itself. Grouping is read from the batch's counters, while detaching and attaching are
 * judged by the pixels that reach the screen.
 */
#include "board_view/frames/static_sprite_batch.h"
#include "support/engine/drawing_test.h"

namespace Pourwell::View
{
namespace
{
class StaticSpriteBatchTest : public DrawingTest
{
protected:
    WorldSprite& AddTile(Vec2 position, int order = 0)
    {
        WorldSprite& tile = WorldSprite::Create(_root, "Tile", Sprites::White(), {.order = order}, position);
        tile.SetColor(Color::Hex(0xff0000));
        return tile;
    }
};

TEST_F(StaticSpriteBatchTest, GroupsWhatIsDrawnAlikeAndLeavesTheRest)
{
    AddTile({0, 0});
    AddTile({1, 0});
    AddTile({2, 0}, 1);
    AddTile({3, 0}).SetActive(false);
    WorldSprite& sliced = AddTile({4, 0});
    sliced.SetSliced({1, 1});
    AddTile({0, 1}).SetMasking(MaskSide::Outside);

    StaticSpriteBatch& batch = StaticSpriteBatch::Bake(_root);
    batch.Attach(sliced);

    // Two tiles share order 0 and one has order 1, which makes 2 groups of 3 renderers. The
    // inactive, sliced and masked tiles are left out, and attaching the sliced one does not switch
    // it off.
    EXPECT_EQ(batch.GroupCount(), 2);
    EXPECT_EQ(batch.BakedRendererCount(), 3);
    EXPECT_TRUE(sliced.IsEnabled());
}

TEST_F(StaticSpriteBatchTest, ADetachedSpriteDrawsItselfUntilItIsPutBack)
{
    _root.SetPosition({1, 1});
    WorldSprite& tile = AddTile({1, 0});
    StaticSpriteBatch& batch = StaticSpriteBatch::Bake(_root);
    tile.SetColor(Color::Hex(0x00ff00));
    tile.Object().SetPosition({-2, 1});

    batch.Detach(tile);
    EXPECT_EQ(ColorAt({2, 1}).r, 0);
    EXPECT_EQ(ColorAt({-2, 1}).g, 255);

    // The baked copy keeps the colour and place of the moment of baking: root (1, 1) plus tile (1,
    // 0) gives red at (2, 1), although the tile itself is now green at (-2, 1).
    batch.Attach(tile);
    EXPECT_EQ(ColorAt({2, 1}).r, 255);
    EXPECT_EQ(ColorAt({-2, 1}).g, 0);
}
} // namespace
} // namespace Pourwell::View
