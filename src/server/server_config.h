#pragma once

#include "base/json.h"

namespace Pourwell::Server
{
/// Where the servers are, and how the launch login behaves.
struct ServerConfig
{
    static constexpr const char* ResourcePath = "SettingSO/ServerConfig";

    /// While it is empty, the desktop program starts a server of its own and puts that address here.
    std::string baseUrl;
    /// The data server. Empty means "/data" under baseUrl.
    std::string dataUrl;
    std::string gameId = "org.example.pourwell";
    int timeoutSec = 5;
    bool autoLoginOnLaunch = true;
    bool ignoreLoginFailure = true;
    bool verboseLog = false;

    POURWELL_JSON_FIELDS(baseUrl, dataUrl, gameId, timeoutSec, autoLoginOnLaunch, ignoreLoginFailure, verboseLog)

    /// The one instance, which the host may change before the first login. Null, and logged, while the asset is
    /// missing.
    static ServerConfig* Load();

    std::string GameBaseUrl() const;
    /// Ends in "/".
    std::string DataBaseUrl() const;
};
} // namespace Pourwell::Server
