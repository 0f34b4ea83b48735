#pragma once

#include "team/team_chat_message.h"

#include <memory>
#include <span>
#include <vector>

namespace Pourwell::Team
{
/// A line of the player's that the server has not confirmed. Only the log changes it.
struct TeamPendingChat
{
    std::string UserId;
    std::string Text;
    /// It waits for a retry.
    bool Failed = false;
    /// The log was emptied meanwhile.
    bool Dropped = false;
};

using PendingChatPtr = std::shared_ptr<TeamPendingChat>;

/// The newest lines of the team's chat, each once and in order, however history, greeting, push and answer overlap.
class TeamChatLog
{
public:
    static constexpr int Capacity = 100;

    /// Oldest first.
    const std::vector<TeamChatMessage>& Messages() const { return _messages; }
    const std::vector<PendingChatPtr>& Pending() const { return _pending; }
    /// 0 without a line.
    int LastSeq() const { return _messages.empty() ? 0 : _messages.back().Seq; }
    /// Grows with every change.
    int Version() const { return _version; }

    /// Refuses a line that is not newer than all it holds. The echo of a line that is being sent replaces that.
    bool Append(const TeamChatMessage& message);
    /// Takes the older lines that it lacks too. Returns those that it took.
    std::vector<TeamChatMessage> AppendHistory(std::span<const TeamChatMessage> lines);

    PendingChatPtr AddPending(std::string userId, std::string text);
    void Confirm(const PendingChatPtr& pending, const TeamChatMessage& saved);
    void Fail(const PendingChatPtr& pending);
    /// Whether it had failed, and may now be sent again.
    bool Retry(const PendingChatPtr& pending);
    void Reset();

    static bool HasUnread(int chatSeq, int lastReadSeq) { return lastReadSeq < chatSeq; }

private:
    bool Insert(const TeamChatMessage& message);
    void RemoveEchoed(const TeamChatMessage& message);
    bool Holds(const PendingChatPtr& pending) const;

    std::vector<TeamChatMessage> _messages;
    std::vector<PendingChatPtr> _pending;
    int _version = 0;
};
} // namespace Pourwell::Team
