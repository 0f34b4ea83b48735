/*
 * Draws small scenes and compares the colour at points of the world, to check sorting, masks,
 * batching, textures, materials, tweens and lines together. A scene is built under the shared
 * root, ColorAt draws it and reads one point, and the window's statistics then tell what that last
 * drawing cost. Most scenes lay squares of different colours over the same point, so the colour
 * shows which one came out on top. Where nothing is drawn the background is black.
 */
#include "engine/render/preload.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/world_line.h"
#include "engine/render/world_sprite.h"
#include "engine/render/world_tween.h"
#include "engine/system/resources.h"
#include "support/engine/drawing_test.h"

namespace Pourwell
{
namespace
{
constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

class WorldTest : public DrawingTest
{
protected:
    static WorldSprite& Square(SceneObject& parent, Color32 color, Sorting sorting = {}, float side = 8.0f)
    {
        WorldSprite& square = WorldSprite::Create(parent, "Square", Sprites::White(), sorting);
        square.SetColor(Color::FromBytes(color));
        square.Object().SetLocalScale(side);
        return square;
    }

    static SpriteMask& Mask(SceneObject& parent, Vec2 position, SpritePtr sprite = Sprites::White())
    {
        SceneObject& object = parent.CreateChild("Mask");
        object.SetLocalPosition(position);
        // Dividing by the sprite's own size makes any mask 2 by 2 units, so it reaches 1 unit from
        // its position whatever the sprite.
        object.SetLocalScale(Vec2{2.0f, 2.0f} / sprite->WorldSize());
        return object.Add<SpriteMask>(sprite);
    }
};

TEST_F(WorldTest, DrawsByLayerThenOrderThenDepthThenTree)
{
    WorldSprite& red = Square(_root, Red, Sorting::In("Box", -5));
    WorldSprite& green = Square(_root, Green, Sorting::In("Board", 100));
    // Red wins with order -5 against 100, because the layer is compared before the order.
    EXPECT_EQ(ColorAt({}), Red);
    green.SetSorting("Box", -6);
    EXPECT_EQ(ColorAt({}), Red);
    green.SetSortingOrder(-5);
    // With layer and order equal, the later object in the tree is drawn on top.
    EXPECT_EQ(ColorAt({}), Green);
    green.Object().SetLocalDepth(1.0f);
    // A greater depth is farther away, and it outweighs the place in the tree.
    EXPECT_EQ(ColorAt({}), Red);
    red.SetEnabled(false);
    EXPECT_EQ(ColorAt({}), Green);
    _root.SetActive(false);
    EXPECT_EQ(ColorAt({}), Black);
}

TEST_F(WorldTest, AGroupSortsAsOneAndKeepsItsMasksToItself)
{
    SceneObject& group = _root.CreateChild("Group");
    group.Add<SortingGroup>().SetSortingOrder(1);
    // The order of 100 counts only within the group; outside it, the group's own order of 1 stands
    // against green's 2.
    Square(group, Red, {0, 100}).SetMasking(MaskSide::Inside);
    Mask(group, {});
    WorldSprite& green = Square(_root, Green, {0, 2});
    EXPECT_EQ(ColorAt({}), Green);

    green.SetMasking(MaskSide::Inside);
    // Green now needs a mask, and the only one belongs to the group, so green vanishes and red
    // shows through.
    EXPECT_EQ(ColorAt({}), Red);
    EXPECT_EQ(ColorAt({3.0f, 0.0f}), Black);
}

TEST_F(WorldTest, MasksUniteFollowTheirAlphaAndActOnlyOnTheirRange)
{
    Mask(_root, {-2.0f, 0.0f}).SetRange("Default", 1, 3);
    Mask(_root, {2.0f, 0.0f}, Sprites::Find("particles/dot")).SetRange("Default", 1, 4);
    Square(_root, Blue, {0, 2}).SetMasking(MaskSide::Outside);
    Square(_root, Red, {0, 3}).SetMasking(MaskSide::Inside);
    EXPECT_EQ(ColorAt({-2.0f, 0.0f}), Red);
    EXPECT_EQ(ColorAt({2.0f, 0.0f}), Red);
    // The point lies within the dot's 2 by 2 square but about 1.27 from its centre, where the dot
    // is clear. A mask follows the alpha, so this counts as outside.
    EXPECT_EQ(ColorAt({2.9f, 0.9f}), Blue);

    // Order 4 is past the first mask's range, which ends at 3, but within the second's. Red at
    // order 3 showed under both, so the upper bound is included.
    Square(_root, Green, {0, 4}).SetMasking(MaskSide::Inside);
    EXPECT_EQ(ColorAt({-2.0f, 0.0f}), Red);
    EXPECT_EQ(ColorAt({2.0f, 0.0f}), Green);
}

TEST_F(WorldTest, TwoThousandSpritesOfOneAtlasTakeOneDrawCall)
{
    const std::vector<SpritePtr> sprites = Sprites::FindAll("particles/");
    ASSERT_GT(sprites.size(), 1u);
    for (int index = 0; index < 2000; ++index)
        WorldSprite::Create(_root, "Sprite", sprites[index % sprites.size()], {0, index % 7});
    _window.Capture();
    EXPECT_EQ(_window.Stats().drawCalls, 1);
    EXPECT_EQ(_window.Stats().triangles, 4000);
}

TEST_F(WorldTest, ATextureIsUploadedOnlyAfterAChangeAndHasItsFirstRowAtTheBottom)
{
    const TexturePtr texture = Texture::Create(Bitmap(1, 2, Red), TextureFilter::Point);
    // At one pixel a unit the sprite is 2 units high, with its rows centred at -0.5 and 0.5.
    WorldSprite& sprite = WorldSprite::Create(_root, "Grid", Sprites::Create(texture, {.pixelsPerUnit = 1.0f}), {});
    EXPECT_EQ(ColorAt({0.0f, 0.5f}), Red);
    _window.Capture();
    EXPECT_EQ(_window.Stats().textureUploads, 0);

    texture->SetPixels(std::array{Green, Blue});
    EXPECT_EQ(ColorAt({0.0f, -0.5f}), Green);
    // The statistics belong to the drawing that ColorAt has just made, the first since the pixels
    // changed.
    EXPECT_EQ(_window.Stats().textureUploads, 1);
    sprite.SetFlip(false, true);
    EXPECT_EQ(ColorAt({0.0f, -0.5f}), Blue);
    // The texture has two texels, so a single colour is refused.
    EXPECT_THROW(texture->SetPixels(std::array{Green}), ArgumentError);
}

TEST_F(WorldTest, ClearOpaqueAndHalfClearTexelsBlendOverTheBackground)
{
    constexpr Color32 Orange{200, 100, 50, 255};
    const TexturePtr texture = Texture::Create(Bitmap(1, 3), TextureFilter::Point);
    texture->SetPixels(std::array{Orange, Color32{200, 100, 50, 0}, Color32{200, 100, 50, 128}});
    WorldSprite::Create(_root, "Column", Sprites::Create(texture, {.pixelsPerUnit = 1.0f}), {});

    // Only red, green and blue are compared; the alpha left in the captured picture is not
    // checked.
    const auto opaquePart = [](Color32 color) { return Color32{color.r, color.g, color.b, 255}; };
    EXPECT_EQ(opaquePart(ColorAt({0.0f, -1.0f})), Orange);
    EXPECT_EQ(opaquePart(ColorAt({0.0f, 0.0f})), Black);
    // 128 of 255 is about a half: 200, 100 and 50 over black become 100, 50 and 25.
    EXPECT_EQ(opaquePart(ColorAt({0.0f, 1.0f})), (Color32{100, 50, 25, 255}));
}

TEST_F(WorldTest, CopiesOfAMaterialHaveTheirOwnValuesAndShareTheGlobals)
{
    Resources::Override("shaders/Mix.frag", R"(#pragma blend additive
        uniform float _Red; uniform float _Green;
        vec4 Shade() { return vec4(_Red, _Green, 0.0, 1.0); })");
    const MaterialPtr shared = Material::Load("Shaders/Mix");
    const MaterialPtr copy = shared->Copy();
    // Set after copying and on the copy alone, so the shared material must still draw without red.
    copy->Set("_Red", 1.0f);
    Material::SetGlobal("_Green", 1.0f);
    Square(_root, Blue);
    Square(_root, Black, {}, 2.0f).SetMaterial(copy);
    Square(_root, Black, {}, 4.0f).SetMaterial(shared);

    // Additive blending sums the layers: blue, red with green from the copy, and green from the
    // shared one, which makes white.
    EXPECT_EQ(ColorAt({}), (Color32{255, 255, 255, 255}));
    // At 1.5 the point is outside the square of side 2 but inside that of side 4, so only the
    // shared material adds to the blue.
    EXPECT_EQ(ColorAt({1.5f, 0.0f}), (Color32{0, 255, 255, 255}));
}

TEST_F(WorldTest, ABrokenShaderIsLoggedOnceAndTheRestIsDrawn)
{
    Square(_root, Green);
    Square(_root, Red).SetMaterial(std::make_shared<Material>("Broken", "nonsense"));
    EXPECT_EQ(ColorAt({}), Green);
    _window.Capture();
    // The scene has been drawn twice by now, yet there is one error.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(WorldTest, EveryShippedShaderCompiles)
{
    // Every shader is put to use on a square, so that one that fails leaves an error in the log.
    for (const std::string& name : Resources::List("shaders"))
        Square(_root, Red).SetMaterial(Material::Load(name));
    _window.Capture();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>());
}

TEST_F(WorldTest, ColourTweensShowAndEndWithTheirSprite)
{
    WorldSprite& square = Square(_root, Red);
    WorldTween::TintTo(square, Color::FromBytes(Blue), 0.2f);
    RunFor(0.3);
    EXPECT_EQ(ColorAt({}), Blue);

    const Tween fade = WorldTween::Fade(square, 0.0f, 1.0f).Ease(Ease::Linear);
    RunFor(0.5);
    // Halfway through a linear fade the blue is about 255 / 2; the tolerance leaves room for the
    // frame on which the drawing falls.
    EXPECT_NEAR(ColorAt({}).b, 128, 6);
    square.Object().Destroy();
    Step(2);
    // The tween ends with its target and does not run out its remaining half second.
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(WorldTest, ALineKeepsItsWidthAroundACorner)
{
    WorldLine& line = _root.Add<WorldLine>();
    // The repeated point makes a piece of no length, which has no direction and must not spoil the
    // corner.
    line.SetPoints({{-3.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 3.0f}});
    line.SetWidth(1.0f);
    line.SetColor(Color::FromBytes(Red));
    // The outer corner reaches (0.5, -0.5). This point is about 0.57 from the bend, so a corner
    // rounded to half the width would miss it.
    EXPECT_EQ(ColorAt({0.4f, -0.4f}), Red);
    EXPECT_EQ(ColorAt({-1.0f, 0.4f}), Red);
    // Half the width is 0.5, so 0.4 is still on the line and 0.6 is not.
    EXPECT_EQ(ColorAt({-1.0f, 0.6f}), Black);
}
TEST_F(WorldTest, APictureIsReadAheadOnlyUntilItIsUploaded)
{
    int reads = 0;
    const TexturePtr texture = Texture::CreateLazy(
        2, 2,
        [&] {
            ++reads;
            return Bitmap(2, 2, Red);
        },
        TextureFilter::Point, TextureWrap::Clamp);
    texture->LoadAhead();
    WorldSprite::Create(_root, "Picture", Sprites::Create(texture), {}).Object().SetLocalScale(100.0f);
    EXPECT_EQ(ColorAt({}), Red);

    // Its pixels were let go with the upload; reading them again would only hold them twice.
    texture->LoadAhead();
    EXPECT_FALSE(texture->IsLoadedAhead());
    EXPECT_EQ(reads, 1);
}

TEST_F(WorldTest, APictureLetGoIsFreedAndLoadedAnewWhenItIsNextDrawn)
{
    int reads = 0;
    const auto load = [&] {
        ++reads;
        return Bitmap(2, 2, Red);
    };
    // The name's first part works as a folder, which is how LetGo finds this picture below.
    const SpritePtr sprite = Sprites::Generated("let_go/red", [&] {
        return Sprites::Create(Texture::CreateLazy(2, 2, load, TextureFilter::Point, TextureWrap::Clamp));
    });
    WorldSprite::Create(_root, "Picture", sprite, {}).Object().SetLocalScale(100.0f);
    EXPECT_EQ(ColorAt({}), Red);

    RenderPreload::LetGo({"let_go"});
    EXPECT_EQ(ColorAt({}), Red);
    EXPECT_EQ(_window.Stats().textureUploads, 1);
    // The first drawing read the picture once; being let go costs a second read and a new upload.
    EXPECT_EQ(reads, 2);

    // Let go once, it stays uploaded until it is let go again.
    EXPECT_EQ(ColorAt({}), Red);
    EXPECT_EQ(_window.Stats().textureUploads, 0);
}
} // namespace
} // namespace Pourwell
