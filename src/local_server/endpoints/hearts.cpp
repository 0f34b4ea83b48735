#include "local_server/endpoints/guilds.h"

namespace Pourwell::LocalServer
{
namespace
{
constexpr int DailyCap = 5;
constexpr int MaxPending = 10;
/// The teams' day is that of UTC+9.
constexpr int TeamDayOffsetSeconds = 9 * SecondsPerHour;
constexpr int MaxClaimIdLength = 64;
/// How many of a player's named claims are answered again.
constexpr int KeptClaimAnswers = 8;

int TeamDay(const Call& call)
{
    return DateTime::FromUnixMilliseconds(call.In(TeamDayOffsetSeconds)).DayNumber();
}

int PendingFor(const Call& call, const std::string& receiver)
{
    return call.db.Value("SELECT count(*) FROM hearts WHERE receiver = ? AND NOT claimed", {receiver}).AsInt();
}

int SentToday(const Call& call)
{
    return call.db.Value("SELECT count(*) FROM hearts WHERE sender = ? AND day = ?", {call.player, TeamDay(call)})
        .AsInt();
}

/// A heart for a full box counts as sent, and is lost. Seeded players claim theirs at once.
Json Send(Call& call)
{
    RequireTeammate(call);
    const std::string& receiver = call.argument;
    if (HasSentHeartToday(call, receiver))
        throw Refusal(Status::Conflict, "ALREADY_SENT", "You sent this member a life today.");
    if (SentToday(call) >= DailyCap)
        throw Refusal(Status::Conflict, "DAILY_CAP_REACHED", "You have sent all of today's lives.");
    const bool delivered = !IsHeartBoxFull(call, receiver);
    call.db.Execute("DELETE FROM hearts WHERE sender = ? AND claimed AND day < ?", {call.player, TeamDay(call)});
    call.db.Execute("INSERT INTO hearts SELECT ?, id, ?, ? OR seeded FROM players WHERE id = ?",
                    {call.player, TeamDay(call), !delivered, receiver});
    if (delivered)
        PushGuildEvent(call, receiver, "heart");
    return Json::Object({{"delivered", delivered}});
}

Json ClaimPending(const Call& call)
{
    const std::vector<Json> senders = call.db.Rows(R"(
        SELECT id AS userId, name, count(*) AS count FROM hearts JOIN players ON id = sender
        WHERE receiver = ? AND NOT claimed GROUP BY id ORDER BY min(hearts.rowid))",
                                                   {call.player});
    const int hearts =
        call.db.Execute("UPDATE hearts SET claimed = 1 WHERE receiver = ? AND NOT claimed", {call.player});
    return Json::Object({{"hearts", hearts}, {"from", ToJson(senders)}});
}

void RememberClaim(const Call& call, const std::string& claimId, const Json& answer)
{
    call.db.Execute("INSERT INTO heart_claims VALUES (?, ?, ?)", {call.player, claimId, answer.Dump()});
    call.db.Execute(R"(
        DELETE FROM heart_claims WHERE player = ?1
        AND rowid NOT IN (SELECT rowid FROM heart_claims WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2))",
                    {call.player, KeptClaimAnswers});
}

/// A claim may bear a name of the client's. A repeat of that name is answered as the first claim was, so that the
/// hearts of a claim whose answer was lost on the way can be asked for again. A claim without one takes what is
/// pending.
Json Claim(Call& call)
{
    if (call.body["claimId"].IsNull())
        return ClaimPending(call);
    const std::string claimId = call.Text("claimId", 1, MaxClaimIdLength);
    const Json answered =
        call.db.Row("SELECT answer FROM heart_claims WHERE player = ? AND claim = ?", {call.player, claimId});
    if (!answered.IsNull())
        return ParseColumn(answered["answer"]);
    const Json answer = ClaimPending(call);
    RememberClaim(call, claimId, answer);
    return answer;
}
} // namespace

Json HeartCounters(const Call& call)
{
    return Json::Object({{"pending", PendingFor(call, call.player)},
                         {"sentToday", SentToday(call)},
                         {"dailyCap", DailyCap},
                         {"contribType", "heart"}});
}

bool HasSentHeartToday(const Call& call, const std::string& receiver)
{
    return !call.db
                .Row("SELECT 1 FROM hearts WHERE sender = ? AND receiver = ? AND day = ?",
                     {call.player, receiver, TeamDay(call)})
                .IsNull();
}

bool IsHeartBoxFull(const Call& call, const std::string& receiver)
{
    return PendingFor(call, receiver) >= MaxPending;
}

Routes HeartRoutes()
{
    return {{"POST", "guild/hearts/claim", Claim}, {"POST", "guild/hearts/*", Send}};
}
} // namespace Pourwell::LocalServer
