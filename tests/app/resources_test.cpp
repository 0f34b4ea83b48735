/*
 * Checks how resources are found by name, loaded and preloaded. A fake loader stands behind
 * ResourceRepository and ResourcePreloader, counting folder loads and holding each asynchronous
 * load open until a case finishes it. The last case uses the game's real catalog and loader
 * instead.
 */
#include "app/managers/resource_manager.h"
#include "app/resources/resource_boot.h"
#include "app/resources/resource_preloader.h"
#include "engine/render/sprite.h"
#include "support/engine/engine_test.h"

namespace Pourwell
{
namespace
{
/// Has an asset at every path, and a sheet of "a" and "b" in every folder. Its loads end when the test says.
class CountingLoader : public IResourceLoader
{
public:
    static Asset Named(const std::string& name) { return {name, std::make_shared<int>()}; }

    Asset Load(const std::string& path, AssetKind) override { return Named(path); }
    std::vector<Asset> LoadAll(const std::string&, AssetKind) override
    {
        ++folderLoads;
        return {Named("a"), Named("b")};
    }
    // Asking for a path creates its entry, so the size of the map tells how many loads have
    // started. A result set before the request is kept and handed out at once.
    Task<Asset> LoadAsync(const std::string& path, AssetKind) override { return requests[path].GetTask(); }

    int folderLoads = 0;
    std::map<std::string, CompletionSource<Asset>> requests;
};

class ResourcesTest : public EngineTest
{
protected:
    CountingLoader loader;
    const ResourceRepository::Folders folders{{AssetKind::Sprite, "Sprites"}};
};

TEST_F(ResourcesTest, TheFirstEntryOwnsANameAndAnUnknownKeyLoadsNothing)
{
    // Both entries offer "a", and the first one listed wins. Its asset carries the path as its
    // name, so "single" shows which entry answered, even after the sheet has been loaded.
    const ResourceCatalog catalog{.Sprites = {{"single", {"a"}}, {"sheet", {"a", "b", "c"}, true}}};
    ResourceRepository repository(catalog, loader, folders);
    EXPECT_FALSE(repository.Get(AssetKind::Sprite, "z"));
    EXPECT_TRUE(TakeError("Failed to get resource"));
    // The catalog already shows that "z" is unknown, so the loader is not asked.
    EXPECT_EQ(loader.folderLoads, 0);

    EXPECT_EQ(repository.Get(AssetKind::Sprite, "b").name, "b");
    EXPECT_TRUE(TakeError("Missing Sprite 'c' at sheet"));
    EXPECT_EQ(repository.Get(AssetKind::Sprite, "a").name, "single");
}

TEST_F(ResourcesTest, WithoutACatalogAFolderIsLoadedOnce)
{
    ResourceRepository repository(std::nullopt, loader, folders);
    EXPECT_TRUE(repository.Get(AssetKind::Sprite, "a"));
    // A failed lookup must reuse the loaded folder too, or each missing name would load it again.
    EXPECT_FALSE(repository.IsExist(AssetKind::Sprite, "z"));
    EXPECT_EQ(loader.folderLoads, 1);
}

TEST_F(ResourcesTest, ThePreloadLimitsItsLoadsAndRegistersInCatalogOrder)
{
    ResourceCatalog catalog;
    std::vector<std::string> names;
    for (char letter = 'a'; letter < 'm'; ++letter)
    {
        names.emplace_back(1, letter);
        catalog.Prefabs.push_back({names.back(), {names.back()}});
    }
    ResourceRepository repository(catalog, loader);
    FrameWorkBudget budget;
    ResourcePreloader preloader(repository, loader, budget);
    const Task<> preload = preloader.PreloadAsync({});
    Step(5);
    // No load has finished yet, so the preloader has to stop at its limit although twelve prefabs
    // are listed.
    EXPECT_EQ(CountOf(loader.requests), ResourcePreloader::PrefabConcurrency);

    // Finishing the loads from last to first makes the completion order differ from the catalog's.
    // Names not yet requested get their result in advance. The repository must still list them
    // from "a" to "l".
    for (auto name = names.rbegin(); name != names.rend(); ++name)
    {
        loader.requests[*name].TrySetResult(CountingLoader::Named(*name));
        Step();
    }
    Await(preload);
    EXPECT_TRUE(std::ranges::equal(repository.GetAll(AssetKind::Template), names, {}, &Asset::name));
}

TEST_F(ResourcesTest, TheGamesOwnCatalogIsWhole)
{
    Await(ResourceBoot::PreloadAsync({}));
    const ResourceManager resources;
    // A resource key may differ from the name of the sprite it leads to.
    EXPECT_EQ(resources.Get<Sprite>("Tutorial_Pointer"), Sprites::Find("common/hand"));
    const auto coin = resources.Get<AudioClip>("Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name, "Coin");
}
} // namespace
} // namespace Pourwell
