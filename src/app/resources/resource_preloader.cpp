/*
 * Loads the catalog's templates and then its sprites, spreading the work over frames through the
 * budget. For each group, one loop starts loads up to a limit, registers the finished ones in
 * order and waits for the next frame while entries remain. Sounds are left to be loaded on first
 * use.
 */
#include "app/resources/resource_preloader.h"

#include "base/log.h"

namespace Pourwell
{
Task<> ResourcePreloader::PreloadAsync(std::stop_token cancel)
{
    co_await LoadGroupAsync(AssetKind::Template, PrefabConcurrency, cancel);
    co_await LoadGroupAsync(AssetKind::Sprite, SpriteConcurrency, cancel);
}

Task<> ResourcePreloader::LoadGroupAsync(AssetKind kind, int concurrency, std::stop_token cancel)
{
    const std::vector<ResourceCatalog::Entry>& entries = _repository.Catalog().GetGroup(kind);
    // By position in the group; an empty task for an entry that needs no load.
    std::vector<Task<Asset>> loads;
    std::size_t nextRegistration = 0;
    while (nextRegistration < entries.size())
    {
        ThrowIfCancelled(cancel);
        // The size of loads doubles as the index of the next entry to start. The limit counts
        // running loads, not those that are finished and waiting to be registered.
        while (loads.size() < entries.size() && std::ranges::count_if(loads, &Task<Asset>::IsRunning) < concurrency)
        {
            const ResourceCatalog::Entry& entry = entries[loads.size()];
            // Added before the check so that positions match the entries even when one is skipped.
            // The loops rely on an empty task counting as done and not as running.
            loads.emplace_back();
            if (!NeedsLoad(kind, entry))
                continue;
            co_await _budget.BeforeWorkAsync(cancel);
            const FrameWorkBudget::Scope measured = _budget.Measure();
            loads.back() = _loader.LoadAsync(entry.Path, kind);
        }
        // Stops at the first unfinished load to keep the order: if 0 and 2 are done and 1 is
        // running, only 0 is registered now.
        for (; nextRegistration < loads.size() && loads[nextRegistration].IsDone(); ++nextRegistration)
        {
            // Checked again because a direct request may have loaded the entry during one of the
            // waits.
            if (!NeedsLoad(kind, entries[nextRegistration]))
                continue;
            co_await _budget.BeforeWorkAsync(cancel);
            Register(kind, entries[nextRegistration], loads[nextRegistration].Result());
        }
        if (nextRegistration < entries.size())
            co_await _budget.NextFrameAsync(cancel);
    }
}

bool ResourcePreloader::NeedsLoad(AssetKind kind, const ResourceCatalog::Entry& entry) const
{
    return entry.IsValid() && !_repository.AllNamesLoaded(kind, entry);
}

void ResourcePreloader::Register(AssetKind kind, const ResourceCatalog::Entry& entry, const Asset& asset)
{
    const FrameWorkBudget::Scope measured = _budget.Measure();
    // A missing asset is logged and passed over, so the rest of the group still loads.
    if (asset)
        _repository.Register(kind, entry, asset);
    else
        Log::Error("[ResourcePreloader] Missing {0} at {1}", kind, entry.Path);
}
} // namespace Pourwell
