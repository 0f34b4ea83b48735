#pragma once

#include "app/frame_work_budget.h"
#include "app/resources/resource_repository.h"

namespace Pourwell
{
/// Loads the catalog's templates and sprites ahead of their use, a little in each frame. They are registered in the
/// catalog's order, whichever load ends first. It must outlive its task.
class ResourcePreloader
{
public:
    static constexpr int PrefabConcurrency = 10;
    static constexpr int SpriteConcurrency = 80;

    /// The repository must have a catalog.
    ResourcePreloader(ResourceRepository& repository, IResourceLoader& loader, FrameWorkBudget& budget)
        : _repository(repository), _loader(loader), _budget(budget)
    {
    }

    Task<> PreloadAsync(std::stop_token cancel);

private:
    Task<> LoadGroupAsync(AssetKind kind, int concurrency, std::stop_token cancel);
    bool NeedsLoad(AssetKind kind, const ResourceCatalog::Entry& entry) const;
    void Register(AssetKind kind, const ResourceCatalog::Entry& entry, const Asset& asset);

    ResourceRepository& _repository;
    IResourceLoader& _loader;
    FrameWorkBudget& _budget;
};
} // namespace Pourwell
