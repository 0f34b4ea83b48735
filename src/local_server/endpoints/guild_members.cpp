/*
 * Handles how players enter guilds, change roles in them and leave. The endpoints check the
 * caller's membership and rights through helpers that throw a Refusal, then change the rows and
 * tell those concerned by chat line or push. Some limits are checked after the write, so they
 * depend on a refusal undoing the whole transaction. A guild keeps one leader: the role moves by
 * HandOver, and the guild is deleted when its last member departs.
 */
#include "local_server/endpoints/guilds.h"

namespace Pourwell::LocalServer
{
namespace
{
constexpr int MaxVices = 3;
constexpr int MaxApplications = 5;
constexpr int RejoinCooldownSeconds = SecondsPerDay;
/// As the leader is told when removing a member: that member may not come back to the team for a week.
constexpr int KickedStaysOutSeconds = 7 * SecondsPerDay;

void RequireRoom(const Json& summary)
{
    if (summary["memberCount"].AsInt() >= MaxGuildMembers)
        throw Refusal(Status::Conflict, "GUILD_FULL", "The team is full.");
}

void RequireNotKickedFrom(const Call& call, const std::string& guild)
{
    // Without a kick the time is 0 and the check passes. An expired row does no harm, since it is
    // compared with the present time.
    const std::int64_t until =
        call.db.Value("SELECT until FROM kicks WHERE guild = ? AND player = ?", {guild, call.player}).LongOr(0);
    if (until > call.nowMs)
    {
        throw Refusal(Status::Conflict, "KICKED_FROM_GUILD", "This team removed you a short while ago.",
                      Json::Object({{"retryAfterSec", call.SecondsUntil(until)}, {"endsAt", until}}));
    }
}

void TellManagers(const Call& call, const std::string& guild)
{
    // Any role but the plain one counts as a manager, so the leader and the vices are told.
    for (const Json& manager :
         call.db.Rows("SELECT player FROM members WHERE guild = ? AND role <> ?", {guild, MemberRole}))
        PushGuildEvent(call, manager["player"].AsString(), "requests");
}

void Admit(const Call& call, const std::string& guild, const std::string& player)
{
    // The member row must exist before the line is posted, because the line takes the player's
    // role from it.
    AddMember(call, guild, player, MemberRole);
    PostSystemLine(call, guild, player, "join");
}

void RemoveMember(const Call& call, const std::string& guild, const std::string& player, const char* event)
{
    // Here the member row goes first, so the closing line carries no role. The event, "leave" or
    // "kick", is also stored as the reason for the day's wait before joining again.
    call.db.Execute("DELETE FROM members WHERE player = ?", {player});
    call.db.Execute("UPDATE players SET rejoin_at = ?, rejoin_reason = ? WHERE id = ?",
                    {call.In(RejoinCooldownSeconds), event, player});
    PostSystemLine(call, guild, player, event);
}

void GiveRole(const Call& call, const std::string& player, std::string_view role)
{
    call.db.Execute("UPDATE members SET role = ? WHERE player = ?", {role, player});
}

void HandOver(const Call& call, const std::string& guild, const std::string& heir)
{
    // The caller must be the leader, which both callers of this method check. Stepping down and
    // promoting belong together; one alone would leave the guild with no leader or with two.
    GiveRole(call, call.player, MemberRole);
    GiveRole(call, heir, LeaderRole);
    PostSystemLine(call, guild, heir, "leader");
}

/// The longest-serving vice, else member, other than the caller; empty when the caller is alone.
std::string FindHeir(const Call& call, const std::string& guild)
{
    // The comparison gives 1 for a vice and 0 for others, so vices come first, and the row id then
    // puts the earlier entry ahead. A vice who came fifth is chosen before a plain member who came
    // first.
    return call.db
        .Value("SELECT player FROM members WHERE guild = ? AND player <> ? ORDER BY role = ? DESC, rowid",
               {guild, call.player, ViceRole})
        .StringOr();
}

/// Answers whether the guild went with its last member.
bool Depart(const Call& call, const std::string& guild)
{
    // The caller is left out of the search, so an empty answer means that nobody else remains.
    const bool isLast = FindHeir(call, guild).empty();
    RemoveMember(call, guild, call.player, "leave");
    if (!isLast)
        return false;
    // Nobody is left to answer the open applications, so the applicants are told of a rejection
    // before the guild is deleted. The leave line was posted earlier, while the guild still had
    // its chat counter.
    for (const Json& applicant : call.db.Rows("SELECT player FROM applications WHERE guild = ?", {guild}))
        PushGuildEvent(call, applicant["player"].AsString(), "rejected");
    call.db.Execute("DELETE FROM guilds WHERE id = ?", {guild});
    return true;
}

/// The level that a team asks for is the client's to check: it lies inside the save, which the server cannot read.
Json Join(Call& call)
{
    const std::string& guild = call.argument;
    const Json summary = GuildSummary(call, guild);
    RequireFreeToJoin(call, call.player);
    RequireNotKickedFrom(call, guild);
    RequireRoom(summary);
    if (summary["public"].AsBool())
    {
        Admit(call, guild, call.player);
        return Json::Object({{"result", "joined"}});
    }
    // Applying again to the same guild changes nothing and is not counted twice. The count
    // includes the new row: a fifth application passes, and a sixth is refused, which must also
    // undo its insert.
    call.db.Execute("INSERT OR IGNORE INTO applications VALUES (?, ?, ?)", {guild, call.player, call.nowMs});
    if (call.db.Value("SELECT count(*) FROM applications WHERE player = ?", {call.player}).AsInt() > MaxApplications)
        throw Refusal(Status::Conflict, "TOO_MANY_APPLICATIONS", "Cancel an application first.");
    TellManagers(call, guild);
    return Json::Object({{"result", "applied"}});
}

bool Withdraw(const Call& call, const std::string& guild, const std::string& player)
{
    // The managers are told only if a row was really deleted. CancelJoin ignores the answer, so
    // cancelling twice is no error, while TakeApplication turns it into a refusal.
    if (call.db.Execute("DELETE FROM applications WHERE guild = ? AND player = ?", {guild, player}) == 0)
        return false;
    TellManagers(call, guild);
    return true;
}

Json CancelJoin(Call& call)
{
    Withdraw(call, call.argument, call.player);
    return Ok();
}

/// Takes the named player's application off the list, and answers the caller's guild.
std::string TakeApplication(const Call& call)
{
    const Membership mine = RequireMembership(call);
    if (!mine.IsManager())
        throw Refusal::Forbidden("Only the leader and the co-leaders may answer applications.");
    if (!Withdraw(call, mine.guild, call.argument))
        throw Refusal::NotFound("There is no such application.");
    return mine.guild;
}

Json Accept(Call& call)
{
    const std::string guild = TakeApplication(call);
    // The application is already off the list here. If the guild is full, the refusal has to bring
    // it back by undoing the transaction.
    RequireRoom(GuildSummary(call, guild));
    Admit(call, guild, call.argument);
    PushGuildEvent(call, call.argument, "accepted");
    return Ok();
}

Json Reject(Call& call)
{
    TakeApplication(call);
    PushGuildEvent(call, call.argument, "rejected");
    return Ok();
}

Json Kick(Call& call)
{
    const Membership mine = RequireMembership(call);
    const Membership target = RequireTeammate(call);
    // The leader may remove anyone else, a vice only plain members.
    if (!mine.IsManager() || (target.IsManager() && !mine.IsLeader()))
        throw Refusal::Forbidden("Your role may not remove this member.");
    RemoveMember(call, mine.guild, call.argument, "kick");
    // Besides the day's wait for any guild, this bars the player from this one for a week. A
    // second kick replaces the row and starts the week anew.
    call.db.Execute("INSERT OR REPLACE INTO kicks VALUES (?, ?, ?)",
                    {mine.guild, call.argument, call.In(KickedStaysOutSeconds)});
    PushGuildEvent(call, call.argument, "kicked");
    return Ok();
}

Json SetRole(Call& call)
{
    if (!RequireMembership(call).IsLeader())
        throw Refusal::Forbidden("Only the leader may change roles.");
    const Membership target = RequireTeammate(call);
    const std::string role = call.body["role"].StringOr();
    if (role != LeaderRole && role != ViceRole && role != MemberRole)
        throw Refusal::Invalid("role must be member, vice or leader.");
    // Naming another leader makes the caller a plain member. Giving a member the role they already
    // have falls through both branches: nothing is posted and the answer is still ok.
    if (role == LeaderRole)
    {
        HandOver(call, target.guild, call.argument);
    }
    else if (role != target.role)
    {
        GiveRole(call, call.argument, role);
        // Counted after the change, so a third vice passes and a fourth is refused, which must
        // undo the new role. A demotion only lowers the count.
        if (call.db.Value("SELECT count(*) FROM members WHERE guild = ? AND role = ?", {target.guild, ViceRole})
                .AsInt() > MaxVices)
            throw Refusal(Status::Conflict, "MAX_VICE", "The team has enough co-leaders.");
        PostSystemLine(call, target.guild, call.argument, "role");
    }
    return Ok();
}

Json Leave(Call& call)
{
    const Membership mine = RequireMembership(call);
    // A leader who is alone may leave, and the guild goes too.
    if (mine.IsLeader() && !FindHeir(call, mine.guild).empty())
        throw Refusal(Status::Conflict, "LEADER_MUST_DELEGATE", "Pass the leadership on first.");
    return Json::Object({{"disbanded", Depart(call, mine.guild)}});
}
} // namespace

std::optional<Membership> FindMembership(const Call& call, const std::string& player)
{
    const Json row = call.db.Row("SELECT guild, role FROM members WHERE player = ?", {player});
    if (row.IsNull())
        return std::nullopt;
    return Membership{row["guild"].AsString(), row["role"].AsString()};
}

Membership RequireMembership(const Call& call)
{
    if (const std::optional<Membership> mine = FindMembership(call, call.player))
        return *mine;
    throw Refusal(Status::Forbidden, "NOT_IN_GUILD", "You are in no team.");
}

Membership RequireTeammate(const Call& call)
{
    // The named player must be someone else in the caller's guild, so nobody can kick themselves
    // or change their own role. A member of another guild gets the same answer as a player in
    // none.
    const Membership mine = RequireMembership(call);
    if (call.argument == call.player)
        throw Refusal::Invalid("Name another member than yourself.");
    const std::optional<Membership> theirs = FindMembership(call, call.argument);
    if (!theirs || theirs->guild != mine.guild)
        throw Refusal::NotFound("Your team has no such member.");
    return *theirs;
}

void RequireFreeToJoin(const Call& call, const std::string& player)
{
    if (FindMembership(call, player))
        throw Refusal(Status::Conflict, "ALREADY_IN_GUILD", "You are in a team already.");
    const std::int64_t rejoinAt = call.db.Value("SELECT rejoin_at FROM players WHERE id = ?", {player}).AsLong();
    if (rejoinAt > call.nowMs)
    {
        throw Refusal(Status::Conflict, "REJOIN_COOLDOWN", "You left a team a short while ago.",
                      Json::Object({{"retryAfterSec", call.SecondsUntil(rejoinAt)}, {"endsAt", rejoinAt}}));
    }
}

void AddMember(const Call& call, const std::string& guild, const std::string& player, const char* role)
{
    // Joining one guild ends the player's applications everywhere. They are withdrawn one by one
    // so that the managers of each guild hear of it.
    for (const Json& application : call.db.Rows("SELECT guild FROM applications WHERE player = ?", {player}))
        Withdraw(call, application["guild"].AsString(), player);
    call.db.Execute("INSERT INTO members VALUES (?, ?, ?, ?)", {player, guild, role, call.nowMs});
}

void AbandonGuild(const Call& call)
{
    // Unlike Leave, this never refuses a leader: the role passes to the heir, and the caller then
    // departs as a plain member. Without a guild it does nothing.
    const std::optional<Membership> mine = FindMembership(call, call.player);
    if (!mine)
        return;
    const std::string heir = FindHeir(call, mine->guild);
    if (mine->IsLeader() && !heir.empty())
        HandOver(call, mine->guild, heir);
    Depart(call, mine->guild);
}

Routes GuildMemberRoutes()
{
    // The "*" reaches the handler as the call's argument: a guild for the two join routes, a
    // player for the requests and members.
    return {
        {"POST", "guilds/*/join", Join},
        {"DELETE", "guilds/*/join", CancelJoin},
        {"POST", "guild/requests/*/accept", Accept},
        {"POST", "guild/requests/*/reject", Reject},
        {"DELETE", "guild/members/*", Kick},
        {"PUT", "guild/members/*/role", SetRole},
        {"POST", "guild/leave", Leave},
    };
}
} // namespace Pourwell::LocalServer
