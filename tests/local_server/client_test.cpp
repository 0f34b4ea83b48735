/*
 * Runs the game's client code against a local server over HTTP and a socket. The tests shape the
 * surroundings through server faults, the device clock, network reachability and relaunches, then
 * compare what the client reports with what the server answered. Other players act on the same
 * server through plain calls. Tests that need the socket start with Boot, the others log in
 * directly or send their own requests.
 */
#include "base/files.h"
#include "engine/canvas/ui_input.h"
#include "engine/net/network.h"
#include "engine/scene/templates.h"
#include "engine/system/device.h"
#include "server/deletion/account_deletion_runtime.h"
#include "server/server_config.h"
#include "server/server_hooks.h"
#include "server/session/game_server_session.h"
#include "server/session/online_play_runtime.h"
#include "server/socket/game_socket_runtime.h"
#include "support/programs/local_server_test.h"

namespace Pourwell::Server
{
namespace
{
using LocalServer::Fault;

class ClientTest : public LocalServerTest
{
protected:
    // The order matters: the socket runtime is set up before the login, and the session is
    // initialised only once the socket clock can tell the time. The blocker gets an empty
    // template, so that a blocked game can show it without any real screen.
    void Boot()
    {
        Templates::Register(OnlinePlayRuntime::BlockerResourcePath, [](SceneObject&) {});
        GameSocketRuntime::Initialize();
        LogIn();
        ASSERT_TRUE(WaitForPush([] { return GameSocketRuntime::Clock().TryGet(0.0).has_value(); }));
        Await(GameServerSession::Instance().InitializeAsync());
    }

    // Goes past the GameServer calls, so a test can send requests the client itself would not form
    // and read the bare status and body.
    HttpResponse Send(const std::string& method, const std::string& url, const std::string& body = {},
                      const HttpHeaders& headers = {})
    {
        HttpRequest request;
        request.method = method;
        request.url = url;
        request.body = body;
        request.headers = headers;
        return Await(Http::Send(request));
    }
};

TEST_F(ClientTest, TheFirstLaunchMakesAGuestAndTheNextFindsIt)
{
    LogIn();
    const std::string userId = GameServer::UserId();
    const std::string token = GameServer::SessionToken();
    ASSERT_NE(userId, "");
    EXPECT_EQ(GameServer::GetSegment(SegmentCategory::ads), "on");
    EXPECT_EQ(GameServer::GetSegmentData(SegmentCategory::ads)["no_reward_continue"], Json(false));
    Await(GameServer::SaveDataAsync(PlayerField::clearlevel, 12));
    EXPECT_EQ(RefusalOf(GameServer::ChangeNameAsync("The Admin")).Code(), ApiErrorCode::NameNotAllowed);
    // The spaces around the name are dropped: after the relaunch it reads without them.
    Await(GameServer::ChangeNameAsync(" 수달 "));
    EXPECT_EQ(RefusalOf(GameServer::ChangeNameAsync("Again", true)).Code(), ApiErrorCode::NameChangeCooldown);
    // The rival's 50 beats the player's 12, so the player ranks second and is found at index 1 of
    // the board below.
    Other("rival").Call("POST /lb/stage", Json::Object({{"score", 50}}));
    EXPECT_EQ(Await(GameServer::SubmitScoreAsync(LeaderboardType::stage, 12))->rank, 2);

    // The id and token must come from what the first launch stored, since a new guest would get
    // another id.
    Relaunch();
    LogIn();
    EXPECT_EQ(GameServer::UserId(), userId);
    EXPECT_EQ(GameServer::SessionToken(), token);
    EXPECT_EQ(GameServer::PlayerName(), "수달");
    EXPECT_FALSE(GameServer::CanChangeName());
    EXPECT_EQ(GameServer::GetInt(PlayerField::clearlevel), 12);
    EXPECT_EQ(GameServer::GetScore(LeaderboardType::stage), 12);
    EXPECT_EQ(Await(GameServer::GetBoardAsync(LeaderboardType::stage, BoardMode::Near)).list.at(1).userId, userId);
}

TEST_F(ClientTest, AFastDeviceClockStoresANegativeOffset)
{
    Step(10);
    // The offset is server time minus device time, so a device 100 s ahead gives -100. The clock
    // has to be moved before Boot, during which the offset is taken.
    Advance(100);
    Boot();
    // The offset is in whole seconds, and frames pass while the boot waits for the socket.
    EXPECT_NEAR(PlayerData::ServerTimeOffset(), -100, 2);
}

TEST_F(ClientTest, AConflictIsResolvedForTheSocialAccount)
{
    // The social account gets its progress on the server before this device logs in, so there is
    // something to conflict with.
    const OtherPlayer elsewhere(Service(), "old phone", "social");
    elsewhere.Call("PUT /player/data", Json::Parse(R"({"data":{"clearlevel":80}})"));
    elsewhere.Call("POST /auth/away");
    LogIn();
    // Set only after the first login, which therefore makes a plain guest; the second login then
    // meets the social account.
    ServerHooks::Get().socialId = [] { return "social"; };
    try
    {
        Await(GameServer::LoginAsync());
        FAIL() << "There was no conflict.";
    }
    catch (const AccountConflictException& conflict)
    {
        // This guest has saved nothing, while the social account holds level 80.
        EXPECT_FALSE(conflict.Guest()->hasData);
        EXPECT_TRUE(conflict.Social()->hasData);
        Await(GameServer::ResolveConflictAsync(conflict.Ticket(), ResolveTarget::Social));
    }
    EXPECT_EQ(GameServer::UserId(), elsewhere.Id());
    EXPECT_TRUE(GameServer::AccountChanged());
    EXPECT_EQ(GameServer::GetInt(PlayerField::clearlevel), 80);
}

TEST_F(ClientTest, ReportsOutliveAnOutageAndARestart)
{
    LogIn();
    // The server goes down after the login, so the client has a session but can deliver none of
    // the reports below.
    Service().SetFault(Fault::Down);
    for (const char* transaction : {"a", "b"})
        GameServer::LogPurchase({"google", transaction, "ktl_gold", Decimal(12), "USD", std::nullopt, 1});
    GameServer::LogAdRevenue(AdFormat::Rewarded, 0.0, "", "");
    RunFor(1.0);
    ASSERT_EQ(GameServer::LoadPurchaseQueue().size(), 2u);

    Relaunch();
    // The fault is lifted before the login, which then has to deliver the reports stored before
    // the restart.
    Service().SetFault(Fault::None);
    LogIn();
    EXPECT_TRUE(GameServer::LoadPurchaseQueue().empty());
    EXPECT_TRUE(GameServer::IsFirstAdSent("rewarded"));
    EXPECT_EQ(GameServer::GetSegment(SegmentCategory::iap), "t3");
    EXPECT_EQ(GameServer::GetSegment("ladder"), "mid");

    std::vector<int> batches;
    // Notes how many properties each request carries in its "set" object: 45 properties go out as
    // one batch of 30 and one of 15.
    Service().SetObserver(
        [&](const LocalServer::Request& request) { batches.push_back(Json::Parse(request.body)["set"].Size()); });
    for (int number = 0; number < 45; ++number)
        GameServer::SetProp(Format("p{0}", number), number);
    Await(GameServer::FlushPropsAsync());
    // The observer holds a local vector by reference, so it is removed before that vector goes
    // away.
    Service().SetObserver({});
    EXPECT_EQ(batches, (std::vector{30, 15}));
}

TEST_F(ClientTest, ALostNetworkFreezesTheGameUntilItIsBack)
{
    Boot();
    // A scale other than 1 shows that the return of the network restores the value found, not a
    // default.
    Time::SetScale(0.5f);
    Device::SetNetworkReachability(Reachability::NotReachable);
    RunFor(1.0);
    const float frozenAt = Time::Now();
    // Switched on while the game is blocked, as other code might do; the block has to switch it
    // off again.
    UiInput::SetEnabled(true);
    RunFor(5.0);
    EXPECT_EQ(OnlinePlayRuntime::Gate().State(), OnlinePlayState::Offline);
    EXPECT_EQ(Time::Now(), frozenAt);
    EXPECT_FALSE(UiInput::IsEnabled());

    Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
    RunFor(1.0);
    EXPECT_FALSE(OnlinePlayRuntime::Gate().IsBlocked());
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(UiInput::IsEnabled());
}

TEST_F(ClientTest, TheSocketBacksOffAndResumesWithoutLosingALine)
{
    std::vector<int> lines;
    std::vector<double> attempts;
    // Lines arrive in two ways, singly through Chat and in a bundle of missed ones through Hello.
    // Both go into one list, so a lost, doubled or misplaced line shows up.
    GameSocketRuntime::Router().Chat.Add([&](const Team::TeamChatMessage& line) { lines.push_back(line.Seq); });
    GameSocketRuntime::Router().Hello.Add([&](const std::string&, const std::vector<Team::TeamChatMessage>& missed) {
        std::ranges::transform(missed, std::back_inserter(lines), &Team::TeamChatMessage::Seq);
    });
    // Asked at each connection attempt, so it also serves to note the time of the attempt. It
    // returns the last line seen, or 0 when there is none, and the server sends what came after
    // it.
    GameSocketRuntime::SetAfterSeq([&] {
        attempts.push_back(Time::RealNow());
        return lines.empty() ? 0 : lines.back();
    });
    Boot();
    Await(GameServer::JoinGuildAsync("otters"));
    const OtherPlayer mate = Other("mate");
    mate.Call("POST /guilds/otters/join");
    ASSERT_TRUE(WaitForPush([&] { return lines.size() == 2; }));

    Device::SetNetworkReachability(Reachability::NotReachable);
    ASSERT_TRUE(WaitForPush([] { return !GameSocketRuntime::Client()->IsOpen(); }));
    // Starts the list afresh with the moment of the loss, so that the first wait is measured from
    // there.
    attempts = {Time::RealNow()};
    for (const char* text : {"one", "two"})
        mate.Call("POST /guild/chat", Json::Object({{"text", text}}));
    // The waits double from 1 s, so attempts fall at 1, 3, 7, 15 and 31 s, all within these 40 s
    // offline. The next wait would be 32 s but is capped at 30, which puts the successful attempt
    // at 61 s, after the network is back.
    RunFor(40.0);
    Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
    ASSERT_TRUE(RunUntil([] { return GameSocketRuntime::Client()->IsOpen(); }));
    Await(GameServer::SendChatAsync("three"));
    // The result is not checked here, because the comparison of the lines below fails with more
    // detail.
    WaitForPush([&] { return lines.size() >= 5; });

    EXPECT_EQ(lines, (std::vector{1, 2, 3, 4, 5}));
    std::vector<int> waits;
    for (std::size_t index = 1; index < attempts.size(); ++index)
        waits.push_back(RoundToInt(attempts[index] - attempts[index - 1]));
    EXPECT_EQ(waits, (std::vector{1, 2, 4, 8, 16, 30}));
}

TEST_F(ClientTest, ABadTokenClosesTheSocketFor4401)
{
    Boot();
    // Connects again with a token the server does not know. The server closes the socket with code
    // 4401, and the client has to give up push instead of trying on.
    GameSocketRuntime::Client()->Connect(GameServer::GameBaseUrl(), "forged");
    EXPECT_TRUE(WaitForPush([] { return !GameSocketRuntime::IsPushActive(); }));
    EXPECT_TRUE(Logged("code=4401"));
}

TEST_F(ClientTest, MailIsAnnouncedClaimedAndDeleted)
{
    int notices = 0;
    // Added before Boot, so that no notice can arrive unheard.
    GameSocketRuntime::Router().Mail.Add([&] { ++notices; });
    Boot();
    // This mail names no receiver and still reaches the player. The reward "gold=500" comes back
    // below as item 1 with the value 500.
    const std::string id =
        Service().SendMail({.title = "Gift", .rewards = {LocalServer::MailReward::Parse("gold=500")}});
    const std::string more = Service().SendMail({.title = "More", .rewards = {{6, 2}}, .to = GameServer::UserId()});
    EXPECT_TRUE(WaitForPush([&] { return notices == 2; }));
    EXPECT_EQ(GameServer::CountUnreceived(Await(GameServer::GetMailAsync())), 2);
    EXPECT_EQ(ToJsonText(Await(GameServer::ClaimMailAsync(id))), R"([{"item":1,"value":500}])");
    // Sent after the first two, so that a claim by id has another open mail to leave alone.
    Service().SendMail({.title = "Late", .rewards = {{2, 1}}, .to = GameServer::UserId()});
    EXPECT_EQ(Await(GameServer::ClaimAllMailDetailedAsync(std::vector{more})).claimed, std::vector{more});
    // Only the late mail is still unclaimed, so only its reward is paid; the earlier ones are not
    // paid again.
    EXPECT_EQ(ToJsonText(Await(GameServer::ClaimAllMailAsync())), R"([{"item":2,"value":1}])");
    Await(GameServer::DeleteMailAsync(id));
    // Three mails were sent and one deleted. The other two stay in the list although they are
    // claimed.
    EXPECT_EQ(Await(GameServer::GetMailAsync()).size(), 2u);
}

TEST_F(ClientTest, ATeamIsRunThroughTheClient)
{
    LogIn();
    EXPECT_EQ(Await(GameServer::SearchGuildsAsync("")).size(), 5u);
    EXPECT_EQ(Await(GameServer::SearchGuildsAsync("DEEP w")).at(0).data["minLevel"].AsInt(), 150);
    // This team takes members by application, so the answer is "applied" and the team stays in the
    // player's applied list until the request is cancelled.
    EXPECT_EQ(Await(GameServer::JoinGuildAsync("pearls")).result, "applied");
    EXPECT_EQ(Await(GameServer::GetMyGuildAsync()).applied, Json::Array({"pearls"}));
    Await(GameServer::CancelJoinAsync("pearls"));
    EXPECT_EQ(Await(GameServer::GetMyGuildAsync()).applied.Size(), 0);

    const std::string team = Await(GameServer::CreateGuildAsync({"Crew", "Hello", false, {}})).id;
    const OtherPlayer ann = Other("ann");
    const OtherPlayer bob = Other("bob");
    ann.Call("POST /guilds/" + team + "/join");
    bob.Call("POST /guilds/" + team + "/join");
    // Both calls to join became requests, which the player as founder accepts or rejects one by
    // one.
    EXPECT_EQ(Await(GameServer::GetMyGuildAsync()).requests.size(), 2u);
    Await(GameServer::AcceptRequestAsync(ann.Id()));
    Await(GameServer::RejectRequestAsync(bob.Id()));
    Await(GameServer::SetMemberRoleAsync(ann.Id(), "vice"));
    // The patch leaves the description unset, and the old one has to stay.
    EXPECT_EQ(Await(GameServer::PatchGuildAsync({std::nullopt, true, {}})).description, "Hello");
    EXPECT_TRUE(Await(GameServer::SendHeartAsync(ann.Id())).delivered);
    EXPECT_TRUE(Await(GameServer::GetGuildAsync(team)).members.at(1).heartSent);
    EXPECT_TRUE(Await(GameServer::GetPlayerDataAsync(ann.Id())).IsObject());
    ann.Call("POST /guild/hearts/" + GameServer::UserId());
    EXPECT_EQ(Await(GameServer::ClaimHeartsAsync("claim")).from.at(0).userId, ann.Id());
    // The same claim key gives the same answer again, so a repeated request neither loses nor
    // doubles the hearts. The claim without that key then finds none left.
    EXPECT_EQ(Await(GameServer::ClaimHeartsAsync("claim")).from.at(0).userId, ann.Id());
    EXPECT_EQ(Await(GameServer::ClaimHeartsAsync()).hearts, 0);
    Await(GameServer::KickMemberAsync(ann.Id()));

    // Joins event and role of each line into one string, so that order and content are compared at
    // once. Ann's joining, new role and removal each leave a line; Bob's rejected request leaves
    // none.
    std::string events;
    for (const GuildChatMessageDto& line : Await(GameServer::GetChatAsync(1)).messages)
        events += line.event + ":" + line.role + " ";
    EXPECT_EQ(events, "join:member role:vice kick: ");
    // Ann was removed and Bob never let in, so the player is the last member and leaving disbands
    // the team.
    EXPECT_TRUE(Await(GameServer::LeaveGuildAsync()).disbanded);
    // The end of the cooldown is in milliseconds and Now() in seconds, hence the factor.
    EXPECT_GT(Await(GameServer::GetMyGuildAsync()).cooldown.value().endsAt, Now() * MillisecondsPerSecond);
}

TEST_F(ClientTest, ADeletionCutShortByAKillIsResolvedEitherWay)
{
    LogIn();
    // In the first round the request never reaches the server, so the account must survive. In the
    // second the server deletes it, but the client is relaunched before it has dealt with the
    // result.
    for (const bool reachedServer : {false, true})
    {
        const std::string userId = GameServer::UserId();
        Service().SetFault(reachedServer ? Fault::None : Fault::Down);
        AccountDeletionRuntime::Service().DeleteAsync();
        // The deletion is not awaited; the relaunch only has to wait until the request has
        // succeeded or failed on the network.
        ASSERT_TRUE(Network::WaitUntilIdle(10.0));
        Relaunch();
        Service().SetFault(Fault::None);
        // The pending mark has to outlive the relaunch, since it is what tells the next launch to
        // settle the matter.
        ASSERT_TRUE(AccountDeletionRuntime::IsPending());

        bool wiped = false;
        // Set again in each round, because it writes to a flag local to that round.
        ServerHooks::Get().resetSavedState = [&](AccountWipe wipe) { wiped = wipe == AccountWipe::AdoptNewAccount; };
        ServerHooks::Get().resetRuntimeState = [] {};
        AccountDeletionRuntime::Hook();
        LogIn();
        AccountDeletionRuntime::RecoverAfterLogin();
        // A new id and a wipe belong together: both happen if the server had deleted the account,
        // and neither does otherwise.
        EXPECT_EQ(GameServer::UserId() != userId, reachedServer);
        EXPECT_EQ(wiped, reachedServer);
        EXPECT_FALSE(AccountDeletionRuntime::IsPending());
    }
}

TEST_F(ClientTest, FaultsReachTheClientAsItsErrors)
{
    // Keeps the Silence case short: with no answer, the client gives up after one second and
    // reports a network error.
    ServerConfig::Load()->timeoutSec = 1;
    LogIn();
    // InvalidToken has to stay last, because it ends the session, as the check after the loop
    // shows.
    const std::pair<Fault, ApiErrorCode> cases[] = {{Fault::Maintenance, ApiErrorCode::Maintenance},
                                                    {Fault::RateLimited, ApiErrorCode::RateLimited},
                                                    {Fault::Unavailable, ApiErrorCode::AccountUnavailable},
                                                    {Fault::Silence, ApiErrorCode::NetworkError},
                                                    {Fault::InvalidToken, ApiErrorCode::InvalidToken}};
    for (const auto& [fault, code] : cases)
    {
        Service().SetFault(fault);
        EXPECT_EQ(RefusalOf(GameServer::RefreshDataAsync()).Code(), code) << EnumName(fault);
    }
    EXPECT_FALSE(GameServer::IsLoggedIn());
}

TEST_F(ClientTest, MalformedRequestsGetAnErrorBody)
{
    LogIn();
    const std::string base = GameServer::GameBaseUrl();
    const HttpHeaders bearer{{"Authorization", "Bearer " + GameServer::SessionToken()}};
    // Each case gives method, address, body and expected status. They cover broken or deeply
    // nested JSON, wrong types, an unknown field, a body one byte over the limit, a number out of
    // range and a path that is not valid UTF-8. A team id with quotes in it is merely an unknown
    // team and gets 404.
    const std::tuple<const char*, std::string, std::string, int> cases[] = {
        {"POST", base + "/auth/login", "{", 400},
        {"POST", base + "/auth/login", R"({"guestId":7})", 400},
        {"POST", base + "/auth/login", std::string(5000, '['), 400},
        {"PUT", base + "/player/data", R"({"data":[]})", 400},
        {"PUT", base + "/player/data", R"({"data":{"admin":1}})", 400},
        {"PUT", base + "/player/data", std::string(LocalServer::HttpServer::MaxBodyBytes + 1, ' '), 413},
        {"POST", base + "/lb/stage", R"({"score":1e99})", 400},
        {"GET", base + "/guilds/%FF", "", 400},
        {"GET", base + "/guilds/'%20OR%201=1--", "", 404},
        {"GET", base + "x/guild", "", 404},
        {"NOT HTTP", base, "", 400},
        {"GET", Host().Url(), "", 404}};
    for (const auto& [method, url, body, status] : cases)
    {
        const HttpResponse response = Send(method, url, body, bearer);
        EXPECT_EQ(response.status, status) << method << " " << url;
        // Even a request with a malformed method must be answered with a JSON error that carries a
        // code.
        EXPECT_TRUE(Json::Parse(response.body)["error"]["code"].IsString());
    }
    // Without the bearer header the same server answers 401. The player's own session must still
    // be valid after all these refusals.
    EXPECT_EQ(Send("GET", base + "/guild").status, 401);
    EXPECT_TRUE(Await(GameServer::CheckSessionAsync()));
}

TEST_F(ClientTest, AServerStoppedWhileItHoldsBackALateAnswerStopsCleanly)
{
    // The answer on its way outlives the service: the server's context lets it go after the service is gone.
    auto server = std::make_unique<LocalServer::HttpServer>(
        LocalServer::ServiceOptions{.database = DataFolder() / "late.db", .gameId = "late"});
    // This server has its own database and game id, so the address is put together here instead of
    // taken from the client.
    const std::string base = server->Url() + "/v1/games/late";
    const Json login = Json::Parse(Send("POST", base + "/auth/login", R"({"guestId":"late-guest"})").body);
    // Set after the login, which needs its answer at once; only the request below is held back.
    server->Service().SetFault(Fault::LateAnswer);
    HttpRequest request{.method = "GET", .url = base + "/guild"};
    request.headers = {{"Authorization", "Bearer " + login["token"].AsString()}};
    // Kept as a task and not awaited, since the answer must still be on its way when the server
    // goes.
    const Task<HttpResponse> answer = Http::Send(request);
    // Without this wait the server could be gone before the request had reached it, and nothing
    // would be held back.
    ASSERT_TRUE(WaitForPush([&] { return server->Service().AnswersHeldBack() == 1; }));
    server.reset();
    // It matters only that the request ends, not whether it ends with an answer or an error.
    EXPECT_TRUE(WaitForPush([&] { return answer.IsDone(); }));
}

TEST_F(ClientTest, TheDataServerServesItsFolderAndNothingElse)
{
    Files::CreateFolders(DataFiles());
    Files::Write(DataFiles() / "list.csv", "id");
    // A link inside the served folder that points to the database outside it; following it would
    // give away a file from elsewhere.
    std::filesystem::create_symlink(DataFolder() / "server.db", DataFiles() / "link");
    const std::string base = ServerConfig::Load()->DataBaseUrl();
    const HttpResponse file = Send("GET", base + "list.csv");
    EXPECT_EQ(file.body, "id");
    // Sends the file's own Last-Modified back, so the server can answer 304, not modified.
    EXPECT_EQ(Send("GET", base + "list.csv", {}, {{"If-Modified-Since", file.Header("Last-Modified").value()}}).status,
              304);
    // Decoded, these are a step up to the parent folder, an absolute path, the link, a name with a
    // null byte, a file that does not exist and the folder itself. They get the same 404, so the
    // answer does not tell which of them exist.
    for (const char* name : {"..%2Fserver.db", "%2Fetc%2Fpasswd", "link", "list.csv%00", "missing", ""})
        EXPECT_EQ(Send("GET", base + name).status, 404) << name;
    EXPECT_EQ(Await(CdnTimeApi().GetServerTimeAsync({})).value().epochMs, StartTime().UnixMilliseconds());
}
} // namespace
} // namespace Pourwell::Server
