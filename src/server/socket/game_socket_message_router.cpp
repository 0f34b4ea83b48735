/*
 * Each text is first read into a plain Message and only then turned into events, so a message that
 * fails halfway raises none. The type decides which fields are read and which event follows. Types
 * without a branch are dropped silently.
 */
#include "server/socket/game_socket_message_router.h"

#include "team/team_dto_mapper.h"

namespace Pourwell::Server
{
namespace
{
constexpr JsonOptions Lenient{.lenient = true};

/// The fields that a message's type calls for.
struct Message
{
    std::string type;
    std::int64_t serverTime = 0;
    std::string guildId;
    std::string event;
    std::vector<Team::TeamChatMessage> lines;

    // ReadMessage adds exactly one line for these types, and Handle relies on that when it takes
    // the front one. Keep both in step when adding a type.
    bool IsChat() const { return type == "chat" || type == "system"; }
};

Team::TeamChatMessage ReadLine(const Json& json)
{
    return Team::TeamDtoMapper::ToChat(FromJson<GuildChatMessageDto>(json, Lenient));
}

void ReadGreeting(const Json& json, Message& message)
{
    // 0 stands for no time; Handle then raises Hello without ServerTime.
    message.serverTime = FromJson<std::optional<std::int64_t>>(json["serverTime"], Lenient).value_or(0);
    ReadJson(json["guildId"], message.guildId, Lenient);
    if (!json["messages"].IsArray())
        return;
    for (const Json& line : json["messages"].Items())
    {
        // Entries that are no objects are skipped, and the other lines are kept.
        if (line.IsObject())
            message.lines.push_back(ReadLine(line));
    }
}

/// A message that cannot be read has no type.
Message ReadMessage(const std::string& text)
{
    try
    {
        const Json json = Json::Parse(text);
        Message message;
        message.type = json["type"].StringOr();
        if (message.type == "hello")
            ReadGreeting(json, message);
        else if (message.IsChat())
            message.lines.push_back(ReadLine(json));
        else if (message.type == "guild")
            ReadJson(json["event"], message.event, Lenient);
        return message;
    }
    catch (const JsonError&)
    {
        // Drops whatever was read so far; the empty type matches no branch in Handle.
        return {};
    }
}
} // namespace

void GameSocketMessageRouter::Handle(const std::string& json) const
{
    // Checked before parsing, to spare that work. A text of exactly 1,048,576 bytes still passes.
    if (json.size() > MaxMessageBytes)
        return;
    const Message message = ReadMessage(json);
    if (message.type == "hello")
    {
        if (message.serverTime > 0)
            ServerTime.Raise(message.serverTime);
        Hello.Raise(message.guildId, message.lines);
    }
    else if (message.IsChat())
        Chat.Raise(message.lines.front());
    else if (message.type == "guild")
        GuildEvent.Raise(message.event);
    else if (message.type == "mail")
        Mail.Raise();
}
} // namespace Pourwell::Server
