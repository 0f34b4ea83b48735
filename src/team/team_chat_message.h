#pragma once

#include <cstdint>
#include <string>

namespace Pourwell::Team
{
/// One line of the team chat.
struct TeamChatMessage
{
    int Seq = 0;
    /// Tells of an event of the team instead of being typed by a player.
    bool IsSystem = false;
    /// The author, or the subject of a system line.
    std::string UserId;
    std::string Name;
    std::string Text;
    std::string Event;
    /// As the server sent it.
    std::string Role;
    std::int64_t AtMs = 0;
};
} // namespace Pourwell::Team
