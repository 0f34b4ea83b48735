/*
 * Compares the installed version with a remote one and keeps the answer for the rest of the app.
 * Evaluate stores a decision in the shared state, and the questions about entering the game and
 * the lobby notice are answered from it. Until it has run, or after Reset, the mode is None and
 * the game can be entered.
 */
#include "account/shell/version_update.h"

#include "account/shell/support.h"
#include "base/strings.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "engine/system/engine_state.h"

namespace Pourwell::Account
{
namespace
{
struct UpdateState
{
    VersionUpdateDecision current;
    bool lobbyNoticeEnabled = false;
    bool optionalDismissed = false;
};

std::string Unquoted(std::string_view text)
{
    // Outer spaces go first, since they would otherwise keep the quotes from being found at the
    // ends.
    return TrimEnd(TrimStart(Trim(text), "\""), "\"");
}
} // namespace

std::string VersionUpdatePolicy::SelectRemoteVersion(std::string_view platform, std::string iosVersion,
                                                     std::string aosVersion)
{
    if (platform == "Android")
        return aosVersion;
    return platform == "iOS" ? iosVersion : std::string();
}

std::optional<std::vector<int>> VersionUpdatePolicy::TryParse(std::string_view value)
{
    std::vector<int> segments;
    for (const std::string& part : Split(Unquoted(value), '.'))
    {
        // A part that is no number becomes -1, so one test rejects both text and negative numbers:
        // "1.x" gives nothing, "1.4" gives 1 and 4.
        if (segments.emplace_back(ParseInt(part).value_or(-1)) < 0)
            return std::nullopt;
    }
    return segments;
}

VersionUpdateDecision VersionUpdatePolicy::Evaluate(std::string_view localVersion, std::string_view remoteVersion,
                                                    bool forceUpdate)
{
    VersionUpdateDecision decision{.RemoteVersion = Unquoted(remoteVersion)};
    std::optional<std::vector<int>> local = TryParse(localVersion);
    std::optional<std::vector<int>> remote = TryParse(remoteVersion);
    if (!local || !remote)
        return decision;
    // The shorter version is filled with zeros, so 1.2 equals 1.2.0; without this the longer list
    // would count as newer. The comparison is by number, so 1.10 is above 1.9.
    const std::size_t length = std::max(local->size(), remote->size());
    local->resize(length);
    remote->resize(length);
    if (*remote > *local)
        decision.Mode = forceUpdate ? VersionUpdateMode::Required : VersionUpdateMode::Optional;
    return decision;
}

const VersionUpdateDecision& VersionUpdateRuntime::Current()
{
    return EngineState<UpdateState>().current;
}

bool VersionUpdateRuntime::CanEnterGame()
{
    // A required update cannot be passed, since a dismissal is only recorded for an optional one.
    return Current().Mode == VersionUpdateMode::None || EngineState<UpdateState>().optionalDismissed;
}

bool VersionUpdateRuntime::ShowLobbyNotice()
{
    return EngineState<UpdateState>().lobbyNoticeEnabled && Current().Mode != VersionUpdateMode::None;
}

void VersionUpdateRuntime::Evaluate(std::string_view localVersion, std::string_view remoteVersion, bool forceUpdate,
                                    bool lobbyNotice)
{
    // The whole state is replaced, so an earlier dismissal does not carry over to the new
    // decision.
    EngineState<UpdateState>() = {VersionUpdatePolicy::Evaluate(localVersion, remoteVersion, forceUpdate), lobbyNotice};
}

bool VersionUpdateRuntime::DismissOptional()
{
    // Assigns and returns the same value, so a call in another mode also clears the flag.
    return EngineState<UpdateState>().optionalDismissed = Current().Mode == VersionUpdateMode::Optional;
}

void VersionUpdateRuntime::OpenStore()
{
    Device::OpenUrl(SupportSettings::Load().storePageUrl + Application::Identifier());
}

void VersionUpdateRuntime::Reset()
{
    EngineState<UpdateState>() = {};
}
} // namespace Pourwell::Account
