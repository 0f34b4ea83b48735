#pragma once

// What the source files of GameServer share. Nobody else includes this.

#include "base/date_time.h"
#include "base/event.h"
#include "server/api/api_client.h"
#include "server/api/endpoints.h"
#include "server/facade/pending_props.h"
#include "server/server_config.h"

namespace Pourwell::Server
{
inline constexpr int StatusOk = 200;

/// The client with its endpoint groups.
struct ServerApis
{
    explicit ServerApis(const ServerConfig& settings)
        : config(settings), client(settings.GameBaseUrl(), settings.timeoutSec, settings.verboseLog)
    {
    }

    ServerConfig config;
    ApiClient client;
    AuthApi auth{client};
    LeaderboardApi leaderboard{client};
    PlayerDataApi playerData{client};
    MailApi mail{client};
    GuildApi guild{client};
    PurchaseApi purchase{client};
    SegmentApi segment{client};
};

/// What a login answer fills.
struct AccountCaches
{
    JsonMap data;
    ScoreMap scores;
    LabelMap segments;
    JsonMap segmentData;
};

struct FacadeState
{
    std::unique_ptr<ServerApis> apis;
    /// Rises with every change of client, user or token, so it alone tells whether an answer is still this session's.
    std::int64_t sessionRevision = 0;
    std::string userId;
    std::string playerName;
    DateTime nameChangeAvailableAt = DateTime::FromUnix(DateTime::MinUnix);
    int banSecondsLeft = 0;
    bool accountChanged = false;
    std::optional<ApiException> lastLoginError;
    AccountCaches caches;
    Event<> synced;
    Event<> sessionExpired;
};

FacadeState& Facade();
/// Throws before the setup.
ServerApis& Apis();
void ExpireSession();
std::string FirstAdMarkerKey(std::string_view userId, std::string_view format);

/// Passes on the outcome of a call that has just started. A refusal of the session in which it started ends that
/// session first.
template <typename T>
Task<T> Guarded(Task<T> call)
{
    const std::int64_t revision = Facade().sessionRevision;
    try
    {
        co_return co_await call;
    }
    catch (const ApiException& error)
    {
        if (error.IsAuthError() && Facade().sessionRevision == revision)
            ExpireSession();
        throw;
    }
}
} // namespace Pourwell::Server
