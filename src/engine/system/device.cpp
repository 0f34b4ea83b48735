/*
 * Describes the machine to the game and passes clipboard and link requests to the host's hooks.
 * The first use of any function here creates the state, which reads all facts at once; later
 * changes to the environment go unnoticed. The unique id is left until it is asked for, because it
 * lives in the data folder. Clipboard text and links are also remembered here, with or without
 * hooks.
 */
#include "engine/system/device.h"

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/uuid.h"
#include "engine/system/application.h"
#include "engine/system/engine_state.h"

#include <cstdlib>
#include <sys/utsname.h>
#include <unistd.h>

namespace Pourwell
{
namespace
{
constexpr long BytesPerMegabyte = 1024 * 1024;

constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"ar", "Arabic"},     {"de", "German"},     {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},
    {"hi", "Hindi"},      {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nl", "Dutch"},      {"pl", "Polish"},     {"ru", "Russian"}, {"pt", "Portuguese"}, {"th", "Thai"},
    {"vi", "Vietnamese"}, {"tr", "Turkish"},    {"zh", "Chinese"},
};

/// Reads a locale such as "ko_KR.UTF-8". "C" and "POSIX" name no language.
void ReadLocale(DeviceFacts& facts)
{
    // The order is that of POSIX: the first variable that is set and not empty decides, even if it
    // names no language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locale = value;
        // "ko_KR.UTF-8" is cut to "ko_KR" and gives "ko" and "KR". "C" is a single part of one
        // letter, so the default "en" and the empty country stay.
        const std::vector<std::string> codes = Split(locale.substr(0, locale.find_first_of(".@")), '_');
        if (codes[0].size() == 2)
            facts.languageCode = codes[0];
        if (codes.size() > 1)
            facts.countryCode = codes[1];
        return;
    }
}

DeviceFacts ReadFacts()
{
    DeviceFacts facts;
    utsname system{};
    uname(&system);
    facts.model = Format("Desktop {0}", system.machine);
    facts.operatingSystem = Format("{0} {1}", system.sysname, system.release);
    // The product is formed as a long and narrowed only after the division: 2097152 pages of 4096
    // bytes are 8192 megabytes.
    facts.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
    facts.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    ReadLocale(facts);
    return facts;
}

std::string LoadOrCreateUniqueId()
{
    const Files::Path file = Application::DataFolder() / "device-id";
    std::string id = Files::TryRead(file).value_or("");
    // A missing file reads as empty text and fails this check just as damaged content does, so
    // both lead to a new id.
    if (!IsUuid(id))
    {
        id = NewCompactUuid();
        // If the file cannot be written, the id still serves this run from DeviceState, but the
        // next start makes another.
        Guarded("[Device] The device id could not be stored", [&] { Files::Replace(file, id); });
    }
    return id;
}

struct DeviceState
{
    // Read once per state, so changes made by a test vanish when the engine state is discarded.
    DeviceFacts facts = ReadFacts();
    DeviceHooks hooks;
    Reachability reachability = Reachability::ViaLocalNetwork;
    std::string uniqueId;
    std::string clipboard;
    std::string lastOpenedUrl;
};

DeviceState& State()
{
    return EngineState<DeviceState>();
}
} // namespace

DeviceFacts& Device::Facts()
{
    return State().facts;
}

std::string Device::Language()
{
    for (const auto& [code, name] : LanguageNames)
    {
        // Facts are looked up at each call, so a changed language code takes effect at once. A
        // code without an entry in the table ends in "Unknown".
        if (code == Facts().languageCode)
            return std::string(name);
    }
    return "Unknown";
}

std::string Device::UniqueId()
{
    // Needs an open data folder, or DataFolder throws. The field then stays empty and a later call
    // tries again.
    if (State().uniqueId.empty())
        State().uniqueId = LoadOrCreateUniqueId();
    return State().uniqueId;
}

Reachability Device::NetworkReachability()
{
    return State().reachability;
}

void Device::SetNetworkReachability(Reachability reachability)
{
    State().reachability = reachability;
}

std::string Device::Clipboard()
{
    return Hooks().readClipboard ? Hooks().readClipboard() : State().clipboard;
}

void Device::SetClipboard(const std::string& text)
{
    // Kept even when a write hook exists, so that Clipboard still returns the text if the host
    // sets no read hook.
    State().clipboard = text;
    if (Hooks().writeClipboard)
        Hooks().writeClipboard(text);
}

void Device::OpenUrl(const std::string& url)
{
    State().lastOpenedUrl = url;
    if (Hooks().openUrl)
        Hooks().openUrl(url);
}

const std::string& Device::LastOpenedUrl()
{
    return State().lastOpenedUrl;
}

DeviceHooks& Device::Hooks()
{
    return State().hooks;
}
} // namespace Pourwell
