#pragma once

#include "server/game_server.h"

namespace Pourwell::Server
{
/// For screens that offer something which needs the server.
struct ServerAvailability
{
    static constexpr const char* UnavailableMessage = "Server maintenance in progress. Please try again later.";

    static bool IsConnected() { return GameServer::IsLoggedIn(); }
};
} // namespace Pourwell::Server
