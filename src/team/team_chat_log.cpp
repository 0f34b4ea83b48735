/*
 * Merges lines that can arrive more than once into one list sorted by Seq, and follows the
 * player's own lines until the server confirms them. Append takes lines newer than the log, and
 * Insert finds the place of any line and keeps the capacity. A sent line ends in Confirm or Fail,
 * unless its echo or a Reset removed it first.
 */
#include "team/team_chat_log.h"

#include "base/numbers.h"

namespace Pourwell::Team
{
bool TeamChatLog::Append(const TeamChatMessage& message)
{
    if (message.Seq <= LastSeq())
        return false;
    // The Seq is above LastSeq here, so Insert cannot refuse the line, and its version step covers
    // this removal too.
    RemoveEchoed(message);
    return Insert(message);
}

std::vector<TeamChatMessage> TeamChatLog::AppendHistory(std::span<const TeamChatMessage> lines)
{
    std::vector<TeamChatMessage> taken;
    for (const TeamChatMessage& line : lines)
    {
        // Append refuses older lines, so Insert then tries to fill them into a hole. A line
        // already held fails both and is not returned.
        if (Append(line) || Insert(line))
            taken.push_back(line);
    }
    return taken;
}

bool TeamChatLog::Insert(const TeamChatMessage& message)
{
    const auto place = std::ranges::lower_bound(_messages, message.Seq, {}, &TeamChatMessage::Seq);
    const bool isHeld = place != _messages.end() && place->Seq == message.Seq;
    const bool isFull = CountOf(_messages) >= Capacity;
    // A full log refuses a line older than all it holds, which would be the first to go. With 5 to
    // 104 held, 3 is refused, while 105 pushes out 5.
    if (message.Seq < 1 || isHeld || (isFull && place == _messages.begin()))
        return false;

    _messages.insert(place, message);
    if (isFull)
        _messages.erase(_messages.begin());
    ++_version;
    return true;
}

void TeamChatLog::RemoveEchoed(const TeamChatMessage& message)
{
    const auto echoed = std::ranges::find_if(_pending, [&](const PendingChatPtr& pending) {
        // The push carries no id of the pending line, so author and text decide. Of two equal
        // lines being sent, one echo removes only the first.
        return !message.IsSystem && !pending->Failed && pending->UserId == message.UserId &&
               pending->Text == message.Text;
    });
    if (echoed != _pending.end())
        _pending.erase(echoed);
}

PendingChatPtr TeamChatLog::AddPending(std::string userId, std::string text)
{
    ++_version;
    return _pending.emplace_back(std::make_shared<TeamPendingChat>(std::move(userId), std::move(text)));
}

void TeamChatLog::Confirm(const PendingChatPtr& pending, const TeamChatMessage& saved)
{
    // An answer that comes after a Reset belongs to the emptied log and must not enter the new
    // one.
    if (!pending || pending->Dropped)
        return;
    if (const auto held = std::ranges::find(_pending, pending); held != _pending.end())
    {
        _pending.erase(held);
        ++_version;
    }
    // If the echo came first, the line is already held, and Insert refuses the second copy by its
    // Seq.
    Insert(saved);
}

void TeamChatLog::Fail(const PendingChatPtr& pending)
{
    // A line whose echo has arrived is no longer held, so a late error cannot mark it as failed.
    if (!Holds(pending))
        return;
    pending->Failed = true;
    ++_version;
}

bool TeamChatLog::Retry(const PendingChatPtr& pending)
{
    if (!Holds(pending) || !pending->Failed)
        return false;
    pending->Failed = false;
    ++_version;
    return true;
}

void TeamChatLog::Reset()
{
    _messages.clear();
    // Senders may still share these lines. The mark tells their later Confirm to do nothing, and
    // Fail no longer finds them.
    for (const PendingChatPtr& pending : std::exchange(_pending, {}))
        pending->Dropped = true;
    ++_version;
}

bool TeamChatLog::Holds(const PendingChatPtr& pending) const
{
    return std::ranges::find(_pending, pending) != _pending.end();
}
} // namespace Pourwell::Team
