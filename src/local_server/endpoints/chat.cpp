/*
 * Keeps a numbered chat for each guild and trims it to the latest lines. Messages of players and
 * system events go through PostLine, which raises the guild's counter, stores the line, drops old
 * ones and pushes the new one to the guild. Clients fetch what they missed by naming the last
 * number they have.
 */
#include "base/strings.h"
#include "local_server/endpoints/guilds.h"

namespace Pourwell::LocalServer
{
namespace
{
constexpr int MaxChatLength = 500;
constexpr int KeptLines = 100;

int LatestSeq(const Call& call, const std::string& guild)
{
    return call.db.Value("SELECT chat_seq FROM guilds WHERE id = ?", {guild}).AsInt();
}

/// A line has either a text or an event. It carries the name and role that the player has now.
Json PostLine(const Call& call, const std::string& guild, const std::string& player, const Json& text,
              const Json& event)
{
    const int seq = LatestSeq(call, guild) + 1;
    call.db.Execute("UPDATE guilds SET chat_seq = ? WHERE id = ?", {seq, guild});
    // The left join keeps the line when the player has no member row any more, as after leaving or
    // a kick; the role is then null. An inner join would insert nothing.
    call.db.Execute(R"(
        INSERT INTO chat SELECT ?, ?, ?, id, name, ?, ?, role, ? FROM players LEFT JOIN members ON player = id
        WHERE id = ?)",
                    {guild, seq, event.IsNull() ? "chat" : "system", text, event, call.nowMs, player});
    // At number 250, lines up to 150 go and 151 to 250 stay.
    call.db.Execute("DELETE FROM chat WHERE guild = ? AND seq <= ?", {guild, seq - KeptLines});
    // Read back with the query that List uses, so pushed and listed lines have the same form.
    // Starting at the number before yields just the new line.
    Json line = ChatLinesAfter(call, guild, seq - 1).Items().front();
    PushToGuild(call, guild, line);
    return line;
}

Json Send(Call& call)
{
    const Membership mine = RequireMembership(call);
    const std::string text = call.Text("text", 1, MaxChatLength);
    if (IsBlank(text))
        throw Refusal::Invalid("text is blank.");
    return PostLine(call, mine.guild, call.player, text, nullptr);
}

Json List(Call& call)
{
    const std::string guild = RequireMembership(call).guild;
    // A missing or unreadable number counts as 0 and brings all kept lines.
    const int after = ParseInt(call.request.Query("after")).value_or(0);
    return Json::Object({{"seq", LatestSeq(call, guild)}, {"messages", ChatLinesAfter(call, guild, after)}});
}
} // namespace

void PostSystemLine(const Call& call, const std::string& guild, const std::string& player, const char* event)
{
    PostLine(call, guild, player, nullptr, event);
}

Json ChatLinesAfter(const Call& call, const std::string& guild, int after)
{
    // A number beyond the newest line was counted in another team's chat.
    const int start = after > LatestSeq(call, guild) ? 0 : after;
    return ToJson(call.db.Rows(R"(
        SELECT seq, type, player AS userId, name, text, event, role, at FROM chat
        WHERE guild = ? AND seq > ? ORDER BY seq)",
                               {guild, start}));
}

Routes ChatRoutes()
{
    return {{"POST", "guild/chat", Send}, {"GET", "guild/chat", List}};
}
} // namespace Pourwell::LocalServer
