/*
 * Runs the ads manager against a scripted ad network and checks when ads may show, what the caller
 * is told and what is recorded. Each request leads to two results that the tests compare: the
 * answer to the caller, kept in a list, and an event for the attempt. The rules on levels,
 * cooldowns and quiet windows come from a policy that a test injects, and time moves only as the
 * test runs or shifts it.
 */
#include "app/economy/game_continue_handler.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "engine/canvas/ui_input.h"
#include "engine/scene/scenes.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/mediation_test_devices.h"
#include "platform/ads/policy/ads_policy.h"
#include "platform/ads/sdk_manager.h"
#include "platform/segments/install_time.h"
#include "support/programs/stand_ins_test.h"

namespace Pourwell::Platform
{
namespace
{
using testing::ElementsAre;

constexpr InterstitialKind Clear = InterstitialKind::Clear;
constexpr double WholeAdSeconds = 6.0;

struct AdsTest : StandInsTest
{
    AdsTest()
    {
        CaptureEvents();
        PlayerData::SetClearLevel(10);
    }

    void StartAds()
    {
        Await(SDKManager::Initialized());
        Step(3);
    }

    // The override does not outlive a launch, so a test that kills the game has to set it again.
    static void SetPolicy(std::string_view json)
    {
        AdsPolicyStore::SetDevOverride(NodeSource(AdsPolicyNode::FromJson(json), "dev:inject"));
    }

    // The answer is the same whether an ad was shown or not, as play has to go on either way. The
    // recorded attempts tell the two apart.
    void AskInterstitial()
    {
        AdsManager::ShowInterstitialThen(Clear, [this] { answers.push_back("done"); });
    }

    void AskReward()
    {
        // The callback and the manager share one attempt. Marking the grant on it is what makes
        // the recorded event say that the reward was given.
        const auto attempt = std::make_shared<AdAttempt>(3, "rewarded", "heart_refill", 9, "local");
        const auto grant = [this, attempt] {
            attempt->RewardGranted();
            answers.push_back("granted");
        };
        const auto fail = [this](RewardedAdFailureReason reason) { answers.push_back(EnumName(reason)); };
        AdsManager::ShowRewardThen(RewardAdKind::LivesRefill, grant, fail, attempt);
    }

    void WatchAdToItsEnd()
    {
        // The ad needs time to open. Without this wait the condition below would hold at once,
        // before there is an ad to watch.
        RunFor(1.0);
        RunUntil([] { return !Scenes::Find("TestAd"); });
    }

    void CloseAdEarly()
    {
        RunFor(1.0);
        UiInput::SendClick(*Scenes::Find("TestAd")->FindDescendant("CloseAd"));
        Step(3);
    }

    std::vector<Json> Attempts(std::string_view key)
    {
        std::vector<Json> values;
        for (const Json& event : captured["kt_ad"])
            values.push_back(event[key]);
        return values;
    }

    std::vector<std::string> answers;
};

TEST_F(AdsTest, BannersAndInterstitialsBeginAtLevelTenAndEndWithRemoval)
{
    StartAds();
    for (const auto& [level, removed] : {std::pair(9, false), std::pair(10, false), std::pair(10, true)})
    {
        PlayerData::SetClearLevel(level);
        PlayerData::SetAdsRemove(removed);
        AdsManager::ApplyBanner(true);
        const bool expected = level == 10 && !removed;
        EXPECT_EQ(Scenes::Find("TestBanner") && SDKManager::GetBannerHeightInPixels() > 0.0f, expected);
        EXPECT_EQ(AdsManager::CanShowInterstitial(Clear), expected);
        EXPECT_FALSE(AdsManager::CanShowInterstitial(InterstitialKind::Retry));
        EXPECT_TRUE(AdsManager::CanShowReward(RewardAdKind::StageClear));
    }
    AskInterstitial();
    EXPECT_THAT(answers, ElementsAre("done"));
    EXPECT_FALSE(SDKManager::IsTestDevice());
}

TEST_F(AdsTest, ACooldownHoldsForItsKindAcrossARestart)
{
    constexpr const char* Policy = R"({"interstitial_clear":{"cooldown":{"1":60}}})";
    SaveController::Save(true);
    SetPolicy(Policy);
    StartAds();
    AskInterstitial();
    RunUntil([&] { return !answers.empty(); });
    EXPECT_THAT(Attempts("result"), ElementsAre("impression"));
    EXPECT_THAT(Attempts("policy_source"), ElementsAre("dev:inject"));
    EXPECT_THAT(Recorded("attribution", "ad_revenue", "placement"), ElementsAre("Mediation_Interstitial"));

    KillAndLaunch();
    SetPolicy(Policy);
    // The cooldown of 60 seconds is read back after the kill: it still holds at 58 and ends after
    // 2 more. Another kind is free all the while.
    Advance(58);
    EXPECT_FALSE(AdsManager::CanShowInterstitial(Clear));
    EXPECT_TRUE(AdsManager::CanShowInterstitial(InterstitialKind::Fail));
    Advance(2);
    EXPECT_TRUE(AdsManager::CanShowInterstitial(Clear));
}

TEST_F(AdsTest, ACooldownLastsItsLengthWhicheverWayTheDeviceClockIsMoved)
{
    constexpr const char* Policy = R"({"interstitial_clear":{"cooldown":{"1":60}}})";
    const auto watchInterstitial = [&] {
        answers.clear();
        AskInterstitial();
        RunUntil([&] { return !answers.empty(); });
    };
    SetPolicy(Policy);
    StartAds();
    // Within one run the cooldown counts time played, not the device clock. An hour back must not
    // lengthen it, and an hour forward must not end it.
    for (const std::int64_t shift : {-3600, 3600})
    {
        watchInterstitial();
        Advance(shift);
        EXPECT_FALSE(AdsManager::CanShowInterstitial(Clear)) << shift;
        RunFor(61);
        EXPECT_TRUE(AdsManager::CanShowInterstitial(Clear)) << shift;
    }

    watchInterstitial();
    KillAndLaunch();
    SetPolicy(Policy);
    Advance(-3600);
    EXPECT_FALSE(AdsManager::CanShowInterstitial(Clear));
    RunFor(61);
    EXPECT_TRUE(AdsManager::CanShowInterstitial(Clear)) << "A stamp that lies ahead counts from when it was seen.";
}

TEST_F(AdsTest, QuietWindowsHoldInterstitialsBack)
{
    SetPolicy(R"({"interstitial_install_grace_hours":1,"interstitial_after_launch_sec":100,
        "interstitial_after_reward_sec":30,"no_reward_continue":false})");
    InstallTime::EnsureRecorded(0, Now() * 1000);
    StartAds();
    // The grace of one hour is 3600 seconds: 3000 is too early, 3000 + 600 is enough. The 100
    // seconds after launch are long over by then.
    Advance(3000);
    EXPECT_FALSE(AdsManager::CanShowInterstitial(Clear));
    Advance(600);
    EXPECT_TRUE(AdsManager::CanShowInterstitial(Clear));

    AskReward();
    CloseAdEarly();
    EXPECT_FALSE(AdsManager::CanShowInterstitial(Clear));
    // The 30 seconds after a rewarded ad hold even though it was closed early. Had the return from
    // the ad counted as a resume, the 100 second window would still be open here; a real leave and
    // return does open it again.
    Advance(30);
    EXPECT_TRUE(AdsManager::CanShowInterstitial(Clear)) << "The return from an ad is no resume.";
    LeaveAndReturn();
    EXPECT_FALSE(AdsManager::CanShowInterstitial(Clear));

    EXPECT_TRUE(AdsManager::CanShowReward(RewardAdKind::Continue));
    GameContinueHandler::MarkContinued();
    EXPECT_FALSE(AdsManager::CanShowReward(RewardAdKind::Continue));
}

TEST_F(AdsTest, ARewardIsGrantedOnceAndOnlyForAWholeAd)
{
    StartAds();
    AskReward();
    CloseAdEarly();
    AskReward();
    // Asked while the ad before it is still showing, so it is turned down at once. That is why the
    // error comes ahead of the grant.
    AskReward();
    RunFor(2 * WholeAdSeconds);

    EXPECT_THAT(answers, ElementsAre("Cancel", "Error", "granted"));
    EXPECT_THAT(Attempts("result"), ElementsAre("cancel", "error", "impression"));
    EXPECT_THAT(Attempts("rewarded"), ElementsAre(false, false, true));
    EXPECT_FALSE(ApplicationEventSystem::IsWatchingAd());
}

TEST_F(AdsTest, EveryFailureAnswersOnceAndTheNextAdStillShows)
{
    const auto askBoth = [this] {
        AskInterstitial();
        RunFor(WholeAdSeconds);
        AskReward();
        RunFor(WholeAdSeconds);
    };
    // Four rounds: before the ads have started, with failing loads, with failing shows, and with
    // all working. The interstitial answers done each time, while the rewarded ad answers Error,
    // NoFill, Error and granted. A failure in one round must not keep the next from loading.
    askBoth();
    Script::Next(Call::InterstitialLoad, Outcome::Fail);
    Script::Always(Call::RewardedLoad, Outcome::Fail);
    StartAds();
    askBoth();
    Script::Always(Call::RewardedLoad, Outcome::Succeed);
    Script::Next(Call::InterstitialShow, Outcome::Throw);
    Script::Next(Call::RewardedShow, Outcome::Fail);
    askBoth();
    askBoth();

    EXPECT_THAT(answers, ElementsAre("done", "Error", "done", "NoFill", "done", "Error", "done", "granted"));
    EXPECT_THAT(Attempts("result"),
                ElementsAre("error", "error", "not_ready", "not_ready", "error", "error", "impression", "impression"));
}

TEST_F(AdsTest, AnInterstitialThatNeverReportsItsClosingLetsPlayResume)
{
    StartAds();
    Script::Next(Call::InterstitialShow, Outcome::Hang);
    AskInterstitial();
    CloseAdEarly();
    // The manager gives up on the missing callback between 2.5 and 3.5 seconds after the close.
    // Leaving the game starts that wait anew, so 2.5 + 2.5 seconds pass here without an answer.
    RunFor(2.5);
    LeaveAndReturn();
    RunFor(2.5);
    EXPECT_TRUE(answers.empty());
    RunFor(1.0);

    EXPECT_THAT(answers, ElementsAre("done"));
    EXPECT_THAT(Attempts("result"), ElementsAre("error"));
    EXPECT_TRUE(TakeError("광고 종료 콜백 누락"));
}

TEST_F(AdsTest, ARewardedAdThatNeverReportsItsClosingPaysOnlyAnEarnedReward)
{
    StartAds();
    for (const bool watchedWhole : {true, false})
    {
        answers.clear();
        Script::Next(Call::RewardedShow, Outcome::Hang);
        AskReward();
        // The reward is earned by watching to the end, not by the closing report. When the wait
        // runs out, a whole ad still pays and one closed early answers with an error.
        watchedWhole ? WatchAdToItsEnd() : CloseAdEarly();
        RunFor(2.5);
        EXPECT_TRUE(answers.empty());
        RunFor(1.0);

        EXPECT_THAT(answers, ElementsAre(watchedWhole ? "granted" : "Error"));
        EXPECT_FALSE(ApplicationEventSystem::IsWatchingAd());
        EXPECT_TRUE(TakeError("광고 종료 콜백 누락"));
        RunFor(1.0);
    }
    EXPECT_THAT(Attempts("result"), ElementsAre("impression", "error"));
    EXPECT_THAT(Attempts("rewarded"), ElementsAre(true, false));

    answers.clear();
    AskReward();
    RunFor(WholeAdSeconds);
    EXPECT_THAT(answers, ElementsAre("granted")) << "The unit takes the next request.";
}

TEST_F(AdsTest, ACallbackThatThrowsLeavesTheUnitUsable)
{
    StartAds();
    // No attempt is passed here, so this ad leaves no event and the list below holds two entries,
    // not three.
    AdsManager::ShowRewardThen(RewardAdKind::LivesRefill, [] { throw Error("The popup broke."); }, {});
    RunFor(WholeAdSeconds);
    AskReward();
    RunFor(WholeAdSeconds);
    SDKManager::ShowAppOpenAd();
    RunFor(WholeAdSeconds);

    EXPECT_TRUE(TakeError("The popup broke."));
    EXPECT_THAT(answers, ElementsAre("granted"));
    EXPECT_THAT(Attempts("network"), ElementsAre("test_network", "appopen"));
}

TEST_F(AdsTest, TheTestDeviceListIsDownloadedOnceAndThenRefreshedBehind)
{
    // The first load times out and falls back on the built-in list. The second waits for the
    // download, which replaces that list: the heading and the row without an id are dropped, and
    // blanks are trimmed. The third answers from the saved list at once and refreshes behind it,
    // sending the date it was given; the empty answer then clears what was saved.
    std::vector<HttpResponse> responses{
        HttpResponse::Timeout(),
        HttpResponse::Answer(200, "name,id\nann, a1 \r\nb2\nempty,\n", {{"Last-Modified", "then"}}),
        HttpResponse::Answer(200, "name,id\n")};
    std::vector<std::string> dates;
    Http::SetTransport([&](HttpRequest request, std::stop_token) {
        dates.push_back(FindHeader(request.headers, "If-Modified-Since").value_or(""));
        return Task<HttpResponse>::Completed(responses.at(dates.size() - 1));
    });

    EXPECT_THAT(Await(MediationTestDevices::Load({"built-in"})), ElementsAre("built-in"));
    EXPECT_THAT(Await(MediationTestDevices::Load({"built-in"})), ElementsAre("a1", "b2"));
    EXPECT_THAT(Await(MediationTestDevices::Load({"built-in"})), ElementsAre("a1", "b2"));
    Step(3);
    EXPECT_TRUE(MediationTestDevices::Saved().empty());
    EXPECT_THAT(dates, ElementsAre("", "", "then"));
}
} // namespace
} // namespace Pourwell::Platform
