/*
 * Plays the client's team service, chat and heart bank against a local server, while a second
 * player, ann, acts on the same server through direct calls. What ann does reaches the client over
 * the socket, so the tests wait with WaitForPush until the state shows it before they go on. Each
 * Relaunch is followed by Boot, which brings the runtimes up again and logs in; what is checked
 * after it has come from the save or the server.
 */
#include "account/cloud/player_cloud_save_codec.h"
#include "app/application_event_system.h"
#include "server/socket/game_socket_runtime.h"
#include "server/time/server_time.h"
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
        // With the default team rules a player at level 79 is still locked out of joining, and one
        // at 80 is not.
        PlayerData::SetClearLevel(80);
        Server::GameSocketRuntime::Initialize();
        TeamRuntime::Initialize();
        LogIn();
        // Waits for both: without an open socket a push would reach nobody, and the tests read the
        // team state straight away.
        EXPECT_TRUE(WaitForPush([] { return TeamRuntime::Socket()->IsOpen() && Teams().HasLoaded(); }));
    }

    static TeamService& Teams() { return *TeamRuntime::Service(); }
    static const MyTeamState& State() { return Teams().State(); }
    static bool ChatEndsWith(std::string_view text)
    {
        // The sequence number is tested first because it is 0 for an empty log, whose last line
        // must not be read.
        return TeamRuntime::Chat().LastSeq() > 0 && TeamRuntime::Chat().Messages().back().Text == text;
    }

    /// Whether the server counts the player as connected, as a mate's roster shows it.
    bool IsOnlineFor(const OtherPlayer& mate) const
    {
        const Json mine = mate.Call("GET /guild");
        for (const Json& member : mine["guild"]["members"].Items())
        {
            if (member["userId"].AsString() == GameServer::UserId())
                return member["online"].AsBool();
        }
        // A player who is missing from the roster counts as offline too, so the answer tells
        // something only while both are in the same team.
        return false;
    }

    /// Long enough for the socket that the background parked to close.
    void GoAway(const OtherPlayer& mate)
    {
        ApplicationEventSystem::OnAppStateBackground.Raise();
        // The delay is in milliseconds and RunFor takes seconds; a delay of 3000 would run for
        // 3.5. The half second on top carries the frames past the moment of closing.
        RunFor(Server::GameSocketClient::BackgroundCloseDelayMilliseconds / 1000.0 + 0.5);
        EXPECT_TRUE(WaitForPush([&] { return !IsOnlineFor(mate); }));
    }

    // Members are initialized before the constructor's body, so ann exists by the time Boot runs.
    OtherPlayer _ann = Other("ann");
};

TEST_F(TeamOnlineTest, ALeaderAcceptsChatsSwapsLivesAndKicks)
{
    // The team is created closed, so that ann's join leaves a request for the leader to accept
    // instead of making her a member.
    ASSERT_TRUE(Await(Teams().CreateAsync("Crew", "Hello", false, TeamData{.MinLevel = 0, .Emblem = "shell"})));
    _ann.Call("POST /guilds/" + State().Team->Id + "/join");
    ASSERT_TRUE(WaitForPush([] { return State().Requests.size() == 1; }));
    EXPECT_TRUE(Await(Teams().AcceptAsync(_ann.Id())));
    EXPECT_EQ(State().Team->MemberCount, 2);
    // The patch names IsPublic alone; the emblem given at creation has to survive it.
    EXPECT_TRUE(Await(Teams().PatchAsync({.IsPublic = true})));
    EXPECT_EQ(State().Team->Data.Emblem, "shell");

    EXPECT_TRUE(Await(TeamRuntime::SendChatAsync("welcome")));
    EXPECT_EQ(_ann.Call("GET /guild/chat")["messages"].Items().back()["text"], Json("welcome"));
    _ann.Call("POST /guild/chat", Json::Object({{"text", "thanks"}}));
    EXPECT_TRUE(WaitForPush([] { return ChatEndsWith("thanks"); }));

    EXPECT_EQ(Await(Teams().SendHeartAsync(_ann.Id())), HeartSendOutcome::Sent);
    // A second life to the same mate on the same day is refused. The same call goes through
    // further down, once a day has been skipped.
    EXPECT_EQ(Await(Teams().SendHeartAsync(_ann.Id())), HeartSendOutcome::Blocked);
    EXPECT_EQ(_ann.Call("POST /guild/hearts/claim")["hearts"], Json(1));
    // Now the life goes the other way. The claim has to wait for the push that raises Pending to
    // 1, or there would be nothing to accept yet.
    _ann.Call("POST /guild/hearts/" + GameServer::UserId());
    ASSERT_TRUE(WaitForPush([] { return State().Hearts->Pending == 1; }));
    EXPECT_EQ(Await(Teams().ClaimToBankAsync()).Accepted, 1);

    Relaunch();
    Skip(SecondsPerDay);
    Boot();
    EXPECT_TRUE(WaitForPush([] { return ChatEndsWith("thanks"); }));
    // Read before anything else is claimed, so this row is the life that was banked before the
    // relaunch.
    EXPECT_EQ(Teams().Bank().Rows().at(0).SenderId, _ann.Id());
    EXPECT_EQ(PlayerData::Gold(), 205);
    EXPECT_EQ(Await(Teams().SendHeartAsync(_ann.Id())), HeartSendOutcome::Sent);
    EXPECT_TRUE(Await(Teams().KickAsync(_ann.Id())));
    // Asked as ann, so the kick is seen on the server and not just in the leader's own state.
    EXPECT_TRUE(_ann.Call("GET /guild")["guild"].IsNull());
}

TEST_F(TeamOnlineTest, AnApplicantHearsOfTheApprovalAndOfTheKick)
{
    const std::string team = _ann.CreateTeam("Closed", false);
    // The team is closed, so joining only applies. Membership comes later, with the push that
    // follows ann's approval.
    EXPECT_EQ(Await(Teams().JoinAsync(team)), TeamJoinResult::Applied);
    _ann.Call("POST /guild/requests/" + GameServer::UserId() + "/accept");
    ASSERT_TRUE(WaitForPush([] { return State().Role == TeamRole::Member; }));

    _ann.Call("DELETE /guild/members/" + GameServer::UserId());
    ASSERT_TRUE(WaitForPush([] { return !State().Team; }));
    // Losing the team empties the chat log as well, and an empty log has 0 as its last sequence
    // number.
    EXPECT_EQ(TeamRuntime::Chat().LastSeq(), 0);
    // The kick leaves the player blocked from joining. One second past a full day, the same call
    // succeeds.
    EXPECT_EQ(Await(Teams().QuickJoinAsync()), QuickJoinOutcome::Blocked);

    Skip(SecondsPerDay + 1);
    EXPECT_EQ(Await(Teams().QuickJoinAsync()), QuickJoinOutcome::Joined);
    EXPECT_TRUE(State().Team);
}
TEST_F(TeamOnlineTest, WhatHappenedWhileTheSocketWasAwayArrivesOnItsReturn)
{
    ASSERT_EQ(Await(Teams().JoinAsync(_ann.CreateTeam("Crew"))), TeamJoinResult::Joined);
    // The server has to see the player offline before ann writes. Otherwise the line could arrive
    // as an ordinary push, and the return would prove nothing.
    GoAway(_ann);
    _ann.Call("POST /guild/chat", Json::Object({{"text", "are you there?"}}));
    ApplicationEventSystem::OnAppStateForeground.Raise();
    EXPECT_TRUE(WaitForPush([] { return ChatEndsWith("are you there?"); }));

    // A life sent meanwhile was pushed to nobody: the return finds it waiting, for the extra lives to claim.
    GoAway(_ann);
    _ann.Call("POST /guild/hearts/" + GameServer::UserId());
    ApplicationEventSystem::OnAppStateForeground.Raise();
    // Hearts may be unset while the state is being loaded, so it is tested before Pending is read.
    ASSERT_TRUE(WaitForPush([] { return State().Hearts && State().Hearts->Pending == 1; }));
    EXPECT_EQ(Await(Teams().ClaimToBankAsync()).Accepted, 1);

    // The greeting of a player who was removed meanwhile names no team, and holds none of its lines.
    GoAway(_ann);
    _ann.Call("DELETE /guild/members/" + GameServer::UserId());
    ApplicationEventSystem::OnAppStateForeground.Raise();
    EXPECT_TRUE(WaitForPush([] { return !State().Team; }));
    EXPECT_EQ(TeamRuntime::Chat().LastSeq(), 0);
}

TEST_F(TeamOnlineTest, LivesWhoseClaimLostItsAnswerAreBankedAfterARelaunch)
{
    ASSERT_EQ(Await(Teams().JoinAsync(_ann.CreateTeam("Crew"))), TeamJoinResult::Joined);
    _ann.Call("POST /guild/hearts/" + GameServer::UserId());
    ASSERT_TRUE(WaitForPush([] { return State().Hearts && State().Hearts->Pending == 1; }));
    // The server carries out the claim but its answer never arrives: the client accepts 0 lives,
    // while the server no longer holds any. For now the life is in neither place that the player
    // can see.
    Service().SetFault(LocalServer::Fault::AnswerLost);
    EXPECT_EQ(Await(Teams().ClaimToBankAsync()).Accepted, 0);
    // Lifted before the next call, which needs its answer to show that nothing is pending.
    Service().SetFault(LocalServer::Fault::None);
    EXPECT_EQ(Await(GameServer::GetMyGuildAsync()).hearts.value().pending, 0) << "The server has handed it over.";

    Relaunch();
    Boot();
    EXPECT_TRUE(WaitForPush([] { return Teams().Bank().Count() == 1; }));
    EXPECT_EQ(Teams().Bank().Rows().at(0).SenderId, _ann.Id());
    // The life was recovered by the boot, so claiming again accepts nothing and the bank stays at
    // 1 instead of counting it twice.
    EXPECT_EQ(Await(Teams().ClaimToBankAsync()).Accepted, 0);
    EXPECT_EQ(Teams().Bank().Count(), 1);
}

TEST_F(TeamOnlineTest, AMatesRosterShowsTheLevelOfTheSaveThatTheyUpload)
{
    ASSERT_EQ(Await(Teams().JoinAsync(_ann.CreateTeam("Crew"))), TeamJoinResult::Joined);
    const auto annsLevel = [this] {
        for (const TeamMember& member : State().Team->Members)
        {
            if (member.UserId == _ann.Id())
                return member.Level();
        }
        // Sets a mate who is missing from the roster apart from one without an uploaded save, who
        // shows level 0.
        return -1;
    };
    EXPECT_EQ(annsLevel(), 0);

    // Ann has no client of her own, so her save is made from this player's record: the level is
    // set to 142 here, captured, and uploaded under her account. Her row can then show 142 only by
    // way of that upload.
    PlayerData::SetClearLevel(142);
    const Account::CloudSaveSnapshot annsSave =
        Account::PlayerCloudSaveCodec::Capture(PlayerData::Record(), Server::ServerTime::NowUnix());
    _ann.Call("PUT /player/data", Json::Object({{"data", Json::Object({{"save_meta", annsSave.Meta},
                                                                       {"save_progress", annsSave.Progress},
                                                                       {"save_economy", annsSave.Economy},
                                                                       {"save_profile", annsSave.Profile},
                                                                       {"save_events", annsSave.Events}})}}));
    EXPECT_TRUE(WaitForPush([&] { return annsLevel() == 142; }));
}
} // namespace
} // namespace Pourwell::Team
