#pragma once

#include "base/date_time.h"
#include "base/json.h"
#include "local_server/push_hub.h"
#include "local_server/store/database.h"

namespace Pourwell::LocalServer
{
/// What an endpoint works with. It runs inside one transaction, and refuses by throwing Refusal, or JsonError for a
/// member of the wrong type.
struct Call
{
    Database& db;
    PushHub& sockets;
    const Request& request;
    std::int64_t nowMs = 0;
    /// Whose token came with the request.
    std::string player{};
    /// What stood in the path in place of the route's "*".
    std::string argument{};
    /// An object.
    Json body{};

    /// A text member of the body, of that many UTF-16 units. An absent one is empty.
    std::string Text(std::string_view key, int minLength, int maxLength) const;
    std::int64_t In(int seconds) const { return nowMs + std::int64_t{seconds} * MillisecondsPerSecond; }
    /// Rounded up; 0 for a time that has passed.
    int SecondsUntil(std::int64_t timeMs) const;
};

struct Route
{
    std::string_view method;
    /// Below the game's base address. Of two routes that fit, the earlier one counts.
    std::string_view path;
    Json (*handle)(Call& call);
    bool needsToken = true;
};

using Routes = std::vector<Route>;

Routes AuthRoutes();
Routes PlayerRoutes();
Routes LeaderboardRoutes();
Routes ReportRoutes();
Routes MailRoutes();
Routes GuildRoutes();
Routes GuildMemberRoutes();
Routes HeartRoutes();
Routes ChatRoutes();
Routes RewardAppRoutes();

Json Ok();
/// In hexadecimal.
std::string RandomId(std::size_t bytes);
/// A column that holds JSON text.
Json ParseColumn(const Json& text);
} // namespace Pourwell::LocalServer
