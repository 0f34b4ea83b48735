#include "engine/render/preload.h"
#include "engine/render/sprite.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
using PreloadTest = EngineTest;

constexpr Color32 Red{255, 0, 0, 255};

TEST_F(PreloadTest, ATextureLoadedAheadRunsItsLoaderOnceAndKeepsItsPixels)
{
    int loads = 0;
    const TexturePtr texture = Texture::CreateLazy(
        2, 1,
        [&] {
            ++loads;
            return Bitmap(2, 1, Red);
        },
        TextureFilter::Smooth, TextureWrap::Clamp);
    EXPECT_FALSE(texture->IsLoadedAhead());

    texture->LoadAhead();
    texture->LoadAhead();
    EXPECT_TRUE(texture->IsLoadedAhead());
    EXPECT_EQ(loads, 1);

    EXPECT_EQ(texture->Pixels().At(1, 0), Red);
    EXPECT_FALSE(texture->IsLoadedAhead());
    EXPECT_EQ(loads, 1);
}

TEST_F(PreloadTest, AFolderIsReadOneTextureAtATimeAndHandedOverOnce)
{
    const std::vector<SpritePtr> sprites = Sprites::FindAll("particles/");
    ASSERT_FALSE(sprites.empty());
    RenderPreload::Folder("particles");
    RenderPreload::Folder("particles");
    RenderPreload::Shader(Material::Additive());
    EXPECT_FALSE(RenderPreload::IsLoaded());

    int textures = 0;
    while (RenderPreload::LoadNext())
        ++textures;
    EXPECT_TRUE(RenderPreload::IsLoaded());
    EXPECT_TRUE(sprites.front()->texture->IsLoadedAhead());

    const std::vector<RenderPreload::Warming> ready = RenderPreload::TakeReady();
    ASSERT_EQ(CountOf(ready), 1 + textures);
    EXPECT_EQ(ready.front().material, Material::Additive());
    EXPECT_EQ(ready.front().texture, Texture::White());
    EXPECT_EQ(ready.back().material, nullptr);
    EXPECT_TRUE(RenderPreload::TakeReady().empty());
}

TEST_F(PreloadTest, AnUnknownFolderAsksForNothing)
{
    RenderPreload::Folder("nowhere");
    EXPECT_FALSE(RenderPreload::LoadNext());
    EXPECT_TRUE(RenderPreload::TakeReady().empty());
}
} // namespace
} // namespace Pourwell
