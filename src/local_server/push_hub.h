#pragma once

#include "local_server/messages.h"

#include <map>

namespace Pourwell::LocalServer
{
/// The open sockets by player. What a call has for them is held back until its changes are committed.
class PushHub
{
public:
    void Add(const std::string& player, std::shared_ptr<PushChannel> channel);
    /// The player whose socket it was; empty when it was no longer listed.
    std::string Remove(const PushChannel& channel);
    bool IsOnline(const std::string& player) const { return _channels.contains(player); }
    std::vector<std::string> OnlinePlayers() const;
    void CloseAll(int code);

    void Push(const std::string& player, const Json& message);
    /// Closes the player's sockets, whose token is no longer good.
    void EndSession(const std::string& player);
    void Deliver();
    void Discard();

private:
    std::multimap<std::string, std::shared_ptr<PushChannel>> _channels;
    std::vector<std::pair<std::string, std::string>> _heldMessages;
    std::vector<std::string> _endedSessions;
};
} // namespace Pourwell::LocalServer
