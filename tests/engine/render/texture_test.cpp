/*
 * Checks replacing a rectangle of a texture's pixels in place. What happens depends on where the
 * pixels are: held ones are changed directly, while those a loader can supply again are dropped
 * and left to it. Rectangles that do not fit, and mipmapped textures, are refused with an error.
 */
#include "base/errors.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
using TextureTest = EngineTest;

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

TEST_F(TextureTest, ARegionReplacedInHeldPixelsChangesOnlyItsTexels)
{
    const TexturePtr texture = Texture::Create(Bitmap(4, 3, Blue));
    texture->ReplaceRegion({1, 1}, Bitmap(2, 2, Red));

    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 4; ++x)
        {
            // The rectangle covers columns 1 to 2 and rows 1 to 2; row 2 is the last, so no upper
            // bound is needed for y.
            const bool inside = x >= 1 && x <= 2 && y >= 1;
            EXPECT_EQ(texture->Pixels().At(x, y), inside ? Red : Blue) << x << ", " << y;
        }
    }
}

TEST_F(TextureTest, ARegionReplacedBeforeTheFirstUploadIsLeftToTheLoader)
{
    int loads = 0;
    const TexturePtr texture = Texture::CreateLazy(
        2, 2,
        [&] {
            ++loads;
            return Bitmap(2, 2, Red);
        },
        TextureFilter::Smooth, TextureWrap::Clamp);
    // This is the first of the two loads counted at the end.
    texture->LoadAhead();

    texture->ReplaceRegion({0, 0}, Bitmap(1, 1, Blue));

    // What was loaded ahead lacks the rectangle, so the upload runs the loader again; the texture keeps it.
    EXPECT_FALSE(texture->IsLoadedAhead());
    EXPECT_TRUE(texture->CanLoadAgain());
    EXPECT_EQ(texture->Pixels().At(0, 0), Red);
    EXPECT_EQ(loads, 2);
}

TEST_F(TextureTest, ARegionIsRefusedOutsideTheTextureOrOnMipmaps)
{
    const TexturePtr plain = Texture::Create(Bitmap(4, 4));
    const TexturePtr mipmapped = Texture::Create(Bitmap(4, 4), TextureFilter::Mipmapped);
    // One starts left of the texture, one ends at column 5 of 4, and one ends at row 5 of 4.
    const std::vector<std::pair<Vec2Int, Vec2Int>> outside{{{-1, 0}, {2, 2}}, {{3, 0}, {2, 2}}, {{0, 3}, {1, 2}}};
    for (const auto& [corner, size] : outside)
        EXPECT_THROW(plain->ReplaceRegion(corner, Bitmap(size.x, size.y)), ArgumentError)
            << corner.x << ", " << corner.y;
    EXPECT_THROW(mipmapped->ReplaceRegion({0, 0}, Bitmap(1, 1)), ArgumentError);
}
} // namespace
} // namespace Pourwell
