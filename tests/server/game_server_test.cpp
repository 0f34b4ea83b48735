/*
 * Runs the game's server client against scripted HTTP answers and checks both what it sends and
 * what it makes of a reply. Answers queued for a route are used up in order, so a test queues them
 * first, calls the client, and then looks at the requests, the typed error, the log or the saved
 * preferences. Much of it concerns the session: which token is offered, which late answers still
 * count, and which local records wait for a login or go with the account.
 */
#include "engine/system/preferences.h"
#include "server/server_config.h"
#include "server/server_example.h"
#include "server/server_hooks.h"
#include "support/services/scripted_server_test.h"

namespace Pourwell::Server
{
namespace
{
constexpr const char* Login = "POST /auth/login";

using GameServerTest = ScriptedServerTest;

TEST_F(GameServerTest, FailuresBecomeTypedErrors)
{
    // Each row pairs an answer with the error it must become; text is the whole of ToString,
    // "[code/status] message". The rate limit gives 30 in its header and 10 in its body and
    // reports 30. The conflict ignores the same header, and the negative wait of the 502 counts as
    // 0.
    const struct
    {
        HttpResponse response;
        const char* text;
        int retryAfter;
        bool notSent = false;
    } cases[] = {
        {HttpResponse::ConnectionFailure("down"), "[NETWORK_ERROR/0] down", 0},
        {HttpResponse::NotSent("refused"), "[NETWORK_ERROR/0] refused", 0, true},
        {HttpResponse::Answer(204), "[BAD_RESPONSE/204] 빈 응답", 0},
        {HttpResponse::Answer(502, "<html>", {{"Retry-After", "-4"}}), "[UNKNOWN/502] <html>", 0},
        {HttpResponse::Answer(429, R"({"error":{"code":"RATE_LIMITED","retryAfterSec":10}})", {{"Retry-After", "30"}}),
         "[RATE_LIMITED/429] ", 30},
        {HttpResponse::Answer(409, R"({"error":{"code":"ACCOUNT_CONFLICT","message":"m"}})", {{"Retry-After", "30"}}),
         "[ACCOUNT_CONFLICT/409] m", 0},
    };
    LogIn();
    for (const auto& [response, text, retryAfter, notSent] : cases)
    {
        Answer("GET /mail", response);
        const ApiException error = RefusalOf(GameServer::GetMailAsync());
        EXPECT_EQ(error.ToString(), text);
        EXPECT_EQ(error.RetryAfterSec(), retryAfter);
        EXPECT_EQ(error.WasNotSent(), notSent) << text;
    }
    // Valid JSON of the wrong shape, whether at the top, in the list or inside an item, has to be
    // refused as a bad response.
    for (const char* body : {"{}", "[null]", R"([{"rewards":[null]}])"})
    {
        Answer("GET /mail", body);
        EXPECT_EQ(RefusalOf(GameServer::GetMailAsync()).RawCode(), "BAD_RESPONSE") << body;
    }
    EXPECT_TRUE(GameServer::IsLoggedIn());
}

TEST_F(GameServerTest, RequestsLeaveOutWhatIsAbsentAndEscapeIds)
{
    LogIn();
    EXPECT_EQ(Json::Parse(Sent(Login)[0].body).Size(), 3);
    EXPECT_FALSE(FindHeader(Sent(Login)[0].headers, "Authorization"));

    Await(GameServer::PatchGuildAsync({.description = std::nullopt, .isPublic = false, .data = {}}));
    // The absent description and the empty data are left out, while false is a real value and has
    // to be sent.
    EXPECT_EQ(Sent("PATCH /guild")[0].body, R"({"public":false})");

    Await(GameServer::JoinGuildAsync("a/b c?"));
    // The slash is escaped too, or the id would split into two path segments, and a bare question
    // mark would begin a query.
    const HttpRequest join = Sent("POST /guilds/a%2Fb%20c%3F/join").at(0);
    EXPECT_EQ(join.headers, (HttpHeaders{{"Authorization", "Bearer secret-token"}}));
    EXPECT_EQ(join.body, "");
}

TEST_F(GameServerTest, TheSavedTokenIsNotOfferedForANewSocialAccount)
{
    LogIn();
    ServerHooks::Get().socialId = [] { return "player-7"; };
    Await(GameServer::LoginAsync());
    Await(GameServer::LoginAsync());
    Await(GameServer::LoginAsync(true));
    std::vector<bool> offered;
    for (const HttpRequest& login : Sent(Login))
        offered.push_back(Json::Parse(login.body).Has("token"));
    // At the first login no token is saved; at the second the saved one belongs to the guest; at
    // the third it belongs to this social account; at the last the argument true holds it back.
    EXPECT_EQ(offered, (std::vector{false, false, true, false}));
    EXPECT_TRUE(GameServer::IsSocialLinked());
}

TEST_F(GameServerTest, NoCredentialReachesTheLog)
{
    ServerConfig::Load()->verboseLog = true;
    ServerHooks::Get().socialId = [] { return "secret-social"; };
    // The space before the colon and, below, the string cut off before its closing quote are forms
    // that the masking has to recognise. The planted values share one word, so one search covers
    // them.
    Answer(Login, HttpResponse::Answer(409, R"({"error":{"code":"ACCOUNT_CONFLICT","ticket" : "secret-ticket"}})"));
    EXPECT_THROW(LogIn(), AccountConflictException);
    Await(GameServer::ResolveConflictAsync("secret-ticket", ResolveTarget::Guest));
    Answer(Login, R"({"userId":"u1","token":"secret-cut-sho)");
    RefusalOf(GameServer::LoginAsync());

    // Shows that the log was on; otherwise the two checks below would pass on an empty log.
    EXPECT_TRUE(Logged("[Server] → POST /auth/login"));
    EXPECT_FALSE(Logged("secret"));
    EXPECT_FALSE(Logged(GameServer::GuestId()));
}

TEST_F(GameServerTest, ALoginIsTracedAsInformationThatPassesTheGamesFilter)
{
    // As the game runs: all but errors are dropped.
    Log::SetFilter(LogLevel::Error);
    LogIn();
    ServerHooks::Get().socialId = [] { return "player-7"; };
    Await(GameServer::LoginAsync());

    // The second line reports no saved token (없음, none) although the first login stored one,
    // because that one is not offered for a new social account. Other lines may stand between
    // these, and their order is not checked.
    EXPECT_THAT(LogLines(LogLevel::Info),
                testing::IsSupersetOf({"[Server][진단] login req socialId=(null) savedToken=없음 prevSocialId=(없음)",
                                       "[Server][진단] login req socialId=*** savedToken=없음 prevSocialId=(없음)",
                                       "[Server][진단] login res userId=u1"}));
    EXPECT_THAT(LogLines(LogLevel::Error), testing::IsEmpty());
}

TEST_F(GameServerTest, ALoginAnswerWithoutTokenOrUserIsNotApplied)
{
    Answer(Login, R"({"userId":"u1"})");
    EXPECT_FALSE(Await(GameServer::Initialized()));
    EXPECT_TRUE(TakeError("[Server] 로그인 실패: [BAD_RESPONSE/200]"));
    EXPECT_TRUE(GameServer::LastLoginError());
    Answer(Login, R"({"token":"t"})");
    EXPECT_EQ(RefusalOf(GameServer::LoginAsync()).RawCode(), "BAD_RESPONSE");
    // The second answer did carry a token, so both fields have to be checked before anything is
    // saved.
    EXPECT_FALSE(Preferences::HasKey(GameServer::PrefToken));
}

TEST_F(GameServerTest, OnlyAnswersToTheCurrentSessionCount)
{
    LogIn();
    int expiries = 0;
    GameServer::OnSessionExpired().Add([&] { ++expiries; });
    // Both requests leave under the first login and are answered after the second. The late 401
    // still reaches its caller but must not end the new session, and the late data is dropped.
    const auto lateRefusal = Hold("GET /guild");
    const auto lateData = Hold("GET /player/data");
    const auto refused = GameServer::GetMyGuildAsync();
    const Task<> refresh = GameServer::RefreshDataAsync();
    Await(GameServer::LoginAsync());
    lateRefusal.TrySetResult(HttpResponse::Answer(401, R"({"error":{"code":"UNAUTHORIZED"}})"));
    lateData.TrySetResult(HttpResponse::Answer(200, R"({"data":{"clearlevel":9}})"));
    EXPECT_TRUE(RefusalOf(refused).IsAuthError());
    Await(refresh);
    EXPECT_EQ(expiries, 0);
    EXPECT_FALSE(GameServer::HasDataField(PlayerField::clearlevel));

    Refuse("GET /auth/check", 401, "INVALID_TOKEN");
    EXPECT_FALSE(Await(GameServer::CheckSessionAsync()));
    EXPECT_EQ(expiries, 1);
    EXPECT_FALSE(GameServer::IsLoggedIn());
    EXPECT_EQ(Preferences::GetString(GameServer::PrefToken), "secret-token");
}

TEST_F(GameServerTest, FieldsAreConverted)
{
    Answer(Login, R"({"token":"t","userId":"u","data":{"clearlevel":2.5,"firsttrywins":" 42 ","longestwinstreak":true,
                      "save_meta":"abc","save_progress":{},"save_economy":3000000000,"save_profile":"TRUE"}})");
    LogIn();
    EXPECT_EQ(GameServer::GetInt(PlayerField::clearlevel), 2);
    EXPECT_EQ(GameServer::GetInt(PlayerField::firsttrywins), 42);
    EXPECT_EQ(GameServer::GetInt(PlayerField::longestwinstreak), 1);
    // For an object the fallback applies, while text that is no number throws. 3000000000 lies
    // above the 32-bit limit of 2147483647, so it overflows as an int but can still be read as
    // text.
    EXPECT_EQ(GameServer::GetInt(PlayerField::save_progress, -1), -1);
    EXPECT_THROW(GameServer::GetInt(PlayerField::save_meta), FormatError);
    EXPECT_THROW(GameServer::GetInt(PlayerField::save_economy), OverflowError);
    EXPECT_TRUE(GameServer::GetBool(PlayerField::save_profile));
    EXPECT_EQ(GameServer::GetString(PlayerField::save_economy), "3000000000");
    EXPECT_EQ(GameServer::GetString(PlayerField::save_events, "none"), "none");
}

TEST_F(GameServerTest, ThePurchaseQueueKeepsTheNewestAndDropsOnlyWhatIsMalformed)
{
    PurchaseRequest purchase;
    // 51 ids, each logged twice, leave 50: a repeat is ignored and the oldest, 0, gives way.
    for (int number = 0; number <= 50; ++number)
    {
        purchase.transactionId = std::to_string(number);
        GameServer::LogPurchase(purchase);
        GameServer::LogPurchase(purchase);
    }
    ASSERT_EQ(GameServer::LoadPurchaseQueue().size(), 50u);

    // The three answers meet purchases 1, 2 and 3: the malformed one is dropped, the next is
    // recorded, and the 401 stops the run with 3 still at the front.
    Refuse("POST /purchases", 400, "VALIDATION_ERROR");
    Answer("POST /purchases", "{}");
    Refuse("POST /purchases", 401, "INVALID_TOKEN");
    LogIn();
    RunFor(1.0);
    EXPECT_TRUE(TakeError("결제 기록 거절"));
    EXPECT_EQ(GameServer::LoadPurchaseQueue().front().transactionId, "3");
    EXPECT_TRUE(GameServer::IsLoggedIn());
    EXPECT_EQ(Sent("GET /segments").size(), 1u);
}

TEST_F(GameServerTest, AFirstAdIsReportedOnceForEachAccount)
{
    LogIn();
    // The second round comes after the first report was answered, so a lasting marker has to stop
    // it, not just a request under way.
    for (int round = 0; round < 2; ++round)
    {
        GameServer::LogAdRevenue(AdFormat::AppOpen, 0.25, "KR", "");
        GameServer::LogAdRevenue(AdFormat::AppOpen, 0.0, "KR", "");
        RunFor(0.5);
    }
    ASSERT_EQ(Sent("POST /ads/first").size(), 1u);
    EXPECT_EQ(Sent("POST /ads/first")[0].body, R"({"format":"appopen","revenue":0.25,"country":"KR"})");

    const std::string guestId = GameServer::GuestId();
    GameServer::ForgetAccount();
    EXPECT_FALSE(Preferences::HasKey("cv.firstAdSent.u1.appopen"));
    EXPECT_EQ(GameServer::DescribePendingProps(), "");
    EXPECT_NE(GameServer::GetOrCreateGuestId(), guestId);
}

TEST_F(GameServerTest, PropertiesChangedUnderWayStayPending)
{
    LogIn();
    RunFor(0.5);
    // None of these may show up as pending. An upper-case letter, a leading digit or 33 letters
    // rule out a key, and 101 characters rule out the value below.
    for (const std::string& key : {std::string("Upper"), std::string("1st"), std::string(33, 'a'), std::string()})
        GameServer::SetProp(key, 1);
    GameServer::SetProp("long", std::string(101, 'x'));
    GameServer::AddProp("sum", 2.0);
    GameServer::SetProp("same", 1);
    GameServer::SetProp("changed", 1);
    GameServer::SetPropOnce("first", "a");
    GameServer::SetPropOnce("first", "b");
    EXPECT_EQ(GameServer::DescribePendingProps(), "+sum=2, same=1, changed=1, once:first=a");

    Answer("POST /props", "{}");
    // The second request times out so that changes made during the flush cannot be sent as well
    // and vanish from the list.
    Answer("POST /props", HttpResponse::Timeout());
    const Task<> flush = GameServer::FlushPropsAsync();
    GameServer::AddProp("sum", 0.5);
    GameServer::SetProp("same", 1);
    GameServer::SetProp("changed", 2);
    Await(flush);
    // Sending took 2 off the sum and left the 0.5 added meanwhile. The property same was set to
    // the value already sent and is done; changed has a newer value and stays.
    EXPECT_EQ(GameServer::DescribePendingProps(), "+sum=0.5, changed=2");
}

TEST_F(GameServerTest, TheExampleResolvesAConflictForTheSocialAccount)
{
    Answer(Login, HttpResponse::Answer(409, R"({"error":{"code":"ACCOUNT_CONFLICT","ticket":"t",
                                                "social":{"name":"Ann","scores":{"stage":7}}}})"));
    SceneObject::Create("Example").Add<ServerExample>();
    RunFor(0.5);
    EXPECT_TRUE(Logged("Ann (stage 7점, 저장된 데이터 없음)"));
    // Only the first login is scripted to conflict, so this second one, which names the social
    // account, succeeds.
    EXPECT_EQ(Json::Parse(Sent(Login).at(1).body)["resolve"].AsString(), "social");
    EXPECT_TRUE(GameServer::IsLoggedIn());
}
} // namespace
} // namespace Pourwell::Server
