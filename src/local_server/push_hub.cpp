/*
 * Tracks open sockets by player and holds back what a call wants to tell them. Push and EndSession
 * just take notes; Deliver carries these out and clears them, while Discard drops them. Add,
 * Remove and CloseAll change the sockets at once. Nothing here locks, so callers must keep threads
 * from using one hub at the same time.
 */
#include "local_server/push_hub.h"

namespace Pourwell::LocalServer
{
namespace
{
/// More than one, since a client opens its next socket while the last is still closing.
constexpr std::size_t MaxSocketsPerPlayer = 4;
} // namespace

void PushHub::Add(const std::string& player, std::shared_ptr<PushChannel> channel)
{
    if (_channels.count(player) >= MaxSocketsPerPlayer)
    {
        // A multimap keeps equal keys in the order of their insertion, so the lower bound is the
        // player's oldest socket.
        const auto oldest = _channels.lower_bound(player);
        oldest->second->Close(PushChannel::Replaced);
        _channels.erase(oldest);
    }
    _channels.emplace(player, std::move(channel));
}

std::string PushHub::Remove(const PushChannel& channel)
{
    const auto found =
        std::ranges::find_if(_channels, [&](const auto& entry) { return entry.second.get() == &channel; });
    return found == _channels.end() ? std::string() : _channels.extract(found).key();
}

std::vector<std::string> PushHub::OnlinePlayers() const
{
    std::vector<std::string> players;
    // Jumps past all sockets of a player at once, so that one with three sockets is listed once.
    for (auto entry = _channels.begin(); entry != _channels.end(); entry = _channels.upper_bound(entry->first))
        players.push_back(entry->first);
    return players;
}

void PushHub::CloseAll(int code)
{
    for (const auto& [player, channel] : std::exchange(_channels, {}))
        channel->Close(code);
}

void PushHub::Push(const std::string& player, const Json& message)
{
    if (IsOnline(player))
        _heldMessages.emplace_back(player, message.Dump());
}

void PushHub::EndSession(const std::string& player)
{
    _endedSessions.push_back(player);
}

void PushHub::Deliver()
{
    // Ended sessions go first: their sockets are unlisted by the time the messages are sent and
    // get none of them.
    for (const std::string& player : _endedSessions)
    {
        while (const auto entry = _channels.extract(player))
            entry.mapped()->Close(PushChannel::BadToken);
    }
    for (const auto& [player, text] : _heldMessages)
    {
        for (auto [entry, end] = _channels.equal_range(player); entry != end; ++entry)
            entry->second->Send(text);
    }
    Discard();
}

void PushHub::Discard()
{
    _heldMessages.clear();
    _endedSessions.clear();
}
} // namespace Pourwell::LocalServer
