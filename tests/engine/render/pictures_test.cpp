/*
 * Checks how pictures reach the screen as meshes and pixels: lookup of baked sprites, packing into
 * atlas pages, PNG encoding, sliced and tiled meshes, and the painter's distance shapes. Most
 * expected values follow by hand from small inputs, such as a 40 by 40 texture with borders of 10.
 * The mesh tests read vertices by position, four to a rectangle, so they depend on the order in
 * which rectangles and their corners are added.
 */
#include "engine/render/atlas.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/system/failed_lookups.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
using PicturesTest = EngineTest;

constexpr Color32 White{255, 255, 255, 255};

SpritePtr FramedSprite()
{
    // With 40 texels and borders of 10, the middle is 20 texels wide and the cuts lie at 0.25 and
    // 0.75 of the texture.
    return Sprites::Create(Texture::Create(Bitmap(40, 40)), {.border = {10.0f, 10.0f, 10.0f, 10.0f}});
}

TEST_F(PicturesTest, BakedSpritesLoadUprightWithoutAGraphicsContext)
{
    const SpritePtr star = Sprites::Find("particles/star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->name, "star");
    // Heights count up from the bottom: on the middle line the star is solid near its top and
    // clear near its bottom, which tells an upside-down picture apart.
    EXPECT_EQ(star->Sample({0.5f, 0.85f}), White);
    EXPECT_EQ(star->Sample({0.5f, 0.1f}).a, 0);

    EXPECT_FALSE(Sprites::TryFind("particles/absent"));
    EXPECT_FALSE(Sprites::Find("nowhere"));
    // A failed Find is noted, while the failed TryFind above leaves no entry.
    EXPECT_EQ(FailedLookups::Take(), std::vector<std::string>{"sprite: nowhere"});
}

TEST_F(PicturesTest, PackedSpritesStayInsideTheirPagesAndApart)
{
    std::vector<BakedPicture> pictures;
    // The products wrap at 600, so sides run from 1 to 600 and the pictures differ widely in
    // shape.
    for (int index = 0; index < 120; ++index)
        pictures.push_back({.texels = {1 + index * 37 % 600, 1 + index * 91 % 600}, .border = {0, 0, 0, 0}});
    const std::vector<SpritePtr> sprites = PackAtlas(pictures);

    for (const SpritePtr& sprite : sprites)
    {
        EXPECT_LE(std::max(sprite->Uv().XMax(), sprite->Uv().YMax()), 1.0f);
        EXPECT_LE(std::max(sprite->texture->Width(), sprite->texture->Height()), 2048);
        const auto isNear = [&](const SpritePtr& other) {
            return other->texture == sprite->texture && other->region.Overlaps(sprite->region.Expanded(15.0f));
        };
        // The count is 1 and not 0 because a sprite overlaps its own expanded region.
        EXPECT_EQ(std::ranges::count_if(sprites, isNear), 1);
    }
}

TEST_F(PicturesTest, ALonePictureGetsATextureOfItsOwn)
{
    const std::vector<SpritePtr> sprites = PackAtlas({
        {.texels = {30, 20}, .border = {0, 0, 0, 0}},
        {.texels = {30, 20}, .border = {0, 0, 0, 0}, .alone = true},
        {.texels = {30, 20}, .border = {0, 0, 0, 0}},
    });
    EXPECT_EQ(sprites[0]->texture, sprites[2]->texture);
    EXPECT_NE(sprites[1]->texture, sprites[0]->texture);
    // The texture is exactly as wide as the picture, with no padding, so the sprite's region is
    // the whole texture.
    EXPECT_EQ(sprites[1]->texture->Width(), 30);
    EXPECT_EQ(sprites[1]->Uv(), Rect::FromMinMax({0, 0}, {1, 1}));
}

TEST_F(PicturesTest, OnlyTheFoldersThatKeepTheirFullDetailAreLeftOutOfTheScreensScale)
{
    Sprites::KeepFullDetail("board/");
    const std::vector<SpritePtr> boardItems = Sprites::FindAll("board/items/");
    ASSERT_FALSE(boardItems.empty());
    EXPECT_FALSE(boardItems.front()->texture->ScalesWithScreen());
    EXPECT_TRUE(Sprites::Find("particles/star")->texture->ScalesWithScreen());
    EXPECT_FALSE(Sprites::Create(Texture::Create(Bitmap(4, 4)))->texture->ScalesWithScreen());
}

TEST_F(PicturesTest, APngKeepsItsPixelsAndGarbageIsRefused)
{
    Bitmap picture(3, 2);
    picture.At(2, 0) = {10, 20, 30, 40};
    const std::string png = picture.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(png).value().Pixels(), picture.Pixels()));
    // Twenty bytes hold the PNG signature, the header chunk's length and type, and the width; the
    // height is already cut off.
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, 20)));
    EXPECT_FALSE(Bitmap::Decode(""));
}

TEST_F(PicturesTest, SlicingKeepsBordersAndShrinksThoseThatDoNotFit)
{
    Mesh mesh;
    mesh.AddSliced(*FramedSprite(), {0.0f, 0.0f, 200.0f, 30.0f}, White, 2.0f);
    // Borders of 10 at scale 2 want 20 each. The height of 30 cannot hold 40, so they shrink to 15
    // and the middle row vanishes: 3 columns by 2 rows.
    EXPECT_EQ(mesh.vertices.size(), 6u * 4u);
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{20.0f, 15.0f}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vec2{0.25f, 0.25f}));
}

TEST_F(PicturesTest, ANarrowMiddleColumnIsCroppedAndNotSqueezed)
{
    Mesh mesh;
    mesh.AddSliced(*FramedSprite(), {0.0f, 0.0f, 30.0f, 40.0f}, White, 1.0f);
    const Vertex& start = mesh.vertices[4];
    const Vertex& end = mesh.vertices[4 + 2];
    // The 30 wide rectangle leaves 10 for a middle of 20 texels. The central 10 are kept, texels
    // 15 to 25, which gives 15/40 = 0.375 and 25/40 = 0.625.
    EXPECT_EQ(end.position.x - start.position.x, 10.0f);
    EXPECT_EQ(start.uv.x, 0.375f);
    EXPECT_EQ(end.uv.x, 0.625f);
}

TEST_F(PicturesTest, TilingCutsTheLastTile)
{
    Mesh mesh;
    mesh.AddTiled(*FramedSprite(), {0.0f, 0.0f, 70.0f, 40.0f}, White, 1.0f);
    // Between the borders lie 50 units: tiles of 20, 20 and 10. With the two borders that makes 5
    // columns.
    ASSERT_EQ(mesh.vertices.size(), 5u * 3u * 4u);
    const Vertex& endOfThirdTile = mesh.vertices[3 * 4 + 2];
    EXPECT_EQ(endOfThirdTile.position.x, 60.0f);
    // The cut tile shows 10 of its 20 texels, so it ends at texel 20 of 40.
    EXPECT_EQ(endOfThirdTile.uv.x, 0.5f);
}

TEST_F(PicturesTest, CellsJoinWithoutSeamsAndRoundOnlyTheirOuterCorners)
{
    const Shape corner = Shape::Cells(std::array<Vec2Int, 3>{{{0, 0}, {1, 0}, {0, 1}}}, 100.0f, 20.0f);
    // Negative is inside. The first point lies on the edge two cells share, yet is 50 deep, so
    // there is no seam. The origin is a rounded corner: its distance to (20, 20) is 28.284, less
    // the radius 20. Far away the distance stops at 50.
    const std::pair<Vec2, float> cases[] = {
        {{100.0f, 50.0f}, -50.0f}, {{100.0f, 5.0f}, -5.0f},   {{97.0f, 96.0f}, -5.0f}, {{110.0f, 130.0f}, 10.0f},
        {{0.0f, 0.0f}, 8.284f},    {{-10.0f, -20.0f}, 30.0f}, {{-7.0f, 101.0f}, 7.0f}, {{500.0f, 500.0f}, 50.0f},
    };
    for (const auto& [point, distance] : cases)
        EXPECT_NEAR(corner.distance(point), distance, 0.01f) << point.ToString();
}

TEST_F(PicturesTest, ThePainterSmoothsEdgesWithoutDarkeningThem)
{
    Painter painter(10, 10);
    painter.Fill(Shape::RoundedRect({2.5f, -20.0f, 40.0f, 40.0f}, 0.0f), Color::White());
    painter.Fill(Shape::Polygon(std::array<Vec2, 3>{{{5, 0}, {10, 0}, {10, 10}}}), Color::Black().WithAlpha(0.5f));
    EXPECT_EQ(painter.Pixels().At(1, 5).a, 0);
    // The edge at 2.5 covers half of this pixel: the alpha is halved and the colour stays white.
    EXPECT_EQ(painter.Pixels().At(2, 5), (Color32{255, 255, 255, 128}));
    EXPECT_EQ(painter.Pixels().At(4, 5), White);
    EXPECT_EQ(painter.Pixels().At(8, 1), (Color32{128, 128, 128, 255}));
}
} // namespace
} // namespace Pourwell
