#pragma once

#include "base/event.h"
#include "team/team_chat_message.h"

namespace Pourwell::Server
{
/// Turns the socket's messages into events. It ignores one that is too large, is no JSON object, has an unknown type
/// or has a field of the wrong type.
class GameSocketMessageRouter
{
public:
    static constexpr std::size_t MaxMessageBytes = 1024 * 1024;

    void Handle(const std::string& json) const;

    /// With the player's team id, empty for none, and the chat lines that were missed.
    Event<const std::string&, const std::vector<Team::TeamChatMessage>&> Hello;
    Event<const Team::TeamChatMessage&> Chat;
    Event<const std::string&> GuildEvent;
    Event<> Mail;
    /// In Unix milliseconds, ahead of Hello.
    Event<std::int64_t> ServerTime;
};
} // namespace Pourwell::Server
