/*
 * Builds the resource repository together with its catalog, and runs one shared preload over it.
 * Both live in one engine state, so asking for either creates the repository and reads the
 * catalog. Without a catalog the repository works from whole folders and the preload ends at once.
 */
#include "app/resources/resource_boot.h"

#include "app/boot_timing.h"
#include "app/resources/resource_preloader.h"
#include "base/log.h"
#include "engine/scene/templates.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "engine/system/resources.h"

namespace Pourwell
{
namespace
{
constexpr const char* SoundFolder = "sounds";

ResourceRepository::Folders LegacyFolders()
{
    return {{AssetKind::Template, "Prefabs"}, {AssetKind::Sprite, "common"}, {AssetKind::AudioClip, SoundFolder}};
}

std::optional<ResourceCatalog> LoadCatalog()
{
    std::optional<ResourceCatalog> catalog = Resources::LoadSettings<ResourceCatalog>(ResourceCatalog::ResourcePath);
    if (!catalog)
    {
        Log::Error("[ResourceBoot] Resources/Initialization/ResourceCatalog 없음 — 폴더 전체 동기 로드로 동작한다.");
        return catalog;
    }
    // Templates use their name as both path and key. They go after the entries read from the
    // settings, and the repository lets the first entry with a name own it, so those entries win.
    for (const std::string& name : Templates::Names())
        catalog->Prefabs.push_back({name, {name}});
    // A sound called click gets the path sounds/click and the key click.
    for (const std::string& name : Resources::List(SoundFolder))
        catalog->AudioClips.push_back({Format("{0}/{1}", SoundFolder, name), {name}});
    return catalog;
}

struct BootState
{
    // The last argument allows the whole-folder fallback for keys that the catalog lacks, so that
    // happens in the editor alone.
    ResourceRepository repository{LoadCatalog(), EngineResourceLoader::Instance(), LegacyFolders(),
                                  Application::IsEditor};
    Task<> preload;
};

Task<> RunPreloadAsync(std::stop_token cancel)
{
    // The preloader reads the catalog without a check, so this has to come first.
    if (!ResourceBoot::Repository().HasCatalog())
        co_return;
    const float start = BootTiming::Now();
    FrameWorkBudget budget;
    ResourcePreloader preloader(ResourceBoot::Repository(), EngineResourceLoader::Instance(), budget);
    try
    {
        co_await preloader.PreloadAsync(cancel);
        BootTiming::Lap("Resource preload (background)", start);
    }
    catch (const CancelledError&)
    {
        // Cancelling counts as a normal end, so whoever awaits the shared task gets no exception.
        co_return;
    }
    catch (const std::exception& error)
    {
        Log::Error("[ResourceBoot] 프리로드 실패 — 남은 에셋은 쓰일 때 읽는다: {0}", error);
    }
}
} // namespace

ResourceRepository& ResourceBoot::Repository()
{
    return EngineState<BootState>().repository;
}

Task<> ResourceBoot::PreloadAsync(std::stop_token cancel)
{
    Task<>& preload = EngineState<BootState>().preload;
    // The first caller's token governs the preload. Later callers share that task and their own
    // token is not used.
    if (!preload.IsValid())
        preload = RunPreloadAsync(std::move(cancel));
    return preload;
}
} // namespace Pourwell
