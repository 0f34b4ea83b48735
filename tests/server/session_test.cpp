/*
 * Checks the rules around a server session: when a login is retried, how the server clock is
 * measured, when play is frozen, what an expired session opens and how an account deletion ends.
 * Scripted replies and simulated time drive the runtimes, and the result shows in the time scale,
 * the gate, the clock offset or the requests sent. These parts share state: a new offset shifts
 * Now and can pull the heart timer back, and a lost network or a long absence freezes the game
 * until the clock is measured again.
 */
#include "engine/canvas/ui_input.h"
#include "engine/scene/templates.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "localization/localize_provider.h"
#include "server/deletion/account_deletion_runtime.h"
#include "server/server_hooks.h"
#include "server/session/game_server_session.h"
#include "server/session/online_play_runtime.h"
#include "server/session/session_expiry_runtime.h"
#include "server/socket/game_socket_runtime.h"
#include "support/services/scripted_server_test.h"

namespace Pourwell::Server
{
namespace
{
constexpr const char* Login = "POST /auth/login";
constexpr const char* Check = "GET /auth/check";
constexpr const char* DateProbe = "HEAD /data/Kettleby/Version.json";

class SessionTest : public ScriptedServerTest
{
protected:
    SessionTest()
    {
        Templates::Register(OnlinePlayRuntime::BlockerResourcePath, [](SceneObject&) {});
    }

    // Queues one answer with the current wall-clock time, so a test has to call it again before a
    // further measurement.
    void AnswerTime() { Answer(Check, Json::Object({{"epochMs", WallClock::UnixMilliseconds()}}).Dump()); }

    void Boot()
    {
        SessionExpiryRuntime::Hook();
        LogIn();
        AnswerTime();
        Await(GameServerSession::Instance().InitializeAsync());
    }

    static void LeaveFor(int seconds)
    {
        Application::SetFocused(false);
        Advance(seconds);
        Application::SetFocused(true);
    }
};

TEST(BootLoginPolicy, CodesComeBeforeTheAttemptLimit)
{
    using enum BootLoginStep;
    // Rows are code, failures so far, the server's wait and the decision. A wait of 2 seconds is
    // raised to 5 while 12 is kept, and AccountUnavailable gives up at the third failure.
    // SessionActive waits for the user even after five failures, and RateLimited gives up after
    // none, so the code is looked at before the count.
    const std::tuple<ApiErrorCode, int, int, BootLoginDecision> cases[] = {
        {ApiErrorCode::SaveUnavailable, 1, 2, {Retry, 5.0f}}, {ApiErrorCode::AccountUnavailable, 2, 12, {Retry, 12.0f}},
        {ApiErrorCode::AccountUnavailable, 3, 12, {GiveUp}},  {ApiErrorCode::SessionActive, 5, 0, {WaitForUser}},
        {ApiErrorCode::RateLimited, 0, 60, {GiveUp}},         {ApiErrorCode::Maintenance, 1, 0, {GiveUp}},
        {ApiErrorCode::NetworkError, 2, 0, {Retry, 2.0f}}};
    for (const auto& [code, failures, retryAfter, decision] : cases)
        EXPECT_EQ(BootLoginPolicy::Decide(code, failures, retryAfter), decision) << EnumName(code);
}

TEST_F(SessionTest, TheDataServersDateStandsInAndFutureHeartsArePulledBack)
{
    LogIn();
    PlayerData::SetLastHeartUsedTime(Now() + 3600);
    Refuse(Check, 500, "INTERNAL_ERROR");
    // A 404 serves as well, since it is the Date header that counts. Lying 500 seconds back, it
    // gives the offset -500, and the heart time set an hour ahead becomes now.
    Answer(DateProbe, HttpResponse::Answer(404, "", {{"Date", StartTime().AddSeconds(-500).ToHttp()}}));
    Await(GameServerSession::Instance().InitializeAsync());
    EXPECT_EQ(PlayerData::ServerTimeOffset(), -500);
    EXPECT_EQ(PlayerData::LastHeartUsedTime(), Now());
}

TEST_F(SessionTest, TheDeveloperShiftSurvivesARestart)
{
    DevTimeShift::Add(50);
    // SetNow has to allow for the 50 seconds already added, or the result would be 7250 seconds
    // after the start.
    DevTimeShift::SetNow(StartTime().Unix() + 7200);
    Restart();
    EXPECT_EQ(Now(), StartTime().Unix() + 7200);
}

TEST_F(SessionTest, FailedValidationsBackOff)
{
    std::vector<double> times;
    OnlinePlayRuntime::WaitUntilReadyAsync([&](std::stop_token) {
        times.push_back(Time::RealNow());
        return Task<bool>::Completed(false);
    });
    // Seven calls enclose six waits, which double from 2 and stop at 30. They add up to 90
    // seconds, inside the limit of 100. The assertion also keeps the indexing below in range.
    ASSERT_TRUE(RunUntil([&] { return times.size() == 7; }, 100.0));
    const double waits[] = {2, 4, 8, 16, 30, 30};
    for (std::size_t index = 0; index < std::size(waits); ++index)
        EXPECT_NEAR(times[index + 1] - times[index], waits[index], 0.1);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(SessionTest, OnlyALongPauseFreezesTheGameForANewMeasurement)
{
    Boot();
    LeaveFor(59);
    EXPECT_FALSE(OnlinePlayRuntime::Gate().IsBlocked());
    // An absence of 60 seconds already counts as long; at 59 the gate stays open.
    LeaveFor(60);
    EXPECT_EQ(Time::Scale(), 0.0f);
    AnswerTime();
    RunFor(1.0);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(SessionTest, ALaterConnectionsGreetingMeasuresTheClockAgain)
{
    const auto greet = [](std::int64_t aheadOfDevice) {
        GameSocketRuntime::Router().ServerTime.Raise((ServerTime::DeviceUnix() + aheadOfDevice) * 1000);
    };
    // Before start-up has measured the clock, a greeting changes nothing.
    greet(600);
    EXPECT_EQ(PlayerData::ServerTimeOffset(), 0);
    Boot();
    PlayerData::SetLastHeartUsedTime(Now() + 1800);
    // The server came back an hour later by its own clock.
    greet(3600);
    EXPECT_EQ(PlayerData::ServerTimeOffset(), 3600);
    // Now moved on by 3600, so a time that was 1800 ahead lies 1800 behind and is left alone.
    EXPECT_EQ(PlayerData::LastHeartUsedTime(), Now() - 1800);
    // And then a day earlier: refill timers past its now are pulled back.
    greet(-86400);
    EXPECT_EQ(PlayerData::ServerTimeOffset(), -86400);
    EXPECT_EQ(PlayerData::LastHeartUsedTime(), Now());
}

TEST_F(SessionTest, AnExpiryLiftsTheFreezeAndOpensOnePopup)
{
    int popups = 0;
    ServerHooks::Get().openSessionExpiredPopup = [&] { return ++popups > 0; };
    Boot();
    Device::SetNetworkReachability(Reachability::NotReachable);
    RunFor(1.0);
    ASSERT_FALSE(UiInput::IsEnabled());
    GameServer::OnSessionExpired().Raise();
    GameServer::OnSessionExpired().Raise();
    RunFor(1.0);
    // The network is still away here, yet input has to work, or the player could not answer the
    // popup.
    EXPECT_TRUE(UiInput::IsEnabled());
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(popups, 1);
}

TEST_F(SessionTest, APauseThatEndsWhileTheNetworkIsLostEndsWithIt)
{
    Boot();
    // A popup pauses play; the network goes; the game resumes under the freeze, as a stage does a second after an item
    // pack was bought.
    Time::SetScale(0.0f);
    Device::SetNetworkReachability(Reachability::NotReachable);
    RunFor(1.0);
    ASSERT_TRUE(OnlinePlayRuntime::Gate().IsBlocked());
    Time::SetScale(1.0f);
    RunFor(1.0);
    EXPECT_EQ(Time::Scale(), 0.0f);

    Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
    AnswerTime();
    RunFor(1.0);
    ASSERT_FALSE(OnlinePlayRuntime::Gate().IsBlocked());
    // On release the scale must be the 1 that the game set under the freeze, not the 0 found when
    // the freeze began.
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(SessionTest, BackgroundLoginsGiveUpAndAReturnTriesAgainAfterMaintenance)
{
    GameServer::Setup();
    GameServerSession& session = GameServerSession::Instance();
    Answer(DateProbe, HttpResponse::Answer(200, "", {{"Date", StartTime().ToHttp()}}));
    Await(session.InitializeAsync());
    int reconnects = 0;
    GameServerSession::Reconnected().Add([&] { ++reconnects; });

    Answer(Login, HttpResponse::Timeout());
    Answer(Login, HttpResponse::Timeout());
    // The count starts with one failure, so the two timeouts make three and the retries end.
    session.RetryLoginInBackground(GameServerSession::JudgeLoginFailure(nullptr, 1), 1);
    RunFor(10.0);
    EXPECT_EQ(Sent(Login).size(), 2u);
    EXPECT_TRUE(Logged("백그라운드 재로그인 실패(3회)"));

    const ApiException maintenance("MAINTENANCE", "", 503, 0, (Now() + 20) * MillisecondsPerSecond);
    // Called for what it remembers: maintenance ends 20 seconds from now. The return after 10
    // seconds therefore sends no login, and the one after 20 does.
    GameServerSession::JudgeLoginFailure(&maintenance, 1);
    LeaveFor(10);
    EXPECT_EQ(Sent(Login).size(), 2u);
    LeaveFor(10);
    RunFor(1.0);
    EXPECT_TRUE(GameServer::IsLoggedIn());
    EXPECT_EQ(reconnects, 1);
}

TEST_F(SessionTest, ADeletionWithoutTheServerSaysSoInThePlayersLanguage)
{
    Device::Facts().languageCode = "ja";
    LocalizeInitializer::Initialized();
    const AccountDeletionOutcome outcome = Await(AccountDeletionRuntime::Service().DeleteAsync());
    EXPECT_EQ(outcome.Result, AccountDeletionResult::Blocked);
    EXPECT_EQ(outcome.Reason, "サーバーメンテナンス中です。後ほどお試しください。");
}

TEST_F(SessionTest, OnlyADefiniteRefusalClearsTheDeletionMarker)
{
    using enum AccountDeletionResult;
    AccountDeletionService& service = AccountDeletionRuntime::Service();
    EXPECT_EQ(Await(service.DeleteAsync()).Result, Blocked);
    LogIn();
    // The server may have deleted the account even if its answer is lost or unclear, so the marker
    // stays set for those. The 429 is a clear refusal and removes the marker that the timeout
    // before it left. The 401 comes last, as the session is lost with it.
    const std::tuple<HttpResponse, AccountDeletionResult, bool> cases[] = {
        {HttpResponse::Timeout(), Unconfirmed, true},
        {HttpResponse::Answer(429), Failed, false},
        {HttpResponse::Answer(503), Unconfirmed, true},
        {HttpResponse::Answer(200, R"({"deleted":false})"), Unconfirmed, true},
        {HttpResponse::Answer(401, R"({"error":{"code":"INVALID_TOKEN"}})"), SessionLost, true}};
    for (const auto& [response, result, pending] : cases)
    {
        Answer("DELETE /player", response);
        const auto deletion = service.DeleteAsync();
        // A second call during a deletion answers Busy at once, so its result is read without
        // waiting.
        EXPECT_EQ(service.DeleteAsync().Result().Result, Busy);
        EXPECT_EQ(Await(deletion).Result, result) << response.status;
        EXPECT_EQ(AccountDeletionRuntime::IsPending(), pending) << response.status;
    }
}

TEST_F(SessionTest, AnotherUsersLoginDuringPlayRestartsOnce)
{
    int restarts = 0;
    // This hook only counts and resets nothing, so the second login comes without a real restart
    // in between and still must not ask for another.
    ServerHooks::Get().restartWithLocalReset = [&](const std::function<void()>&) { ++restarts; };
    AccountDeletionRuntime::Hook();
    AccountDeletionRuntime::NotifyLoadingFinished();
    AccountDeletionRuntime::Marker().Set("old");
    PurchaseRequest purchase;
    purchase.transactionId = "of the old account";
    GameServer::LogPurchase(purchase);
    LogIn();
    Await(GameServer::LoginAsync());
    RunFor(0.5);
    EXPECT_EQ(restarts, 1);
    // The queued purchase belongs to the earlier account, so the new login must not send it as its
    // own.
    EXPECT_TRUE(Sent("POST /purchases").empty());
}
} // namespace
} // namespace Pourwell::Server
