#pragma once

#include "localization/loc.h"
#include "server/game_server.h"

namespace Pourwell::Server
{
/// For screens that offer something which needs the server.
struct ServerAvailability
{
    /// What such a screen says while the server cannot be reached, in the player's language.
    static std::string UnavailableMessage() { return Loc::Get(LocKey::Net_ServerMaintenance); }

    static bool IsConnected() { return GameServer::IsLoggedIn(); }
};
} // namespace Pourwell::Server
