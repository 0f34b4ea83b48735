#pragma once

#include "app/resources/resource_loader.h"

#include <map>

namespace Pourwell
{
/// Assets by kind and key. The catalog lets a lookup load just one entry; without one, the first miss of a kind loads
/// that kind's whole folder. Nothing is ever unloaded, and a key keeps the first asset registered under it.
class ResourceRepository
{
public:
    using Entry = ResourceCatalog::Entry;
    using Folders = std::map<AssetKind, std::string>;

    ResourceRepository(std::optional<ResourceCatalog> catalog, IResourceLoader& loader, Folders legacyFolders = {},
                       bool legacyFallbackOnMiss = false);
    ResourceRepository(const ResourceRepository&) = delete;
    ResourceRepository& operator=(const ResourceRepository&) = delete;

    bool HasCatalog() const { return _catalog.has_value(); }
    const ResourceCatalog& Catalog() const { return _catalog.value(); }

    /// Nothing, with an error logged, for an unknown key.
    Asset Get(AssetKind kind, const std::string& key);
    /// In the order in which they were registered.
    std::vector<Asset> GetAll(AssetKind kind);
    bool IsExist(AssetKind kind, const std::string& key);

    // These take entries of Catalog().
    bool AllNamesLoaded(AssetKind kind, const Entry& entry);
    /// Registers an entry's asset, or for a sheet the sprites that it names.
    void Register(AssetKind kind, const Entry& entry, const Asset& loaded);
    void Register(AssetKind kind, const std::string& key, const Asset& asset);

private:
    /// All that is known of one kind.
    struct Shelf
    {
        std::map<std::string, Asset> byKey;
        std::vector<Asset> inOrder;
        /// A name belongs to the first entry that lists it.
        std::map<std::string, const Entry*> owners;
        bool legacyLoaded = false;
    };

    bool IsOwner(AssetKind kind, const std::string& name, const Entry& entry);
    void LoadEntry(AssetKind kind, const Entry& entry);
    std::vector<Asset> LoadSubSprites(const Entry& entry);
    bool TryLoadLegacy(AssetKind kind);

    std::optional<ResourceCatalog> _catalog;
    IResourceLoader& _loader;
    Folders _legacyFolders;
    bool _legacyFallbackOnMiss;
    std::map<AssetKind, Shelf> _shelves;
};
} // namespace Pourwell
