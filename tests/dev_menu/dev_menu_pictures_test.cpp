#include "app/feature/feature_registry.h"
#include "dev_menu/dev_menu_pictures.h"
#include "engine/render/preload.h"
#include "engine/render/sprite.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
bool Holds(const std::vector<TexturePtr>& textures, const TexturePtr& texture)
{
    return std::ranges::find(textures, texture) != textures.end();
}

bool Holds(const std::vector<RenderPreload::Warming>& ready, const TexturePtr& texture)
{
    return std::ranges::any_of(ready,
                               [&](const RenderPreload::Warming& warming) { return warming.texture == texture; });
}

/// A feature whose developer section is "Fixture" and whose screens are drawn from the particles' folder.
class DevMenuPicturesTest : public EngineTest
{
protected:
    DevMenuPicturesTest()
    {
        FeatureRegistry::Register("FixturePictures")
            .DevSection({.name = "Fixture", .make = {}})
            .Pictures({.folders = {"particles"}, .isWanted = [this] { return isWanted; }});
    }

    ~DevMenuPicturesTest() override { FeatureRegistry::Unregister("FixturePictures"); }

    /// Runs frames until the preload has handed over every picture that it read, and returns them.
    std::vector<RenderPreload::Warming> HandedOver()
    {
        std::vector<RenderPreload::Warming> ready;
        RunUntil([&] {
            std::ranges::move(RenderPreload::TakeReady(), std::back_inserter(ready));
            return Holds(ready, picture);
        });
        return ready;
    }

    bool isWanted = false;
    const TexturePtr picture = Sprites::FindAll("particles/").front()->texture;
};

TEST_F(DevMenuPicturesTest, AShownSectionHasItsFeaturesPicturesReadAndHandedOverWhileTheMenuIsUp)
{
    DevMenuPictures::ReadAheadFor("Fixture");
    EXPECT_TRUE(Holds(HandedOver(), picture));
    EXPECT_TRUE(picture->IsLoadedAhead());
}

/// Once the menu closes, what it read stays only for a feature that wants its pictures now: one that it unlocked,
/// say, whose screen it may have opened.
TEST_F(DevMenuPicturesTest, ClosingTheMenuLetsGoOnlyOfPicturesThatNoFeatureWants)
{
    for (const bool wanted : {false, true})
    {
        SCOPED_TRACE(wanted ? "wanted" : "not wanted");
        DevMenuPictures::ReadAheadFor("Fixture");
        HandedOver();
        isWanted = wanted;
        DevMenuPictures::LetGoUnwanted();
        EXPECT_EQ(Holds(RenderPreload::TakeLetGo(), picture), !wanted);
        isWanted = false;
        DevMenuPictures::LetGoUnwanted();
        RenderPreload::TakeLetGo();
    }
}

TEST_F(DevMenuPicturesTest, AReadingCalledOffByTheMenusClosingIsLetGoBeforeTheRendererTakesIt)
{
    DevMenuPictures::ReadAheadFor("Fixture");
    ASSERT_TRUE(RunUntil([&] { return picture->IsLoadedAhead(); }));
    DevMenuPictures::LetGoUnwanted();
    std::vector<TexturePtr> letGo;
    RunUntil([&] {
        std::ranges::move(RenderPreload::TakeLetGo(), std::back_inserter(letGo));
        return !letGo.empty();
    });
    EXPECT_FALSE(Holds(RenderPreload::TakeReady(), picture));
    EXPECT_FALSE(picture->IsLoadedAhead());
}

TEST_F(DevMenuPicturesTest, ASectionOfNoFeatureWithPicturesReadsNothing)
{
    DevMenuPictures::ReadAheadFor("No such section");
    RunFor(1.0);
    EXPECT_TRUE(RenderPreload::TakeReady().empty());
    EXPECT_FALSE(picture->IsLoadedAhead());
}
} // namespace
} // namespace Pourwell
