#include "dev_menu/dev_menu_pictures.h"

#include "app/feature/feature_registry.h"
#include "base/log.h"
#include "engine/render/preload.h"
#include "engine/system/engine_state.h"

#include <map>
#include <memory>
#include <set>
#include <stop_token>

namespace Pourwell::DevMenuPictures
{
namespace
{
struct Reading
{
    std::vector<std::string> folders;
    std::stop_source stop;
    bool isFinished = false;
};

/// What this opening of the menu reads, by section.
struct DevMenuPicturesState
{
    std::map<std::string, std::shared_ptr<Reading>> bySection;
};

DevMenuPicturesState& State()
{
    return EngineState<DevMenuPicturesState>();
}

const FeatureEntries* FeatureOfSection(const std::string& section)
{
    for (const auto& feature : FeatureRegistry::Features())
    {
        if (std::ranges::find(feature->devSections, section, &DevSectionEntry::name) != feature->devSections.end())
            return feature.get();
    }
    return nullptr;
}

std::vector<std::string> FoldersOf(const FeatureEntries& feature)
{
    std::vector<std::string> folders;
    for (const FeaturePictures& pictures : feature.pictures)
        folders.insert(folders.end(), pictures.folders.begin(), pictures.folders.end());
    return folders;
}

/// The folders that some feature wants now; one whose question throws wants none.
std::set<std::string> WantedFolders()
{
    std::set<std::string> wanted;
    for (const auto& feature : FeatureRegistry::Features())
    {
        for (const FeaturePictures& pictures : feature->pictures)
        {
            bool isWanted = false;
            Guarded(
                "[DevMenu] A feature could not say whether it wants its pictures",
                [&] { isWanted = pictures.isWanted && pictures.isWanted(); }, LogLevel::Warning);
            if (isWanted)
                wanted.insert(pictures.folders.begin(), pictures.folders.end());
        }
    }
    return wanted;
}
std::vector<std::string> UnwantedOf(const Reading& reading)
{
    const std::set<std::string> wanted = WantedFolders();
    std::vector<std::string> unwanted;
    std::ranges::copy_if(reading.folders, std::back_inserter(unwanted),
                         [&](const std::string& folder) { return !wanted.contains(folder); });
    return unwanted;
}

/// Called off, the preload hands over at once what it has read, and what no feature wants is then let go before the
/// renderer takes it.
Task<> ReadAsync(std::shared_ptr<Reading> reading)
{
    const std::stop_token cancel = reading->stop.get_token();
    // The menu's own frames may upload: it is no screen that opens, and the tester is reading its rows.
    co_await RenderPreload::InBackgroundAsync(reading->folders, [] { return true; }, cancel);
    reading->isFinished = true;
    if (cancel.stop_requested())
        RenderPreload::LetGo(UnwantedOf(*reading));
}
} // namespace

void ReadAheadFor(const std::string& section)
{
    DevMenuPicturesState& state = State();
    if (state.bySection.contains(section))
        return;
    const FeatureEntries* feature = FeatureOfSection(section);
    std::vector<std::string> folders = feature ? FoldersOf(*feature) : std::vector<std::string>();
    if (folders.empty())
        return;
    auto reading = std::make_shared<Reading>(Reading{.folders = std::move(folders)});
    state.bySection.emplace(section, reading);
    ReadAsync(std::move(reading));
}

void LetGoUnwanted()
{
    for (const auto& [section, reading] : State().bySection)
    {
        const std::vector<std::string> unwanted = UnwantedOf(*reading);
        if (unwanted.empty())
            continue;
        if (reading->isFinished)
            RenderPreload::LetGo(unwanted);
        else
            reading->stop.request_stop();
    }
    State().bySection.clear();
}
} // namespace Pourwell::DevMenuPictures
