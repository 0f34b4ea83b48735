/*
 * Checks that texture pixels can be made ready before they are drawn, first on single textures and
 * then on whole sprite folders. A preload reads textures, on demand through LoadNext or in a
 * background task, and queues them as warmings, which TakeReady empties for whoever uploads them.
 * The tests count loader runs and handovers, since the point is that work is neither repeated nor
 * done too early.
 */
#include "engine/render/preload.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/tasks/background.h"
#include "support/engine/engine_test.h"

#include <atomic>
#include <set>
#include <thread>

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
    // The second call finds the pixels already held, so the loader does not run again.
    texture->LoadAhead();
    EXPECT_TRUE(texture->IsLoadedAhead());
    EXPECT_EQ(loads, 1);

    EXPECT_EQ(texture->Pixels().At(1, 0), Red);
    // Asking for the pixels moves them out of the loaded-ahead state, without another load.
    EXPECT_FALSE(texture->IsLoadedAhead());
    EXPECT_EQ(loads, 1);
}

TEST_F(PreloadTest, AFolderIsReadOneTextureAtATimeAndHandedOverOnce)
{
    const std::vector<SpritePtr> sprites = Sprites::FindAll("particles/");
    ASSERT_FALSE(sprites.empty());
    RenderPreload::Folder("particles");
    // Asking twice must not queue the textures twice; the count of warmings below would show it.
    RenderPreload::Folder("particles");
    RenderPreload::Shader(Material::Additive());
    EXPECT_FALSE(RenderPreload::IsLoaded());

    int textures = 0;
    while (RenderPreload::LoadNext())
        ++textures;
    EXPECT_TRUE(RenderPreload::IsLoaded());
    EXPECT_TRUE(sprites.front()->texture->IsLoadedAhead());

    const std::vector<RenderPreload::Warming> ready = RenderPreload::TakeReady();
    // One warming is for the shader and the others are for the textures, one for each successful
    // LoadNext.
    ASSERT_EQ(CountOf(ready), 1 + textures);
    // The shader comes first although it was asked for last. It is paired with the white texture,
    // while a warming for a texture has no material.
    EXPECT_EQ(ready.front().material, Material::Additive());
    EXPECT_EQ(ready.front().texture, Texture::White());
    EXPECT_EQ(ready.back().material, nullptr);
    EXPECT_TRUE(RenderPreload::TakeReady().empty());
}

TEST_F(PreloadTest, ATextureReadAheadIsMadeOnAnotherThreadAndKeptUntilItsFirstDrawing)
{
    int reads = 0;
    std::atomic<std::thread::id> decodedOn;
    const TexturePtr texture = Texture::CreateRead(
        2, 1,
        [&]() -> Texture::Decoder {
            // Loading has two stages: this outer function reads and is counted, and the decoder it
            // returns makes the pixels and may run on another thread.
            ++reads;
            return [&] {
                decodedOn = std::this_thread::get_id();
                return Bitmap(2, 1, Red);
            };
        },
        TextureFilter::Smooth, TextureWrap::Clamp);

    Texture::Decoder decoder = texture->ReadAhead();
    ASSERT_TRUE(decoder);
    texture->KeepLoadedAhead(Await(Background::Run(std::move(decoder))));
    EXPECT_NE(decodedOn.load(), std::this_thread::get_id());
    EXPECT_TRUE(texture->IsLoadedAhead());
    // With pixels already held there is nothing to read, so the decoder is empty.
    EXPECT_FALSE(texture->ReadAhead());

    EXPECT_EQ(texture->Pixels().At(1, 0), Red);
    EXPECT_EQ(reads, 1);
    // Pixels of the wrong size, or made after the texture was loaded, are not kept.
    texture->KeepLoadedAhead(Bitmap(2, 1));
    EXPECT_EQ(texture->Pixels().At(1, 0), Red);
    const TexturePtr other = Texture::CreateRead(
        2, 1, [] { return Texture::Decoder([] { return Bitmap(2, 1); }); }, TextureFilter::Smooth, TextureWrap::Clamp);
    // The bitmap is 3 wide and the texture 2, so it is turned away.
    other->KeepLoadedAhead(Bitmap(3, 1));
    EXPECT_FALSE(other->IsLoadedAhead());
}

TEST_F(PreloadTest, FoldersReadInTheBackgroundAreHandedOverOnlyWhenAllowedAndOneAFrame)
{
    const std::vector<SpritePtr> sprites = Sprites::FindAll("particles/");
    ASSERT_FALSE(sprites.empty());
    // The task's condition refers to this variable, so it is declared first and outlives the task.
    bool mayUpload = false;
    const Task<> reading = RenderPreload::InBackgroundAsync({"particles", "particles"}, [&] { return mayUpload; }, {});

    ASSERT_TRUE(RunUntil([&] { return sprites.front()->texture->IsLoadedAhead(); }));
    // A whole second passes with the pixels ready but uploading forbidden: nothing may be handed
    // over and the task must keep waiting.
    RunFor(1.0);
    EXPECT_TRUE(RenderPreload::TakeReady().empty());
    EXPECT_FALSE(reading.IsDone());

    mayUpload = true;
    std::set<Texture*> handedOver;
    // The frame limit turns a task that never ends into a failed test instead of a hang.
    while (!reading.IsDone() && Time::FrameCount() < 10000)
    {
        Step();
        const std::vector<RenderPreload::Warming> ready = RenderPreload::TakeReady();
        ASSERT_LE(CountOf(ready), 1);
        // Inserting a texture a second time reports false, so this also catches the folder named
        // twice above.
        for (const RenderPreload::Warming& warming : ready)
            EXPECT_TRUE(handedOver.insert(warming.texture.get()).second);
    }
    EXPECT_TRUE(reading.IsDone());
    EXPECT_TRUE(handedOver.contains(sprites.front()->texture.get()));
    // A folder read in the background is not read again by the loading screen's preload.
    RenderPreload::Folder("particles");
    EXPECT_FALSE(RenderPreload::LoadNext());
}

TEST_F(PreloadTest, APreloadCalledOffHandsOverWhatItHasReadAtOnceAndLeavesTheRestToALaterOne)
{
    const TexturePtr first = Sprites::FindAll("particles/").front()->texture;
    const TexturePtr later = Sprites::FindAll("hud/").front()->texture;
    ASSERT_NE(first, later);
    std::stop_source callOff;
    // The condition never allows uploading, so only the stop request can release what was read.
    const Task<> reading =
        RenderPreload::InBackgroundAsync({"particles", "hud"}, [] { return false; }, callOff.get_token());
    ASSERT_TRUE(RunUntil([&] { return first->IsLoadedAhead(); }));
    callOff.request_stop();
    ASSERT_TRUE(RunUntil([&] { return reading.IsDone(); }));
    // The stop came after the first folder's texture was read and before the second folder's was.
    EXPECT_FALSE(later->IsLoadedAhead());

    const std::vector<RenderPreload::Warming> ready = RenderPreload::TakeReady();
    EXPECT_TRUE(std::ranges::any_of(ready, [&](const auto& warming) { return warming.texture == first; }));
    // The rest was not marked as done, so an ordinary preload can still read it.
    RenderPreload::Folder("hud");
    while (RenderPreload::LoadNext())
    {
    }
    EXPECT_TRUE(later->IsLoadedAhead());
}

TEST_F(PreloadTest, AnUnknownFolderAsksForNothing)
{
    RenderPreload::Folder("nowhere");
    EXPECT_FALSE(RenderPreload::LoadNext());
    EXPECT_TRUE(RenderPreload::TakeReady().empty());
}
} // namespace
} // namespace Pourwell
