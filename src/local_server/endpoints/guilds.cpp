/*
 * Serves the guild requests: a player's own guild, search, a look-up by id, creation and the
 * editing of settings. GuildSummary is the base of what the answers show, and GuildDetails adds
 * the leader, the chat position and the roster to it. Create and Patch write first and then read
 * GuildDetails, so that their answer shows what is stored. A check that fails throws a Refusal and
 * so ends the handler at that point. The push functions at the end tell connected players that
 * something changed, and carry only an event name or a ready message.
 */
#include "local_server/endpoints/guilds.h"

#include "base/strings.h"
#include "local_server/endpoints/players.h"
#include "local_server/name_rules.h"

namespace Pourwell::LocalServer
{
namespace
{
constexpr int MaxDescriptionLength = 50;
constexpr std::size_t MaxDataBytes = 1024;
constexpr int MaxSearchResults = 50;
constexpr int GuildIdBytes = 4;

/// Seeded players count as just seen, so that a gift to them earns gold.
Json Roster(const Call& call, const std::string& guild)
{
    // The order of rowid lists members in the order in which they were added.
    std::vector<Json> members = call.db.Rows(R"(
        SELECT id AS userId, name, role, joined_at AS joinedAt, iif(seeded, ?, last_seen_at) AS lastSeenAt
        FROM members JOIN players ON id = player WHERE guild = ? ORDER BY members.rowid)",
                                             {call.nowMs, guild});
    for (Json& member : members)
    {
        const std::string player = member["userId"].AsString();
        // Taken from the open sockets, not from the time last seen, so the two can differ.
        member.Set("online", call.sockets.IsOnline(player));
        member.Set("data", PublicFields(call.db, player));
        // Depends on the caller as the sender, so two members who read the same roster can get
        // different values here. The next one depends on the member alone: with 10 unclaimed
        // hearts the box is full for everyone.
        member.Set("heartSent", HasSentHeartToday(call, player));
        member.Set("heartFull", IsHeartBoxFull(call, player));
    }
    return ToJson(members);
}

Json GuildDetails(const Call& call, const std::string& guild)
{
    // Comes first because it refuses an unknown id, so the queries below can count on the guild's
    // row.
    Json details = GuildSummary(call, guild);
    const Json row = call.db.Row("SELECT created_at, chat_seq FROM guilds WHERE id = ?", {guild});
    details.Set("leader",
                call.db.Value("SELECT player FROM members WHERE guild = ? AND role = ?", {guild, LeaderRole}));
    details.Set("createdAt", row["created_at"]);
    details.Set("chatSeq", row["chat_seq"]);
    details.Set("members", Roster(call, guild));
    return details;
}

/// Takes those of the description, the openness and the data that the body has.
void ApplySettings(const Call& call, const std::string& guild)
{
    const Json& isPublic = call.body["public"];
    const Json& data = call.body["data"];
    // Called for its check alone. The raw body value is bound below, so that a missing description
    // arrives as null and not as an empty text.
    call.Text("description", 0, MaxDescriptionLength);
    if (!isPublic.IsNull() && !isPublic.IsBool())
        throw Refusal::Invalid("public must be true or false.");
    // The size is that of the serialized JSON in bytes: 1024 still pass, 1025 are refused.
    if (!data.IsNull() && (!data.IsObject() || data.Dump().size() > MaxDataBytes))
        throw Refusal::Invalid("data must be a small object.");
    // A null parameter keeps the column's old value. A body with only "public" set to false
    // changes that column and no other, since 0 is not null to ifnull. All checks stand above, so
    // a refused body changes nothing here.
    call.db.Execute(R"(
        UPDATE guilds SET description = ifnull(?, description), public = ifnull(?, public), data = ifnull(?, data)
        WHERE id = ?)",
                    {call.body["description"], isPublic, data, guild});
}

Json GetMine(Call& call)
{
    // A player without a guild is no error here: the answer then has a null guild and role, but
    // still the applications, the cooldown and the hearts.
    const std::optional<Membership> mine = FindMembership(call, call.player);
    std::vector<Json> requests;
    // Plain members get an empty list, not a refusal.
    if (mine && mine->IsManager())
    {
        requests = call.db.Rows(
            "SELECT id AS userId, name, at FROM applications JOIN players ON id = player WHERE guild = ? ORDER BY at",
            {mine->guild});
    }
    // The aggregate gives one row even when nothing matches, so a player without applications gets
    // an empty array.
    const Json applied =
        call.db.Value("SELECT json_group_array(guild) FROM applications WHERE player = ?", {call.player});
    // Only a time still ahead matches, so a cooldown that has run out reads as null.
    const Json cooldown =
        call.db.Row("SELECT rejoin_reason AS reason, rejoin_at AS endsAt FROM players WHERE id = ? AND rejoin_at > ?",
                    {call.player, call.nowMs});
    return Json::Object({{"guild", mine ? GuildDetails(call, mine->guild) : Json()},
                         {"role", mine ? Json(mine->role) : Json()},
                         {"requests", ToJson(requests)},
                         {"applied", ParseColumn(applied)},
                         {"cooldown", cooldown},
                         {"chatEnabled", true},
                         {"hearts", HeartCounters(call)}});
}

Json Search(Call& call)
{
    // Folded just as Create folds a name before storing it; otherwise the comparison with
    // folded_name would miss matches.
    const std::string query = NameRules::Folded(NormalizeComposed(Trim(call.request.Query("q"))));
    Json found = Json::Array();
    // The same text is tried as a part of a name and as a whole id. An empty text is found in
    // every name, so it lists the first 50 guilds.
    for (const Json& row :
         call.db.Rows("SELECT id FROM guilds WHERE instr(folded_name, ?1) OR id = ?1 ORDER BY rowid LIMIT ?2",
                      {query, MaxSearchResults}))
        found.Append(GuildSummary(call, row["id"].AsString()));
    return found;
}

Json Get(Call& call)
{
    return GuildDetails(call, call.argument);
}

Json Create(Call& call)
{
    // Refuses before anything is written.
    RequireFreeToJoin(call, call.player);
    const std::string name = ReadName(call);
    // Uniqueness is judged on the folded form, while the name is stored and shown as it was typed,
    // apart from trimming and composing.
    const std::string folded = NameRules::Folded(name);
    if (!call.db.Row("SELECT 1 FROM guilds WHERE folded_name = ?", {folded}).IsNull())
        throw Refusal(Status::Conflict, "NAME_TAKEN", "Another team has that name.");
    const std::string guild = RandomId(GuildIdBytes);
    // Starts with an empty description, open to the public, with empty data and a chat sequence of
    // 0. ApplySettings keeps these for whatever the body leaves out, and it needs the row to be
    // there for its update.
    call.db.Execute("INSERT INTO guilds VALUES (?, ?, ?, '', 1, '{}', ?, 0)", {guild, name, folded, call.nowMs});
    ApplySettings(call, guild);
    AddMember(call, guild, call.player, LeaderRole);
    PostSystemLine(call, guild, call.player, "create");
    return GuildDetails(call, guild);
}

Json Patch(Call& call)
{
    const Membership mine = RequireMembership(call);
    // Stricter than IsManager: a vice is refused here too.
    if (!mine.IsLeader())
        throw Refusal::Forbidden("Only the leader may edit the team.");
    ApplySettings(call, mine.guild);
    // Sent after the update, so that a member who reads the guild on this event gets the new
    // settings. The leader who made the change is among the receivers.
    PushToGuild(call, mine.guild, Json::Object({{"type", "guild"}, {"event", "updated"}}));
    return GuildDetails(call, mine.guild);
}
} // namespace

Json GuildSummary(const Call& call, const std::string& guild)
{
    Json summary = call.db.Row(R"(
        SELECT id, name, description, public, data, (SELECT count(*) FROM members WHERE guild = id) AS memberCount
        FROM guilds WHERE id = ?)",
                               {guild});
    if (summary.IsNull())
        throw Refusal::NotFound("There is no such team.");
    // SQLite holds the flag as a number and the data as text; clients get a boolean and an object.
    summary.Set("public", summary["public"].AsInt() != 0);
    summary.Set("data", ParseColumn(summary["data"]));
    summary.Set("maxMembers", MaxGuildMembers);
    return summary;
}

void PushGuildEvent(const Call& call, const std::string& player, const char* event)
{
    call.sockets.Push(player, Json::Object({{"type", "guild"}, {"event", event}}));
}

// The receivers are those who are members at the time of the call, so whoever is to hear of their
// own removal must be told separately or beforehand.
void PushToGuild(const Call& call, const std::string& guild, const Json& message)
{
    for (const Json& member : call.db.Rows("SELECT player FROM members WHERE guild = ?", {guild}))
        call.sockets.Push(member["player"].AsString(), message);
}

// The part of a path that stands for the asterisk reaches the handler as call.argument.
Routes GuildRoutes()
{
    return {
        {"GET", "guild", GetMine},  {"PATCH", "guild", Patch}, {"GET", "guilds", Search},
        {"POST", "guilds", Create}, {"GET", "guilds/*", Get},
    };
}
} // namespace Pourwell::LocalServer
