// Any bytes as the preferences file or as a remote configuration value: the preferences still open, keep what is set
// afterwards across a restart, and the configuration readers either take a value whole or refuse it with a reason.
// The first byte chooses which.

#include "base/files.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"
#include "engine/system/preferences.h"
#include "events/season_pass/season_pass_remote_config_adapter.h"
#include "store/offers/season_gift_remote_config.h"

#include <unistd.h>

#include <cstdlib>

using namespace Pourwell;

namespace
{
constexpr const char* ProbeKey = "fuzz.probe";
constexpr const char* ProbeValue = "kept";

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fuzz_json_files_" + std::to_string(getpid()));
    return folder;
}

/// As a new start of the game on the same data folder.
void Restart()
{
    EngineDetail::DiscardStates();
    Application::OpenDataFolder(Folder());
}

void ReadAsPreferences(std::string_view text)
{
    Files::Remove(Folder());
    Files::CreateFolders(Folder());
    Files::Write(Folder() / "preferences.json", text);
    Restart();
    for (const std::string& key : Preferences::Keys())
    {
        Preferences::GetString(key);
        Preferences::GetInt(key);
        Preferences::GetFloat(key);
    }
    Preferences::SetString(ProbeKey, ProbeValue);
    if (!Preferences::Save())
        std::abort();
    Restart();
    if (Preferences::GetString(ProbeKey) != ProbeValue)
        std::abort();
}

void ReadAsRemoteConfiguration(std::string_view text)
{
    std::string error;
    if (!Store::SeasonGiftRemoteConfig::TryParse(text, {}, {}, error) && error.empty())
        std::abort();
    error.clear();
    if (!SeasonPass::SeasonPassRemoteConfigAdapter::TryParse(text, SeasonPass::SeasonPassConfig::Default(), error) &&
        error.empty())
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0)
        ReadAsPreferences(text);
    else
        ReadAsRemoteConfiguration(text);
    return 0;
}
