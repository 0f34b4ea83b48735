#include "server/socket/game_socket_runtime.h"
#include "support/programs/local_server_test.h"
#include "team/team_runtime.h"

namespace Pourwell::Team
{
namespace
{
using Server::GameServer;

/// The whole client, socket included, and a second player on the local server.
class TeamOnlineTest : public LocalServerTest
{
protected:
    TeamOnlineTest() { Boot(); }

    void Boot()
    {
        PlayerData::SetClearLevel(80);
        Server::GameSocketRuntime::Initialize();
        TeamRuntime::Initialize();
        LogIn();
        EXPECT_TRUE(WaitForPush([] { return TeamRuntime::Socket()->IsOpen() && Teams().HasLoaded(); }));
    }

    static TeamService& Teams() { return *TeamRuntime::Service(); }
    static const MyTeamState& State() { return Teams().State(); }
    static bool ChatEndsWith(std::string_view text)
    {
        return TeamRuntime::Chat().LastSeq() > 0 && TeamRuntime::Chat().Messages().back().Text == text;
    }

    OtherPlayer _ann = Other("ann");
};

TEST_F(TeamOnlineTest, ALeaderAcceptsChatsSwapsLivesAndKicks)
{
    ASSERT_TRUE(Await(Teams().CreateAsync("Crew", "Hello", false, TeamData{.MinLevel = 0, .Emblem = "shell"})));
    _ann.Call("POST /guilds/" + State().Team->Id + "/join");
    ASSERT_TRUE(WaitForPush([] { return State().Requests.size() == 1; }));
    EXPECT_TRUE(Await(Teams().AcceptAsync(_ann.Id())));
    EXPECT_EQ(State().Team->MemberCount, 2);
    EXPECT_TRUE(Await(Teams().PatchAsync({.IsPublic = true})));
    EXPECT_EQ(State().Team->Data.Emblem, "shell");

    EXPECT_TRUE(Await(TeamRuntime::SendChatAsync("welcome")));
    EXPECT_EQ(_ann.Call("GET /guild/chat")["messages"].Items().back()["text"], Json("welcome"));
    _ann.Call("POST /guild/chat", Json::Object({{"text", "thanks"}}));
    EXPECT_TRUE(WaitForPush([] { return ChatEndsWith("thanks"); }));

    EXPECT_EQ(Await(Teams().SendHeartAsync(_ann.Id())), HeartSendOutcome::Sent);
    EXPECT_EQ(Await(Teams().SendHeartAsync(_ann.Id())), HeartSendOutcome::Blocked);
    EXPECT_EQ(_ann.Call("POST /guild/hearts/claim")["hearts"], Json(1));
    _ann.Call("POST /guild/hearts/" + GameServer::UserId());
    ASSERT_TRUE(WaitForPush([] { return State().Hearts->Pending == 1; }));
    EXPECT_EQ(Await(Teams().ClaimToBankAsync()).Accepted, 1);

    Relaunch();
    Skip(SecondsPerDay);
    Boot();
    EXPECT_TRUE(WaitForPush([] { return ChatEndsWith("thanks"); }));
    EXPECT_EQ(Teams().Bank().Rows().at(0).SenderId, _ann.Id());
    EXPECT_EQ(PlayerData::Gold(), 205);
    EXPECT_EQ(Await(Teams().SendHeartAsync(_ann.Id())), HeartSendOutcome::Sent);
    EXPECT_TRUE(Await(Teams().KickAsync(_ann.Id())));
    EXPECT_TRUE(_ann.Call("GET /guild")["guild"].IsNull());
}

TEST_F(TeamOnlineTest, AnApplicantHearsOfTheApprovalAndOfTheKick)
{
    const std::string team = _ann.CreateTeam("Closed", false);
    EXPECT_EQ(Await(Teams().JoinAsync(team)), TeamJoinResult::Applied);
    _ann.Call("POST /guild/requests/" + GameServer::UserId() + "/accept");
    ASSERT_TRUE(WaitForPush([] { return State().Role == TeamRole::Member; }));

    _ann.Call("DELETE /guild/members/" + GameServer::UserId());
    ASSERT_TRUE(WaitForPush([] { return !State().Team; }));
    EXPECT_EQ(TeamRuntime::Chat().LastSeq(), 0);
    EXPECT_EQ(Await(Teams().QuickJoinAsync()), QuickJoinOutcome::Blocked);

    Skip(SecondsPerDay + 1);
    EXPECT_EQ(Await(Teams().QuickJoinAsync()), QuickJoinOutcome::Joined);
    EXPECT_TRUE(State().Team);
}
} // namespace
} // namespace Pourwell::Team
