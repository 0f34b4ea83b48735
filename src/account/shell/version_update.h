#pragma once

#include "base/enum.h"

#include <optional>
#include <vector>

namespace Pourwell::Account
{
POURWELL_ENUM(VersionUpdateMode, None, Optional, Required);

struct VersionUpdateDecision
{
    VersionUpdateMode Mode = VersionUpdateMode::None;
    std::string RemoteVersion;
};

namespace VersionUpdatePolicy
{
/// Empty for a platform that is neither "iOS" nor "Android".
std::string SelectRemoteVersion(std::string_view platform, std::string iosVersion, std::string aosVersion);
std::optional<std::vector<int>> TryParse(std::string_view value);
/// A version that cannot be read asks for no update.
VersionUpdateDecision Evaluate(std::string_view localVersion, std::string_view remoteVersion, bool forceUpdate);
} // namespace VersionUpdatePolicy

/// Whether a newer app exists, as the remote configuration said at this start.
class VersionUpdateRuntime
{
public:
    static const VersionUpdateDecision& Current();
    static bool CanEnterGame();
    static bool ShowLobbyNotice();

    static void Evaluate(std::string_view localVersion, std::string_view remoteVersion, bool forceUpdate,
                         bool lobbyNotice);
    /// False unless the update is optional.
    static bool DismissOptional();
    static void OpenStore();
    static void Reset();
};
} // namespace Pourwell::Account
