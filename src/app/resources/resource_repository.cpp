/*
 * Finds assets by key and keeps what it has loaded on one shelf per kind. A shelf maps each
 * catalog name to the entry that owns it, and each loaded key to its asset, with a list in order
 * of registration. A request loads the owning entry on demand; a key without an owner can lead to
 * one load of the kind's whole legacy folder. Preloaded assets arrive through the same Register,
 * so both ways fill the same shelves.
 */
#include "app/resources/resource_repository.h"

#include "base/log.h"

namespace Pourwell
{
namespace
{
bool IsSheet(AssetKind kind, const ResourceCatalog::Entry& entry)
{
    return kind == AssetKind::Sprite && entry.Multiple;
}
} // namespace

ResourceRepository::ResourceRepository(std::optional<ResourceCatalog> catalog, IResourceLoader& loader,
                                       Folders legacyFolders, bool legacyFallbackOnMiss)
    : _catalog(std::move(catalog)), _loader(loader), _legacyFolders(std::move(legacyFolders)),
      _legacyFallbackOnMiss(legacyFallbackOnMiss)
{
    if (!_catalog)
        return;
    for (const AssetKind kind : EnumValues<AssetKind>())
    {
        for (const Entry& entry : _catalog->GetGroup(kind))
        {
            if (!entry.IsValid())
                continue;
            // The owners point into _catalog, so its entries must not move or change afterwards.
            // emplace keeps the first entry that claims a name: if A and B both list coin, A owns
            // it.
            for (const std::string& name : entry.Names)
                _shelves[kind].owners.emplace(name, &entry);
        }
    }
}

Asset ResourceRepository::Get(AssetKind kind, const std::string& key)
{
    Shelf& shelf = _shelves[kind];
    if (!shelf.byKey.contains(key))
    {
        // An owned key does not fall back to the folder when its load fails. It stays off the
        // shelf, so the next request tries the load again.
        if (const auto owner = shelf.owners.find(key); owner != shelf.owners.end())
            LoadEntry(kind, *owner->second);
        else
            TryLoadLegacy(kind);
    }
    if (const auto found = shelf.byKey.find(key); found != shelf.byKey.end())
        return found->second;
    Log::Error("[ResourceManager] Get<{0}>({1}): Failed to get resource. The Resource with the key {1} does not exist.",
               kind, key);
    return {};
}

std::vector<Asset> ResourceRepository::GetAll(AssetKind kind)
{
    if (!_catalog)
    {
        // The result is ignored, since a second call loads nothing and the shelf already holds the
        // assets.
        TryLoadLegacy(kind);
        return _shelves[kind].inOrder;
    }
    for (const Entry& entry : _catalog->GetGroup(kind))
    {
        if (!AllNamesLoaded(kind, entry))
            LoadEntry(kind, entry);
    }
    return _shelves[kind].inOrder;
}

bool ResourceRepository::IsExist(AssetKind kind, const std::string& key)
{
    const Shelf& shelf = _shelves[kind];
    // A catalog name counts as existing without being loaded, so Get can still come back empty if
    // its file is missing. For an unknown key this may read a whole folder.
    return shelf.byKey.contains(key) || shelf.owners.contains(key) ||
           (TryLoadLegacy(kind) && shelf.byKey.contains(key));
}

// Names owned by another entry count as loaded, because this entry would not be allowed to
// register them. Without that, an entry with a duplicate name could look unfinished for good.
bool ResourceRepository::AllNamesLoaded(AssetKind kind, const Entry& entry)
{
    return std::ranges::all_of(entry.Names, [&](const std::string& name) {
        return !IsOwner(kind, name, entry) || _shelves[kind].byKey.contains(name);
    });
}

void ResourceRepository::Register(AssetKind kind, const Entry& entry, const Asset& loaded)
{
    const std::vector<Asset> assets = IsSheet(kind, entry) ? LoadSubSprites(entry) : std::vector{loaded};
    // Assets and names are paired by position. A single asset goes under the first name alone:
    // with one asset and three names, the loop runs once.
    for (std::size_t index = 0; index < std::min(assets.size(), entry.Names.size()); ++index)
    {
        const std::string& name = entry.Names[index];
        if (!assets[index])
            Log::Error("[ResourceManager] Missing {0} '{1}' at {2}", kind, name, entry.Path);
        else if (IsOwner(kind, name, entry))
            Register(kind, name, assets[index]);
    }
}

void ResourceRepository::Register(AssetKind kind, const std::string& key, const Asset& asset)
{
    Shelf& shelf = _shelves[kind];
    // The first asset under a key stays, and a repeat is dropped from both containers, so inOrder
    // holds no key twice.
    if (asset && shelf.byKey.emplace(key, asset).second)
        shelf.inOrder.push_back(asset);
}

bool ResourceRepository::IsOwner(AssetKind kind, const std::string& name, const Entry& entry)
{
    const auto& owners = _shelves[kind].owners;
    const auto owner = owners.find(name);
    // The entry's address is compared, so callers must pass the catalog's own entry and not a
    // copy.
    return owner == owners.end() || owner->second == &entry;
}

void ResourceRepository::LoadEntry(AssetKind kind, const Entry& entry)
{
    // Register loads a sheet's sprites itself, so a sheet passes an empty asset here and is read
    // once.
    Register(kind, entry, IsSheet(kind, entry) ? Asset{} : _loader.Load(entry.Path, kind));
}

std::vector<Asset> ResourceRepository::LoadSubSprites(const Entry& entry)
{
    const std::vector<Asset> sheet = _loader.LoadAll(entry.Path, AssetKind::Sprite);
    std::vector<Asset> named;
    for (const std::string& name : entry.Names)
    {
        const auto sprite = std::ranges::find(sheet, name, &Asset::name);
        // A name that the sheet lacks leaves an empty place, which keeps the later names at their
        // own positions.
        named.push_back(sprite != sheet.end() ? *sprite : Asset{});
    }
    return named;
}

bool ResourceRepository::TryLoadLegacy(AssetKind kind)
{
    const auto folder = _legacyFolders.find(kind);
    // The exchange stands last so that the flag is set only when a load will follow. It also
    // limits the folder to one load per kind: later calls return false, which means that nothing
    // was read now, not that the folder was empty.
    if ((_catalog && !_legacyFallbackOnMiss) || folder == _legacyFolders.end() ||
        std::exchange(_shelves[kind].legacyLoaded, true))
        return false;
    if (_catalog)
    {
        Log::Warning("[ResourceManager] {0} 키가 카탈로그에 없어 {1} 전체를 읽는다 — "
                     "Tools/Resources/Generate Resource Catalog로 다시 만들 것.",
                     kind, folder->second);
    }
    // Assets go under their own names, and keys already on the shelf keep what they have.
    for (const Asset& asset : _loader.LoadAll(folder->second, kind))
        Register(kind, asset.name, asset);
    return true;
}
} // namespace Pourwell
