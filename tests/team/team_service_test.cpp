/*
 * Runs the team service and the team chat against scripted HTTP answers, then checks what they
 * sent, kept, paid and reported. A test queues answers by method and path, or holds one open, and
 * then calls the service and awaits its task; a held answer lets it look at the time before the
 * server has replied. The service tests share a fixture that gives the service its save data,
 * economy and report log, so these can be read after each call. The chat tests go through the
 * static runtime instead and feed it socket messages as JSON.
 */
#include "base/format.h"
#include "base/strings.h"
#include "server/socket/game_socket_runtime.h"
#include "support/services/scripted_server_test.h"
#include "team/game_server_team_repository.h"
#include "team/team_runtime.h"

#include <gmock/gmock.h>

namespace Pourwell::Team
{
namespace
{
using testing::ElementsAre;

/// Writes each report down as a line.
class Reports final : public ITeamAnalytics
{
public:
    // The unnamed flag is left out of the line, so the tests say nothing about it.
    void Joined(Text team, Text method, int members, bool) override { Note("joined", team, method, members); }
    void JoinFailed(Text method, Text reason) override { Note("failed", method, reason); }
    void Applied(Text team, Text action) override { Note("applied", team, action); }
    void Left(Text team, Text reason, Text role, int members) override { Note("left", team, reason, role, members); }
    void Managed(Text, Text action, Text role) override { Note("managed", action, role); }
    void HeartSent(Text, Text mode, int count, int gold, int today) override { Note("sent", mode, count, gold, today); }
    void HeartClaimed(int count, int senders, int, int bank) override { Note("claimed", count, senders, bank); }
    void HeartUsed(Text mode, int count, int bank) override { Note("used", mode, count, bank); }

    // Lines stay in the order of the calls, and tests compare the whole list, so a report too many
    // fails as well as a missing one.
    std::vector<std::string> lines;

private:
    // The fold puts one space before each value: "left" with t, leave, leader and 4 gives "left t
    // leave leader 4".
    void Note(std::string line, const auto&... values) { lines.push_back((line + ... + (" " + ToString(values)))); }
};

/// The player leads "t", with three vices a, b and c, and the member d.
std::string InTeam(int sentToday = 0, int pending = 0)
{
    // The list holds only the others: four entries and the player make the memberCount of 5.
    Json members = Json::Array();
    for (const std::string id : {"a", "b", "c", "d"})
        members.Append(Json::Object({{"userId", id}, {"role", id == "d" ? "member" : "vice"}, {"online", true}}));
    return Json::Object({{"guild", Json::Object({{"id", "t"}, {"memberCount", 5}, {"members", members}})},
                         {"role", "leader"},
                         {"hearts", Json::Object({{"sentToday", sentToday}, {"pending", pending}})}})
        .Dump();
}

class TeamServiceTest : public ScriptedServerTest
{
protected:
    TeamServiceTest()
    {
        PlayerData::SetClearLevel(80);
        LogIn();
    }

    // The answer has to be queued before the refresh asks for it. A state of "{}" is a player
    // without a team.
    void Load(std::string state)
    {
        Answer("GET /guild", std::move(state));
        Await(_service.RefreshAsync());
    }

    GameServerTeamRepository _repo;
    PlayerDataTeamEconomy _economy;
    TeamSaveData _save;
    Reports _reports;
    // Declared last because it is built from the members above, which must exist before it and
    // outlive it.
    TeamService _service{_repo, _economy, _save, [] { return TeamConfig{}; }, _reports};
};

TEST_F(TeamServiceTest, AQuickJoinThatOnlyAppliesSaysSoAndItsApprovalIsReportedOnce)
{
    const std::string teams = R"([{"id":"t","public":true,"memberCount":4,"maxMembers":30}])";
    Answer("GET /guilds", teams);
    // The only candidate refuses. The server's code is kept as the last error, while the report
    // gives the reason as "full".
    Refuse("POST /guilds/t/join", 409, "GUILD_FULL");
    EXPECT_EQ(Await(_service.QuickJoinAsync()), QuickJoinOutcome::Failed);
    EXPECT_EQ(_service.LastError(), "GUILD_FULL");

    Answer("GET /guilds", teams);
    Answer("POST /guilds/t/join", R"({"result":"applied"})");
    EXPECT_EQ(Await(_service.QuickJoinAsync()), QuickJoinOutcome::Applied);
    // Applying is no membership yet. The id is saved, so that a later load showing this team can
    // be told as an approval.
    EXPECT_THAT(_save.AppliedTeamIds, ElementsAre("t"));

    Load(InTeam());
    // The first load reports "joined t approved 5"; this one finds the same team and must add no
    // line.
    Load(InTeam());
    // The player is in a team by now, so the quick join is blocked, which is reported with the
    // reason "error".
    EXPECT_EQ(Await(_service.QuickJoinAsync()), QuickJoinOutcome::Blocked);
    EXPECT_THAT(_reports.lines, ElementsAre("failed quick_join full", "applied t apply", "joined t approved 5",
                                            "failed quick_join error"));
}

TEST_F(TeamServiceTest, AQuickJoinPassesOverATeamThatRemovedThePlayerLately)
{
    // The search lists the team that removed the player, and it is the fullest; the server refuses it for a week.
    const std::string teams = R"([{"id":"k","public":true,"memberCount":20,"maxMembers":30},)"
                              R"({"id":"t","public":true,"memberCount":4,"maxMembers":30}])";
    // k has 20 of 30 members and t has 4, so k is tried first. Its refusal moves the search on to
    // t instead of ending it.
    Answer("GET /guilds", teams);
    Refuse("POST /guilds/k/join", 409, "KICKED_FROM_GUILD");
    Answer("POST /guilds/t/join", R"({"result":"joined"})");
    Answer("GET /guild", InTeam());
    ASSERT_EQ(Await(_service.QuickJoinAsync()), QuickJoinOutcome::Joined);
    EXPECT_EQ(_service.State().Team->Id, "t");
    // Once t has taken the player, the refusal by k leaves no trace, neither here nor in the
    // reports below.
    EXPECT_EQ(_service.LastError(), "");

    // This load ends the membership without a "left" line, as the list at the end shows.
    Load("{}");
    Answer("GET /guilds", R"([{"id":"k","public":true,"memberCount":20,"maxMembers":30}])");
    Refuse("POST /guilds/k/join", 409, "KICKED_FROM_GUILD");
    EXPECT_EQ(Await(_service.QuickJoinAsync()), QuickJoinOutcome::NoCandidate)
        << "With no other team, there is no team to join.";
    // One post for each quick join: the refusal is not remembered, so k is asked again.
    EXPECT_EQ(Sent("POST /guilds/k/join").size(), 2U);
    EXPECT_THAT(_reports.lines, ElementsAre("joined t quick_join 5", "failed quick_join no_candidate"));
}

TEST_F(TeamServiceTest, ACommandPressedAgainBeforeTheServerAnswersWaitsForTheSameCall)
{
    // Each second call would be refused, as the first one has done what it asks; so it is not sent.
    Load("{}");
    // Hold keeps the request open until the test completes it, so both joins start while there is
    // no answer.
    const auto joined = Hold("POST /guilds/t/join");
    const Task<std::optional<TeamJoinResult>> join = _service.JoinAsync("t");
    const Task<std::optional<TeamJoinResult>> joinAgain = _service.JoinAsync("t");
    // The join loads the team once it is accepted, so that answer must be queued before the held
    // one is released.
    Answer("GET /guild", InTeam());
    joined.TrySetResult(HttpResponse::Answer(200, R"({"result":"joined"})"));
    EXPECT_EQ(Await(join), TeamJoinResult::Joined);
    EXPECT_EQ(Await(joinAgain), TeamJoinResult::Joined);

    const auto kicked = Hold("DELETE /guild/members/a");
    const Task<bool> kick = _service.KickAsync("a");
    const Task<bool> kickAgain = _service.KickAsync("a");
    kicked.TrySetResult(HttpResponse::Answer(200, "{}"));
    EXPECT_TRUE(Await(kick));
    EXPECT_TRUE(Await(kickAgain));
    // The count falls from 5 to 4 with no load scripted in between, and falls once for the two
    // presses.
    EXPECT_EQ(_service.State().Team->MemberCount, 4);

    const auto left = Hold("POST /guild/leave");
    const Task<bool> leave = _service.LeaveAsync();
    const Task<bool> leaveAgain = _service.LeaveAsync();
    Answer("GET /guild", "{}");
    left.TrySetResult(HttpResponse::Answer(200, R"({"disbanded":false})"));
    EXPECT_TRUE(Await(leave));
    EXPECT_TRUE(Await(leaveAgain));

    for (const char* call : {"POST /guilds/t/join", "DELETE /guild/members/a", "POST /guild/leave"})
        EXPECT_EQ(Sent(call).size(), 1U) << call;
    EXPECT_EQ(_service.LastError(), "");
    // The 4 in the last line is the count after the kick and before the player left.
    EXPECT_THAT(_reports.lines, ElementsAre("joined t join 5", "managed kick leader", "left t leave leader 4"));
}

TEST_F(TeamServiceTest, CreatingIsCheckedFirstAndPaidOnlyWhenItWorked)
{
    // Trimmed, " x " is a single character and too short, and the 51 characters in the next call
    // are too long. Neither call reaches the server.
    EXPECT_FALSE(Await(_service.CreateAsync(" x ", "", true, {})));
    EXPECT_FALSE(Await(_service.CreateAsync("Crew", std::string(51, 'x'), true, {})));
    EXPECT_EQ(_service.LastError(), "INVALID_INPUT");
    EXPECT_TRUE(Sent("POST /guilds").empty());

    Refuse("POST /guilds", 409, "NAME_TAKEN");
    EXPECT_FALSE(Await(_service.CreateAsync("Crew", "", true, {})));
    // A refused name costs nothing; the 400 gold held before are still there.
    EXPECT_EQ(PlayerData::Gold(), 400);
    // The name goes out without its outer spaces, and the price is taken after the success: 400 -
    // 200 = 200.
    EXPECT_TRUE(Await(_service.CreateAsync(" 수달 ", "", true, {})));
    EXPECT_EQ(Json::Parse(Sent("POST /guilds").back().body)["name"], Json("수달"));
    EXPECT_EQ(PlayerData::Gold(), 200);
}

TEST_F(TeamServiceTest, ManagingEditsTheRosterInPlaceAndLeavingIsNoKick)
{
    Load(InTeam());
    // a, b and c already fill the places for vices, so d has to wait until the kick below frees
    // one.
    EXPECT_FALSE(Await(_service.SetRoleAsync("d", TeamRole::Vice)));
    EXPECT_EQ(_service.LastError(), "MAX_VICE");
    EXPECT_TRUE(Await(_service.KickAsync("a")));
    EXPECT_TRUE(Await(_service.SetRoleAsync("d", TeamRole::Vice)));
    // d stands last in the list, and no load came in between, so the change was made in the roster
    // already held.
    EXPECT_EQ(_service.State().Team->Members.back().Role, TeamRole::Vice);

    const auto answer = Hold("POST /guild/leave");
    const Task<bool> leave = _service.LeaveAsync();
    // The event arrives while the player's own leave is under way. It must not be reported as a
    // disbanding; the leave adds the only line.
    Await(_service.RefreshAfterGuildEventAsync("disbanded"));
    answer.TrySetResult(HttpResponse::Answer(200, "{}"));
    EXPECT_TRUE(Await(leave));

    Load(InTeam());
    // With no leave under way, the event's reason goes into the report. The count is 5 again
    // because the load brought back the full roster.
    Await(_service.RefreshAfterGuildEventAsync("kicked"));
    EXPECT_THAT(_reports.lines, ElementsAre("managed kick leader", "managed set_vice leader", "left t leave leader 4",
                                            "left t kicked leader 5"));
}

TEST_F(TeamServiceTest, ANewDayIsFetchedOnceAndAFailureWaitsHalfAMinute)
{
    Load(InTeam());
    const std::int64_t loaded = _economy.NowMs();
    // Freshness ends at the given age itself: 59,999 ms is still fresh, 60,000 ms is not.
    EXPECT_TRUE(_service.IsFresh(loaded + 59'999, 60'000));
    EXPECT_FALSE(_service.IsFresh(loaded + 60'000, 60'000));

    const std::int64_t midnight = KstDay::NextMidnightUtcMs(loaded);
    Refuse("GET /guild", 500, "INTERNAL_ERROR");
    // At -1 the loaded day still runs. At 0 the fetch goes out and fails, and at 1 and 29,999 the
    // wait holds back the next one, so the load and one fetch make two requests.
    for (const std::int64_t later : {-1, 0, 1, 29'999})
    {
        _service.RefreshIfDayStale(midnight + later);
        Step(2);
    }
    EXPECT_EQ(Sent("GET /guild").size(), 2u);
    // A failed fetch leaves the team that was loaded before.
    EXPECT_TRUE(_service.State().Team);
    // The wait counts from the failed attempt at midnight, so the next fetch goes out 30,000 ms
    // after it.
    _service.RefreshIfDayStale(midnight + 30'000);
    Step(2);
    EXPECT_EQ(Sent("GET /guild").size(), 3u);
}

TEST_F(TeamServiceTest, SendsUnderWayCountAgainstTheDailyLimit)
{
    // Four hearts are sent and a fifth is held open. Together they use up the day's five, so the
    // one to b is blocked.
    Load(InTeam(4));
    const auto answer = Hold("POST /guild/hearts/a");
    const Task<HeartSendOutcome> first = _service.SendHeartAsync("a");
    EXPECT_TRUE(_service.IsSendingHeart("a"));
    EXPECT_EQ(Await(_service.SendHeartAsync("b")), HeartSendOutcome::Blocked);

    answer.TrySetResult(HttpResponse::Answer(200, R"({"delivered":false})"));
    EXPECT_EQ(Await(first), HeartSendOutcome::SentNotDelivered);
    // The finished send has moved from in flight to sent and is counted once: 4 + 1 = 5.
    EXPECT_EQ(_service.HeartsWithInFlight()->SentToday, 5);
    // The 5 gold are paid even though the heart was not delivered.
    EXPECT_EQ(PlayerData::Gold(), 405);
}

TEST_F(TeamServiceTest, ARefreshThatLandsDuringASendOrACreateLeavesItsPaymentToIt)
{
    // The refresh is answered before the server has taken the life or made the team, so it cannot see them yet.
    Load(InTeam());
    const auto heart = Hold("POST /guild/hearts/a");
    const Task<HeartSendOutcome> send = _service.SendHeartAsync("a");
    // This load shows no heart as sent. It must not settle the send, whose own answer pays the
    // gold: 400 + 5 = 405.
    Load(InTeam());
    heart.TrySetResult(HttpResponse::Answer(200, R"({"delivered":true})"));
    EXPECT_EQ(Await(send), HeartSendOutcome::Sent);
    EXPECT_EQ(PlayerData::Gold(), 405);

    Load("{}");
    const auto team = Hold("POST /guilds");
    const Task<bool> create = _service.CreateAsync("Crew", "", true, {});
    // The same holds for a create: this load sees no team, and the price is taken once, after the
    // post is answered: 405 - 200 = 205.
    Load("{}");
    team.TrySetResult(HttpResponse::Answer(200, R"({"id":"t"})"));
    Answer("GET /guild", InTeam());
    EXPECT_TRUE(Await(create));
    EXPECT_EQ(PlayerData::Gold(), 205);
}

TEST_F(TeamServiceTest, ALifeOrATeamWhoseAnswerWasLostIsPaidOnceWhenItWentThrough)
{
    Load(InTeam());
    for (const std::string id : {"a", "b", "c"})
    {
        // A timeout leaves open whether the server took the heart, so the outcome is Failed and no
        // gold is paid yet.
        Answer("POST /guild/hearts/" + id, HttpResponse::Timeout());
        EXPECT_EQ(Await(_service.SendHeartAsync(id)), HeartSendOutcome::Failed);
    }
    // The first had not reached the server and goes again, the second had, and the third is told by the next load,
    // whatever a second try that fails says.
    EXPECT_EQ(Await(_service.SendHeartAsync("a")), HeartSendOutcome::SentNotDelivered);
    // ALREADY_SENT on a second try shows that the first went through, so b is paid like a: 400 + 5
    // + 5 = 410. The error for c shows nothing, so c stays open.
    Refuse("POST /guild/hearts/b", 409, "ALREADY_SENT");
    EXPECT_EQ(Await(_service.SendHeartAsync("b")), HeartSendOutcome::AlreadySent);
    Refuse("POST /guild/hearts/c", 500, "INTERNAL_ERROR");
    EXPECT_EQ(Await(_service.SendHeartAsync("c")), HeartSendOutcome::Failed);
    EXPECT_EQ(PlayerData::Gold(), 410);
    std::string sent = InTeam(3);
    // The flag is inserted as text, which works only while Dump writes userId without spaces and
    // with a comma after it. Otherwise nothing is replaced and no heart shows as sent.
    for (const std::string id : {"a", "b", "c"})
        sent = ReplaceAll(sent, "\"userId\":\"" + id + "\",", "\"userId\":\"" + id + "\",\"heartSent\":true,");
    Load(sent);
    // The first load pays for c, 410 + 5 = 415, as a and b were settled before. This second one
    // must find nothing left to pay.
    Load(sent);
    EXPECT_EQ(PlayerData::Gold(), 415);

    // A second try at the team first loads what became of the first.
    Load("{}");
    Answer("POST /guilds", HttpResponse::Timeout());
    EXPECT_FALSE(Await(_service.CreateAsync("Crew", "", true, {})));
    // The team now shown has the name that was asked for, so the lost create went through and is
    // paid: 415 - 200 = 215. The second call still returns false and posts nothing, which leaves
    // the refusal below unused.
    Answer("GET /guild", ReplaceAll(InTeam(), R"("id":"t",)", R"("id":"t","name":"Crew",)"));
    Refuse("POST /guilds", 409, "ALREADY_IN_GUILD");
    EXPECT_FALSE(Await(_service.CreateAsync("Crew", "", true, {})));
    EXPECT_EQ(Sent("POST /guilds").size(), 1u);
    EXPECT_EQ(PlayerData::Gold(), 215);
}

TEST_F(TeamServiceTest, ABatchStopsAtItsFirstFailureAndFreesTheRest)
{
    Load(InTeam());
    Refuse("POST /guild/hearts/b", 409, "ALREADY_SENT");
    // The repeated a and the unknown id are passed over without ending the batch. b ends it, so
    // the result holds one heart, 5 gold and b's outcome.
    EXPECT_EQ(Await(_service.SendHeartsAsync({"a", "a", "nobody", "b", "c"})),
              (HeartSendBatchResult{1, 5, HeartSendOutcome::AlreadySent}));
    EXPECT_FALSE(_service.IsSendingHeart("c"));
    // a was sent and b was refused as already sent, so nothing is left to send; the result is
    // empty and no report is written.
    EXPECT_EQ(Await(_service.SendHeartsAsync({"a", "b"})), HeartSendBatchResult{});

    const auto answer = Hold("POST /guild/hearts/c");
    const Task<HeartSendBatchResult> cancelled = _service.SendHeartsAsync({"c", "d"});
    answer.TrySetCancelled();
    // Cancelling is thrown on to the caller, not turned into a result. The places of c and d are
    // given back, so the count stays at the 1 sent earlier.
    EXPECT_THROW(Await(cancelled), CancelledError);
    EXPECT_EQ(_service.HeartsWithInFlight()->SentToday, 1);
    EXPECT_THAT(_reports.lines, ElementsAre("sent all 1 5 1"));
}

TEST_F(TeamServiceTest, ClaimedHeartsSurviveAKillAndFillTheLivesOnlyToTheirCap)
{
    Load(InTeam(0, 3));
    const auto answer = Hold("POST /guild/hearts/claim");
    // Both claims start while the post is held and share it, so the second one also gives all
    // three hearts as its result.
    const std::array claims{_service.ClaimToBankAsync(), _service.ClaimToBankAsync()};
    answer.TrySetResult(HttpResponse::Answer(
        200, R"({"from":[{"userId":"a","count":1},{"userId":"b","count":1},{"userId":"c","count":1}]})"));
    EXPECT_EQ(Await(claims[1]).Accepted, 3);
    // Nothing is pending any more, so this claim sends no request.
    EXPECT_EQ(Await(_service.ClaimToBankAsync()).Accepted, 0);
    EXPECT_EQ(Sent("POST /guild/hearts/claim").size(), 1u);

    Restart();
    PlayerData::SetHeart(3);
    PlayerData::SetLastHeartUsedTime(Now());
    // The bank has to come through the restart. Three lives up to five leave room for two of the
    // three hearts, and one stays, reported as "used all 2 1".
    EXPECT_EQ(_service.TakeAllFromBank(5), 2);
    EXPECT_FALSE(_service.TakeFromBank(0));
    EXPECT_THAT(_reports.lines, ElementsAre("claimed 3 3 3", "used all 2 1"));
}

TEST_F(TeamServiceTest, HeartsWhoseClaimGotNoAnswerAreAskedForAgainByTheSameClaimAfterAKill)
{
    // The server has marked the hearts claimed when the answer is lost, so no load shows them pending again.
    Load(InTeam(0, 2));
    Answer("POST /guild/hearts/claim", HttpResponse::Timeout());
    EXPECT_EQ(Await(_service.ClaimToBankAsync()).Accepted, 0);

    // A second service on the same save data plays the app started again; what it knows of the
    // lost claim comes from there.
    TeamService restarted{_repo, _economy, _save, [] { return TeamConfig{}; }, _reports};
    // The load shows nothing pending, and still it sets off the unanswered claim. The steps below
    // let that claim finish.
    Answer("GET /guild", InTeam());
    Answer("POST /guild/hearts/claim", R"({"hearts":2,"from":[{"userId":"a","count":1},{"userId":"b","count":1}]})");
    Await(restarted.RefreshAsync());
    Step(2);
    EXPECT_EQ(restarted.Bank().Count(), 2);
    // This refers to the growing list itself, so the later requests show up in it without another
    // call.
    const std::vector<HttpRequest>& claims = Sent("POST /guild/hearts/claim");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[1].body, claims[0].body);

    // Once paid, a load asks for nothing, and the next claim is a new one.
    Answer("GET /guild", InTeam(0, 1));
    // A load repeats an unanswered claim but does not claim newly pending hearts by itself.
    Await(restarted.RefreshAsync());
    Step(2);
    EXPECT_EQ(claims.size(), 2u);
    Answer("POST /guild/hearts/claim", R"({"hearts":1,"from":[{"userId":"c","count":1}]})");
    EXPECT_EQ(Await(restarted.ClaimToBankAsync()).Accepted, 1);
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_NE(claims[2].body, claims[0].body);
    EXPECT_EQ(restarted.Bank().Count(), 3);
}

TEST_F(TeamServiceTest, ProfilesComeTwoAtATimeAndARateLimitPausesThemAll)
{
    const auto first = Hold("GET /players/a/data");
    const auto second = Hold("GET /players/b/data");
    // a and b take both places, c waits for one, and the second b joins the fetch already under
    // way.
    const auto fetches = std::array{_service.GetProfileAsync("a"), _service.GetProfileAsync("b"),
                                    _service.GetProfileAsync("c"), _service.GetProfileAsync("b")};
    Step();
    first.TrySetResult(HttpResponse::Answer(429, R"({"error":{"code":"RATE_LIMITED","retryAfterSec":120}})"));
    // The limit answered to a also ends the waiting c, without a request of its own. b went out
    // before the limit and still gets its answer.
    EXPECT_FALSE(Await(fetches[2]));
    second.TrySetResult(HttpResponse::Answer(200, R"({"data":{"clearlevel":9}})"));
    EXPECT_EQ(Await(fetches[3]).value().ClearLevel, 9);
    EXPECT_TRUE(_service.TryGetCachedProfile("b"));

    // Only 110 of the 120 seconds have passed, so c fails without a request; 10 seconds later it
    // is fetched.
    Advance(110);
    EXPECT_FALSE(Await(_service.GetProfileAsync("c")));
    EXPECT_TRUE(Sent("GET /players/c/data").empty());
    Advance(10);
    Answer("GET /players/c/data", R"({"data":{"clearlevel":4}})");
    EXPECT_TRUE(Await(_service.GetProfileAsync("c")));
    EXPECT_EQ(Sent("GET /players/b/data").size(), 1u);
}

class TeamChatTest : public ScriptedServerTest
{
protected:
    TeamChatTest()
    {
        LogIn();
        // This must be queued before Initialize, after which the team is fetched. That fetch is
        // the first of the GET /guild requests the tests count.
        Answer("GET /guild", InTeam());
        TeamRuntime::Initialize();
        Step(3);
    }

    // Hands the message to the router as if the socket had received it, then steps so that the
    // fetches it starts can finish.
    void Push(const std::string& json)
    {
        Server::GameSocketRuntime::Router().Handle(json);
        Step(3);
    }

    static std::vector<int> Seqs()
    {
        std::vector<int> seqs;
        for (const TeamChatMessage& line : TeamRuntime::Chat().Messages())
            seqs.push_back(line.Seq);
        return seqs;
    }
};

TEST_F(TeamChatTest, APushAheadOfTheHistoryMakesTheLogFetchWhatItLacks)
{
    // The log is empty, so a push of 3 shows that earlier lines are lacking, and the fetch asks
    // for all after 0.
    Answer("GET /guild/chat?after=0", R"({"messages":[{"seq":1},{"seq":2},{"seq":3}]})");
    Push(R"({"type":"chat","seq":3})");
    EXPECT_THAT(Seqs(), ElementsAre(1, 2, 3));

    // This fetch fails while 4 is lacking. The next push asks after 3 again, not after 5, and 5 is
    // kept: with 4 fetched, the log runs from 1 to 6.
    Refuse("GET /guild/chat?after=3", 500, "INTERNAL_ERROR");
    Push(R"({"type":"chat","seq":5})");
    Answer("GET /guild/chat?after=3", R"({"messages":[{"seq":4,"type":"system","event":"join"}]})");
    Answer("GET /guild", InTeam());
    Push(R"({"type":"chat","seq":6})");
    EXPECT_THAT(Seqs(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Sent("GET /guild").size(), 2u);
}

TEST_F(TeamChatTest, OnlyNewRosterLinesReloadTheTeamAndAnotherTeamEmptiesTheLog)
{
    Push(R"({"type":"hello","guildId":"t","messages":[{"seq":1,"type":"system","event":"join"}]})");
    Push(R"({"type":"system","seq":1,"event":"leader"})");
    EXPECT_EQ(Sent("GET /guild").size(), 1u);

    Answer("GET /guild", InTeam());
    Push(
        R"({"type":"hello","guildId":"t","messages":[{"seq":2,"type":"system","event":"kick"},{"seq":3,"type":"system","event":"join"}]})");
    // Two new roster lines in one message make a single reload.
    EXPECT_EQ(Sent("GET /guild").size(), 2u);

    const auto history = Hold("GET /guild/chat?after=0");
    const Task<> load = TeamRuntime::LoadChatAsync();
    // Another team's hello arrives while the history is still on its way. The late answer belongs
    // to the team before and must not fill the emptied log.
    Push(R"({"type":"hello","guildId":"other"})");
    history.TrySetResult(HttpResponse::Answer(200, R"({"messages":[{"seq":1}]})"));
    Await(load);
    EXPECT_THAT(Seqs(), ElementsAre());
}

TEST_F(TeamChatTest, ARefusedLineWaitsForItsRetry)
{
    Refuse("POST /guild/chat", 429, "RATE_LIMITED");
    EXPECT_FALSE(Await(TeamRuntime::SendChatAsync("hi")));
    // The refused line stays pending, and the test keeps its own pointer to it for both retries.
    const PendingChatPtr pending = TeamRuntime::Chat().Pending().at(0);

    Answer("POST /guild/chat", R"({"seq":1,"text":"hi"})");
    EXPECT_TRUE(Await(TeamRuntime::RetryChatAsync(pending)));
    // The line was accepted and is no longer pending, so another retry is turned down and the log
    // keeps one copy.
    EXPECT_FALSE(Await(TeamRuntime::RetryChatAsync(pending)));
    EXPECT_THAT(Seqs(), ElementsAre(1));
    EXPECT_THAT(TeamRuntime::Chat().Pending(), ElementsAre());
}
} // namespace
} // namespace Pourwell::Team
