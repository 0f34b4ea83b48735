/*
 * Looks assets up in the engine's templates, sprites and sounds and wraps them in the untyped
 * Asset. What is not found comes back as an empty Asset and not as an exception, so callers test
 * the result. The asynchronous load does its work at once and returns a finished task.
 */
#include "app/resources/resource_loader.h"

#include "base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "engine/system/resources.h"

namespace Pourwell
{
namespace
{
template <typename T>
Asset AssetOf(std::shared_ptr<const T> object)
{
    // Keeps the object's own name, which sheet and folder loads later use as the key.
    return object ? Asset{object->name, object} : Asset{};
}

Asset LoadTemplate(const std::string& path)
{
    if (!Templates::Exists(path))
        return {};
    // The engine owns its templates, and may replace one in place.
    return AssetOf(std::shared_ptr<const Template>(std::shared_ptr<void>(), Templates::Find(path)));
}

Asset LoadClip(const std::string& path)
{
    // The extension is added for this test alone. For sounds/click it looks for sounds/click.wav,
    // and the clip is then named click.
    if (!Resources::Exists(path + ".wav"))
        return {};
    return AssetOf(std::make_shared<const AudioClip>(std::filesystem::path(path).filename().string()));
}
} // namespace

EngineResourceLoader& EngineResourceLoader::Instance()
{
    static EngineResourceLoader loader;
    return loader;
}

Asset EngineResourceLoader::Load(const std::string& path, AssetKind kind)
{
    if (kind == AssetKind::Template)
        return LoadTemplate(path);
    return kind == AssetKind::Sprite ? AssetOf(Sprites::TryFind(path)) : LoadClip(path);
}

std::vector<Asset> EngineResourceLoader::LoadAll(const std::string& path, AssetKind kind)
{
    std::vector<Asset> assets;
    if (kind == AssetKind::Sprite)
    {
        // The slash limits the search to what lies under the path, so a sheet named gem does not
        // take in gems.
        for (const SpritePtr& sprite : Sprites::FindAll(path + "/"))
            assets.push_back(AssetOf(sprite));
        return assets;
    }
    // An element is empty where Load finds nothing; the list keeps it, and the repository skips it
    // when registering.
    for (const std::string& name : kind == AssetKind::Template ? Templates::Names() : Resources::List(path))
        assets.push_back(Load(Format("{0}/{1}", path, name), kind));
    return assets;
}

Task<Asset> EngineResourceLoader::LoadAsync(const std::string& path, AssetKind kind)
{
    Asset asset = Load(path, kind);
    // A sheet's path need not name a sprite itself. Its first sprite then stands for the whole
    // sheet, which is enough to show that it exists; the repository fetches the named sprites on
    // its own.
    if (!asset && kind == AssetKind::Sprite)
    {
        if (const std::vector<Asset> sheet = LoadAll(path, kind); !sheet.empty())
            asset = sheet.front();
    }
    return Task<Asset>::Completed(std::move(asset));
}
} // namespace Pourwell
