/*
 * Runs the game's start as a whole and in parts: the boot steps, the login with its retry popup,
 * returns to the title and local resets. BootTest works against the real local server, while the
 * other two fixtures script the server's answers. Scenes, login state, preferences and the log are
 * shared by the whole process, so the tests mostly watch those to see how far a start has come.
 * Several tests interrupt a start or a reset on purpose and check that nothing is lost, repeated
 * or paid twice.
 */
#include "app/boot/bootstrap.h"
#include "app/boot/game_entry.h"
#include "app/boot/initializer.h"
#include "app/boot/local_data_reset.h"
#include "app/boot/registration.h"
#include "app/economy/level_economy.h"
#include "app/player/setting_data.h"
#include "base/strings.h"
#include "engine/net/curl_transport.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "server/resources/server_resource_manager.h"
#include "server/server_hooks.h"
#include "server/session/session_expiry_runtime.h"
#include "support/programs/local_server_test.h"

namespace Pourwell
{
namespace
{
using Server::BootLoginStep;
using Server::GameServer;

/// The real start against the real server.
class BootTest : public LocalServerTest
{
protected:
    BootTest() { AllowErrors(); }
    // The log filter is global, so one set during a start would otherwise carry over into later
    // tests.
    ~BootTest() override { Log::SetFilter(LogLevel::Info); }

    bool Reaches(SceneName scene)
    {
        return RunUntil([scene] { return Scenes::Active().Name() == EnumName(scene); });
    }

    Task<> RunBootstrap()
    {
        RegisterAllScreens();
        // Progress arrives as a share of 1. Multiplying by twelve gives the step number, and the
        // rounding absorbs the float error.
        const auto record = [this](float share) { steps.push_back(RoundToInt(share * 12.0f)); };
        return std::make_shared<Bootstrap>(record, std::stop_token())->RunAsync();
    }

    std::vector<int> steps;
};

TEST_F(BootTest, ReportsTwelveStepsAndHoldsAtTheSecondWithoutANetwork)
{
    Device::SetNetworkReachability(Reachability::NotReachable);
    const Task<> boot = RunBootstrap();
    // Half a minute without a network must neither fail the start nor move it on. When the network
    // returns, the same run goes on with step 3 and repeats nothing.
    RunFor(30.0);
    EXPECT_EQ(steps, (std::vector{1, 2}));

    Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
    Await(boot);
    EXPECT_EQ(steps, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(GameServer::IsLoggedIn());
}

TEST_F(BootTest, ARestartWithAResetEntersTheFirstStageAsANewGuest)
{
    // With cleared levels the start leads to the lobby. After the reset below the level is 0, and
    // the start goes straight to the game scene instead.
    PlayerData::SetClearLevel(7);
    StartGame();
    ASSERT_TRUE(Reaches(SceneName::LobbyScene));
    EXPECT_TRUE(Logged("FIRST LOADING DONE")) << "Timing lines pass the filter.";
    EXPECT_FALSE(Logged("GameScene 왔다능"));
    const std::string firstUser = GameServer::UserId();

    Initializer::Instance()->RestartToTitle();
    ASSERT_TRUE(Reaches(SceneName::LoadingScene));
    ASSERT_TRUE(Reaches(SceneName::LobbyScene));
    // A plain return to the title keeps the account, in contrast to the reset that follows.
    EXPECT_EQ(GameServer::UserId(), firstUser);

    Initializer::Instance()->RestartWithLocalReset([] { LocalDataReset::Run(LocalResetScope::ForgetAccount); });
    ASSERT_TRUE(Reaches(SceneName::GameScene));
    EXPECT_EQ(PlayerData::ClearLevel(), 0);
    EXPECT_TRUE(GameServer::IsLoggedIn());
    EXPECT_NE(GameServer::UserId(), firstUser);
}

TEST_F(BootTest, AReturnToTheTitleDuringTheFirstStartEntersOnlyWhenThatStartIsDone)
{
    // The stage pack answers only after the five seconds that the start waits for it.
    const CompletionSource<HttpResponse> never;
    // Only the stage pack request hangs, while the others still reach the local server, so the
    // login succeeds and the start then waits.
    Http::SetTransport([never](HttpRequest request, std::stop_token cancel) {
        if (request.url.ends_with(Server::ServerResourceDefine::StagePath))
            return never.GetTask();
        return SendWithCurl(std::move(request), std::move(cancel));
    });
    PlayerData::SetClearLevel(7);
    StartGame();
    // Waiting for the login line makes sure that the return falls into the middle of the first
    // start.
    ASSERT_TRUE(RunUntil([this] { return Logged("GameServer login"); }));

    // An expired session's popup over the loading bar, and its OK.
    Initializer::Instance()->RestartToTitle();
    ASSERT_TRUE(Reaches(SceneName::LobbyScene));
    EXPECT_TRUE(Logged("BOOTSTRAP TOTAL")) << "The return repeats none of what the first start has yet to begin.";
}

TEST_F(BootTest, AClearsGoldIsPaidOnceWhenAReturnToTheTitleTakesItsResultAway)
{
    PlayerData::SetClearLevel(7);
    StartGame();
    ASSERT_TRUE(Reaches(SceneName::LobbyScene));
    const int gold = PlayerData::Gold();
    // A failed ASSERT leaves just this lambda and not the test. The loading scene is awaited
    // first, because the lobby is already active at the time of the call and would match at once.
    const auto returnToTheTitle = [this] {
        Initializer::Instance()->RestartToTitle();
        ASSERT_TRUE(Reaches(SceneName::LoadingScene));
        ASSERT_TRUE(Reaches(SceneName::LobbyScene));
    };

    // The clear's popup is gone, and the next clear is claimed before any new start.
    LevelEconomy::OnLevelFinished(8, true, 9, false, true);
    // The return itself pays the owed clear, since the popup that would have claimed it is gone.
    returnToTheTitle();
    EXPECT_EQ(PlayerData::Gold(), gold + LevelEconomy::GoldPerClear);
    LevelEconomy::OnLevelFinished(9, true, 10, false, true);
    LevelEconomy::GrantClearGold(false);
    EXPECT_EQ(PlayerData::Gold(), gold + 2 * LevelEconomy::GoldPerClear);

    // The popup's doubling ad answers after the return: 80 in all.
    LevelEconomy::OnLevelFinished(10, true, 11, false, true);
    returnToTheTitle();
    // The grant may only bring this clear up to the rewarded amount, not add that amount to what
    // the return has paid. The call after it must find nothing left to pay.
    LevelEconomy::GrantClearGold(true);
    LevelEconomy::PayOwedClearGold();
    EXPECT_EQ(PlayerData::Gold(), gold + 2 * LevelEconomy::GoldPerClear + LevelEconomy::GoldPerClearRewarded);
}

class BootLoginTest : public ScriptedServerTest
{
protected:
    static constexpr const char* Login = "POST /auth/login";

    BootLoginTest()
    {
        BootLoginHooks& hooks = BootLoginHooks::Get();
        hooks.openSessionBusy = [this] { popupOpen = true; };
        hooks.closeSessionBusy = [this] { popupOpen = false; };
        // Each wait gets a new completion source, since a source that has been completed can't
        // hold back the next retry.
        hooks.waitForRetry = [this](std::stop_token) { return retry.emplace().GetTask(); };
    }

    void TearDown() override
    {
        // Takes the expected refusal out of the logged errors before the base class does its own
        // teardown.
        TakeError("SESSION_ACTIVE");
        ScriptedServerTest::TearDown();
    }

    void TapRetry()
    {
        // The steps let the refusal arrive and the login reach its wait. Until then retry is empty
        // and must not be dereferenced.
        Step(5);
        ASSERT_TRUE(popupOpen);
        retry->TrySetResult();
    }

    bool popupOpen = false;
    std::optional<CompletionSource<>> retry;
};

TEST_F(BootLoginTest, AnotherDevicesSessionHoldsTheLoginAndIsNeverCounted)
{
    // Four refusals need four taps, and the fifth request logs in. The failure count stays at 1,
    // so a player who waits for the other device is not pushed on without the server.
    for (int attempt = 0; attempt < 4; ++attempt)
        Refuse(Login, 409, "SESSION_ACTIVE");
    const Task<BootLoginOutcome> login = BootLogin::EnsureLoggedInAsync({});
    for (int attempt = 0; attempt < 4; ++attempt)
        TapRetry();
    EXPECT_EQ(Await(login), (BootLoginOutcome{{BootLoginStep::WaitForUser}, 1}));
    EXPECT_TRUE(GameServer::IsLoggedIn());
    EXPECT_FALSE(popupOpen);
}

TEST_F(BootLoginTest, AnyOtherFailureOfARetryGoesOnWithoutTheServer)
{
    Refuse(Login, 409, "SESSION_ACTIVE");
    // The retry meets a timeout instead of a second refusal. That counts as failure 2 and ends the
    // login without another popup.
    Answer(Login, HttpResponse::Timeout());
    const Task<BootLoginOutcome> login = BootLogin::EnsureLoggedInAsync({});
    TapRetry();
    const BootLoginOutcome outcome = Await(login);
    EXPECT_EQ(outcome.decision.Step, BootLoginStep::Retry);
    EXPECT_EQ(outcome.failures, 2);
    EXPECT_FALSE(popupOpen);
    EXPECT_TRUE(Logged("서버 없이 진행한다(다음: Retry)"));
}

TEST_F(BootLoginTest, TheRestartAfterAnExpiredSessionLogsInAfreshWithoutTheRefusedToken)
{
    AllowErrors();
    Server::SessionExpiryRuntime::Hook();
    LogIn();
    Refuse("GET /player/data", 401, "INVALID_TOKEN");
    RefusalOf(GameServer::RefreshDataAsync());
    ASSERT_TRUE(Server::SessionExpiryRuntime::IsExpired());

    Await(BootLogin::EnsureLoggedInAsync({}));
    EXPECT_TRUE(GameServer::IsLoggedIn());
    // The first request is the login of the setup and the second the one after the expiry. Its
    // body must not carry the token that the server has just refused.
    ASSERT_EQ(Sent(Login).size(), 2u);
    EXPECT_FALSE(Contains(Sent(Login).back().body, "secret-token"));
}

TEST_F(BootLoginTest, ASlowStagePackIsWaitedForFiveSeconds)
{
    AllowErrors();
    const CompletionSource<HttpResponse> never;
    // No request is ever answered, so the stage fetch can end only by its own limit. At 4.9
    // seconds it is still waiting, and at 5.1 it has given up.
    Http::SetTransport([never](HttpRequest, std::stop_token) { return never.GetTask(); });
    std::make_shared<Bootstrap>(nullptr, std::stop_token())->RunAsync();
    RunFor(4.9);
    EXPECT_FALSE(Logged("Remote stage fetch"));
    RunFor(0.2);
    EXPECT_TRUE(Logged("Remote stage fetch (timedOut=True)"));
}

class LocalDataResetTest : public ScriptedServerTest
{
protected:
    LocalDataResetTest()
    {
        // The values set here differ from a new player's, so a wiped field can be told from a kept
        // one.
        LogIn();
        PlayerData::SetServerUserId("u1");
        PlayerData::SetClearLevel(12);
        PlayerData::SetGold(9000);
        SettingData::SetBGM(false);
        Preferences::SetInt("Pourwell.Level", 13);
        Preferences::SetInt("CAMPAIGN_ATTR_FIRST_DONE", 1);
        Preferences::SetString("Other", "x");
    }
};

TEST_F(LocalDataResetTest, EachScopeKeepsWhatItShould)
{
    // The scopes run from mild to thorough on the same data. KeepAccount drops the game's own
    // level key but not the unrelated one, AdoptNewAccount drops that too but keeps the user ID,
    // and ForgetAccount removes the ID as well. The first-campaign mark outlasts all three.
    LocalDataReset::Run(LocalResetScope::KeepAccount);
    EXPECT_EQ(PlayerData::ServerUserId(), "u1");
    EXPECT_FALSE(Preferences::HasKey("Pourwell.Level"));
    EXPECT_TRUE(Preferences::HasKey("Other"));

    Preferences::SetString(GameServer::PrefUserId, "u1");
    LocalDataReset::Run(LocalResetScope::AdoptNewAccount);
    EXPECT_EQ(Preferences::GetString(GameServer::PrefUserId), "u1");
    EXPECT_FALSE(Preferences::HasKey("Other"));

    // A clear whose gold is still owed, as when the reset is reached over its result.
    LevelEconomy::OnLevelFinished(13, true, 14, false, true);
    LocalDataReset::Run(LocalResetScope::ForgetAccount);
    Restart();
    // The debt belonged to the forgotten player. If it had survived the reset, the gold would be
    // above the 400 of a fresh start.
    LevelEconomy::PayOwedClearGold();
    EXPECT_FALSE(Preferences::HasKey(GameServer::PrefUserId));
    EXPECT_FALSE(Preferences::HasKey("ATTR_CAMPAIGN"));
    EXPECT_EQ(Preferences::GetInt("CAMPAIGN_ATTR_FIRST_DONE"), 1);
    EXPECT_EQ((std::array{PlayerData::ClearLevel(), PlayerData::Gold()}), (std::array{0, 400}));
    EXPECT_TRUE(SettingData::BGM());
}

TEST_F(LocalDataResetTest, AFailedSaveChangesNothing)
{
    const std::string before = PlayerJson();
    // The reset throws when its save fails. Player data, settings, login and preferences must then
    // all be as before, so that no player is left half reset.
    FailSaves();
    EXPECT_THROW(LocalDataReset::Run(LocalResetScope::ForgetAccount), IoError);
    FailSaves(false);
    EXPECT_EQ(PlayerJson(), before);
    EXPECT_FALSE(SettingData::BGM());
    EXPECT_TRUE(GameServer::IsLoggedIn());
    EXPECT_TRUE(Preferences::HasKey("Other"));
}
} // namespace
} // namespace Pourwell
