/*
 * Follows the free cash feature from its service up to the rewards app's server calls. The service
 * tests build a throwaway service over the fixture's configuration and probes, so what carries
 * over between calls has to come from the player's saved data; restarts, failed saves and a moved
 * clock put that to the test. The runtime tests raise the link client's events and report grants
 * as the platform package would, across kills and relaunches. The last tests drive the mission
 * reports, first against scripted answers and then against a local server.
 */
#include "account/profile/profile_runtime.h"
#include "app/game_events.h"
#include "engine/system/preferences.h"
#include "freecash/free_cash_runtime.h"
#include "freecash/reward_app/reward_app_auth_manager.h"
#include "platform/sdk/sdk.h"
#include "platform/startup/platform_startup.h"
#include "support/programs/local_server_test.h"
#include "support/programs/stand_ins_test.h"

#include <gmock/gmock.h>

namespace Pourwell::FreeCash
{
namespace
{
using Mode = FreeCashBannerMode;
using Reason = FreeCashMissionPopupReason;
using RewardApp::RewardAppAuthManager;
using Status = FreeCashLinkStatus;

constexpr const char* SaveFailure = "[FreeCash] Durable save failed: ";

/// A linked non-payer in the United States, at level 32.
class FreeCashServiceTest : public ServicesTest
{
protected:
    FreeCashServiceTest() { config.AttendanceEnabled = true; }

    /// The service keeps nothing of its own, so each call may have a new one.
    FreeCashService Service()
    {
        // The probes read the fixture's fields when they are called, so a test can change the
        // status, country or tier and the next question sees it. Both status probes get the same
        // answer here.
        const auto current = [this] { return status; };
        return {config,
                {current, current, [] { return 32; }, [this] { return country; }, [this] { return tier == 0; },
                 [this] { return adRoas; }, [this] { return tier; }}};
    }

    FreeCashConfig config;
    Status status = Status::Linked;
    // Untidy on purpose of the checks below: attendance is still paid with it, so the service has
    // to trim the code and ignore its case before looking it up.
    std::string country = " us";
    bool adRoas = false;
    int tier = 0;
    // Gold is checked as a difference from this, so the tests do not depend on what a new player
    // starts with.
    const int startGold = PlayerData::Gold();
};

TEST_F(FreeCashServiceTest, TheLinkRewardIsPaidOnceAcrossAKill)
{
    status = Status::Eligible;
    // Being eligible is not enough; the reward waits for the status to become Linked.
    EXPECT_FALSE(Service().ClaimLinkReward());
    status = Status::Linked;
    EXPECT_EQ(Service().ClaimLinkReward(), config.LinkReward);
    // The claim has to be in the saved data by now, or the restarted game would pay a second time.
    Restart();
    EXPECT_FALSE(Service().ClaimLinkReward());
    EXPECT_EQ(PlayerData::Gold(), startGold + 2000);
    EXPECT_TRUE(PlayerData::IsProfileItemGranted(FreeCashConfig::FreeCashAvatarId));
    EXPECT_FALSE(Service().IsInterstitialSuppressed());

    // Any tier but 0 makes the fixture's player a payer, who gets 1000 gold for linking where the
    // non-payer above got 2000.
    tier = 1;
    EXPECT_TRUE(Service().ResetForDev());
    EXPECT_EQ(Service().ClaimLinkReward()->Gold, 1000);
}

TEST_F(FreeCashServiceTest, AnAdRoasPlayerGetsADayWithoutInterstitials)
{
    adRoas = true;
    Service().ClaimLinkReward();
    // Checks both sides of the limit: the last second of the day is still covered, and the moment
    // the full day has passed is not.
    Advance(SecondsPerDay - 1);
    EXPECT_TRUE(FreeCashRuntime::IsInterstitialSuppressed());
    Advance(1);
    EXPECT_FALSE(FreeCashRuntime::IsInterstitialSuppressed());
}

TEST_F(FreeCashServiceTest, TheCalendarPaysOneDayEachDayAndThenCloses)
{
    // Attendance pays nothing, reported as day 0, until the link reward has been claimed.
    EXPECT_EQ(Service().TryAttendAndClaim(), 0);
    Service().ClaimLinkReward();
    for (int day = 1; day <= 7; ++day)
    {
        // Every other day is missed.
        SetNow(DateTime(2026, 4, 2 * day, 7, 59, 59));
        // The clock stands one second before the daily reset at 08:00. A missed day does not cost
        // progress: the fourth visit, on 8 April, still pays day 4.
        EXPECT_EQ(Service().ResolveRoute(), FreeCashEntryRoute::AttendancePopup);
        EXPECT_EQ(Service().TryAttendAndClaim(), day);
        Restart();
        // Asking again on the same day after a restart pays nothing, so the claimed day was saved.
        EXPECT_EQ(Service().TryAttendAndClaim(), 0);
        EXPECT_EQ(Service().SecondsUntilAttendanceReset(), 1);
        Advance(1);
        EXPECT_EQ(Service().SecondsUntilAttendanceReset(), SecondsPerDay);
        // The reset opens the next day at once, except after the seventh, when the calendar is
        // finished.
        EXPECT_EQ(Service().CanAttendToday(), day < 7);
    }
    // 2000 for the link, six days at 20 and 200 on the seventh make 2320 over the starting gold.
    EXPECT_EQ(PlayerData::Gold(), startGold + 2000 + 6 * 20 + 200);
    EXPECT_GT(PlayerData::HeartUnlimitedTime(), Now());
}

TEST_F(FreeCashServiceTest, AnUnpaidDayComesFirstAndOnlyInAListedCountry)
{
    // The masks hold one bit a day, lowest first. 7 is binary 111, days 1 to 3 attended; 5 is
    // binary 101, days 1 and 3 paid. Day 2 is still owed.
    PlayerData::SetFeature<FreeCash::FreeCashSaveData>({.linkRewardClaimed = true,
                                                        .attendanceCompletedMask = 7,
                                                        .attendanceClaimedMask = 5,
                                                        .creditedEarnGrantKeys = {}});
    country = "";
    // With no country even the day already owed is held back.
    EXPECT_EQ(Service().TryAttendAndClaim(), 0);
    country = "US";
    // The owed day 2 is paid first and does not use up today's visit, so the second call goes on
    // to day 4.
    EXPECT_EQ(Service().TryAttendAndClaim(), 2);
    EXPECT_EQ(Service().TryAttendAndClaim(), 4);
}

TEST_F(FreeCashServiceTest, EarnGrantsAreCreditedOnceAndPaidTogether)
{
    for (const char* id : {"a", "b", "c"})
        EXPECT_EQ(Service().AccrueEarnGrant(id), EarnGrantAccrual::Accrued);
    // Three grants at the default 1000 each are paid in a single claim.
    EXPECT_EQ(Service().TryClaimEarnRewards(), 3000);
    Restart();
    // The id is remembered after its gold has been paid out and through a restart, so a repeated
    // report cannot earn twice.
    EXPECT_EQ(Service().AccrueEarnGrant("b"), EarnGrantAccrual::AlreadyCredited);
    EXPECT_EQ(Service().TryClaimEarnRewards(), 0);
    EXPECT_EQ(PlayerData::Gold(), startGold + 3000);
}

TEST_F(FreeCashServiceTest, ASumThatOverflowsStaysPending)
{
    // Two grants of this size exceed the largest int by one: 1073741824 twice is 2147483648,
    // against a limit of 2147483647.
    config.EarnMissionGold = MaxInt / 2 + 1;
    Service().AccrueEarnGrant("a");
    Service().AccrueEarnGrant("b");
    const std::string before = PlayerJson();
    // The amount shown is capped at the limit, while the claim refuses to pay a capped sum and
    // leaves the grants pending.
    EXPECT_EQ(Service().PendingEarnGold(), MaxInt);
    EXPECT_EQ(Service().TryClaimEarnRewards(), 0);
    EXPECT_EQ(PlayerJson(), before);
    EXPECT_TRUE(TakeError("overflow"));
}

TEST_F(FreeCashServiceTest, AFailedSaveChangesNothing)
{
    // Runs the same claim twice. While saves fail it must report failure, log the error and leave
    // the player data as it was; once they work it must succeed, which shows that the first try
    // had not marked anything as taken.
    const auto expectRefused = [&](const std::function<bool()>& claim) {
        const std::string before = PlayerJson();
        FailSaves();
        EXPECT_FALSE(claim());
        EXPECT_EQ(PlayerJson(), before);
        EXPECT_TRUE(TakeError(SaveFailure));
        FailSaves(false);
        EXPECT_TRUE(claim());
    };
    Profile::ProfileRuntime::Initialize();
    // Accrued while saves still work, so that there is something to claim.
    Service().AccrueEarnGrant("a");
    expectRefused([&] { return Service().TryClaimEarnRewards() > 0; });
    // Has to come before the attendance claim, which pays nothing until the link reward is taken.
    expectRefused([&] { return Service().ClaimLinkReward().has_value(); });
    expectRefused([&] { return Service().TryAttendAndClaim() > 0; });
}

TEST_F(FreeCashServiceTest, TheLinkPopupComesEveryFiveLevels)
{
    status = Status::Eligible;
    EXPECT_FALSE(Service().ShouldAutoOpenPopup(29));
    EXPECT_TRUE(Service().ShouldAutoOpenUnlockPopup());
    EXPECT_TRUE(Service().ShouldAutoOpenPopup(32));
    Service().MarkAutoPopupShown(32);
    // Marking a lower level must not wind the record back, or the popup would be due again at 34.
    Service().MarkAutoPopupShown(3);
    EXPECT_FALSE(Service().ShouldAutoOpenUnlockPopup());
    EXPECT_FALSE(Service().ShouldAutoOpenPopup(34));
    // The steps of five are fixed and not counted from the last showing: 32 and 34 lie in the same
    // step and 35 begins the next, where counting from 32 would have waited until 37.
    EXPECT_TRUE(Service().ShouldAutoOpenPopup(35));
}

TEST_F(FreeCashServiceTest, AnAccountThatTookItsLinkRewardElsewhereIsNotPromisedItAgain)
{
    // Restored from the cloud on a new device, whose rewards app has not been linked yet.
    status = Status::Eligible;
    // Collects the places that promise the link reward as yes or no, so that one matcher can ask
    // the same of them before and after the claim is in the save.
    const auto offers = [&] {
        const FreeCashService service = Service();
        return std::vector{
            service.ShouldAutoOpenUnlockPopup(),
            service.ShouldAutoOpenPopup(35),
            service.ShouldShowGoldTag(),
            service.ResolveBanner(FreeCashBannerPlacement::Settings) != Mode::Hidden,
            service.ResolveFailChance(FreeCashFailMoment::ShopClosed, true, true) != Mode::Hidden,
            service.ResolveHeartChance() != Mode::Hidden,
            service.ResolveFailIcon() != Mode::Hidden,
            service.ResolveClearIcon() != Mode::Hidden,
        };
    };
    EXPECT_THAT(offers(), testing::Each(true)) << "the link reward is still to be taken";

    // The status stays Eligible; the saved claim alone turns the offers off.
    PlayerData::SetFeature<FreeCash::FreeCashSaveData>({.linkRewardClaimed = true});
    EXPECT_THAT(offers(), testing::Each(false));
    EXPECT_EQ(Service().ResolveRoute(), FreeCashEntryRoute::LinkPopup) << "the icon still leads to the link";
}

TEST_F(FreeCashServiceTest, TheDailyPushesComeBackWithTheNextDay)
{
    Service().ClaimLinkReward();
    const auto failChance = [&] { return Service().ResolveFailChance(FreeCashFailMoment::FailShown, true, true); };
    // The clock moves a full day on between the two rounds, so the second finds the counts of the
    // first expired.
    for (int day = 0; day < 2; ++day, Advance(SecondsPerDay))
    {
        for (int shown = 0; shown < 4; ++shown)
        {
            EXPECT_EQ(failChance(), Mode::Earn);
            Service().MarkFailChanceShown();
        }
        // Four showings use up the day's allowance.
        EXPECT_EQ(failChance(), Mode::Hidden);
        EXPECT_EQ(Service().ResolveMissionAutoPopup(), Reason::Daily);
        Service().MarkMissionPopupShown();
        EXPECT_EQ(Service().ResolveMissionAutoPopup(), Reason::None);
    }
}

TEST_F(FreeCashServiceTest, ABigSpenderIsLeftAlone)
{
    tier = 3;
    EXPECT_EQ(Service().ResolveBanner(FreeCashBannerPlacement::Settings), Mode::Hidden);
    EXPECT_EQ(Service().ResolveFailIcon(), Mode::Hidden);
    EXPECT_FALSE(Service().ShouldAutoOpenPopup(32));
    // The quiet tier silences banners and popups, but the icon stays with its red dot and gold
    // tag, so the player can still find the way in.
    EXPECT_TRUE(Service().ShouldShowIcon() && Service().ShouldShowRedDot() && Service().ShouldShowGoldTag());

    Service().ClaimLinkReward();
    EXPECT_EQ(Service().ResolveMissionAutoPopup(), Reason::None);
    Service().AccrueEarnGrant("a");
    // Gold already earned is worth a popup even to this player; only the daily reminder is held
    // back.
    EXPECT_EQ(Service().ResolveMissionAutoPopup(), Reason::Pending);
    // A quiet tier of 0 switches the rule off and does not mean that tier 0 and up are quiet, as
    // the offer to a tier 3 player shows.
    config.QuietTier = 0;
    EXPECT_EQ(Service().ResolveClearIcon(), Mode::Earn);
}

class FreeCashRuntimeTest : public StandInsTest
{
protected:
    // Stands for one launch of the game, and is called again after a kill. Events are captured
    // before anything starts, so those sent during the start are caught as well.
    void Start()
    {
        CaptureEvents();
        Platform::AdsBootstrap::OnAppStart();
        FreeCashRuntime::Start();
        RunFor(1.0);
    }

    // Raising this client's events plays the part of the platform package.
    static IFreeCashLinkClient& Client() { return Platform::Sdk<IFreeCashLinkClient>::Get(); }
    static int Pending() { return FreeCashRuntime::Service().PendingEarnGrants(); }
};

TEST_F(FreeCashRuntimeTest, TheShippedAssetHoldsTheBuiltInValuesAndTakesARemoteValue)
{
    EXPECT_EQ(FreeCashRuntime::Service().Config(), FreeCashConfig());
    FreeCashRuntime::SetRemoteConfigJson(R"({"missionGold": 5})");
    EXPECT_EQ(FreeCashRuntime::Service().Config().EarnMissionGold, 5);
    // Broken JSON does not keep the previous remote value: the configuration returns to the
    // asset's, and the 5 set above is gone.
    FreeCashRuntime::SetRemoteConfigJson("[");
    EXPECT_EQ(FreeCashRuntime::Service().Config(), FreeCashConfig());
}

TEST_F(FreeCashRuntimeTest, TheLastStatusShowsUntilThePackageHasStarted)
{
    Desktop::SetRewardsAppStatus("Linked");
    Start();
    // The package reporting that it is not initialized must not overwrite the remembered Linked,
    // which is read after the relaunch.
    Client().StatusChanged.Raise(Status::NotInitialized);
    KillAndLaunch();
    Script::Next(Call::RewardsAppStart, Outcome::Throw);
    Start();
    EXPECT_TRUE(Logged("[FreeCash] SDK initialize failed — skipping: "));
    EXPECT_EQ(FreeCashRuntime::Manager().Status(), Status::NotInitialized);
    // Status tells what the package says now, DisplayStatus what to show until it has spoken.
    EXPECT_EQ(FreeCashRuntime::Manager().DisplayStatus(), Status::Linked);

    // A stored number that matches no status is treated as if nothing were known.
    Preferences::SetInt(FreeCashManager::LastStatusPrefsKey, 9);
    EXPECT_EQ(FreeCashManager(Client(), {}).DisplayStatus(), Status::NotInitialized);
}

TEST_F(FreeCashRuntimeTest, AScreenPausesTheGameUnlessAPopupHasDoneSo)
{
    Start();
    // Collects over both rounds. The second, with a popup open, must add nothing, which is why the
    // same text is expected each time.
    std::string heard;
    GameEvents::OnGamePause.Add([&] { heard += "pause "; });
    GameEvents::OnGameResume.Add([&] { heard += "resume "; });
    for (const bool popupOpen : {false, true})
    {
        FreeCashRuntime::SetGameUiProbe([popupOpen] { return popupOpen; });
        Client().ScreenPresented.Raise(FreeCashLinkScreen::Offer);
        EXPECT_TRUE(FreeCashRuntime::IsSdkScreenPresented());
        Client().ScreenDismissed.Raise(FreeCashLinkScreen::Offer, FreeCashLinkScreenResult::Cancelled);
        EXPECT_EQ(heard, "pause resume ");
    }
}

TEST_F(FreeCashRuntimeTest, AGrantWhoseSaveFailsIsKeptForARetry)
{
    Start();
    FailSaves();
    Desktop::ReportEarnGrant("a");
    EXPECT_TRUE(TakeError(SaveFailure));
    EXPECT_FALSE(Logged("already credited"));
    // A grant that could not be saved must not be announced by an event either.
    EXPECT_TRUE(captured.empty());
    FailSaves(false);
    // The extra second puts the retry safely behind the wait.
    RunFor(FreeCashRuntime::GrantRetrySeconds + 1.0);
    EXPECT_EQ(Pending(), 1);

    FailSaves();
    Desktop::ReportEarnGrant("b");
    EXPECT_TRUE(TakeError(SaveFailure));
    FailSaves(false);
    // The kill comes before the retry is due, so the grant has to outlast the process and be
    // credited on the next launch.
    KillAndLaunch();
    Start();
    EXPECT_EQ(Pending(), 2);

    // Two repeats and an empty id: none of them may raise the count.
    for (const char* id : {"a", "b", ""})
        Desktop::ReportEarnGrant(id);
    EXPECT_EQ(Pending(), 2);
    EXPECT_TRUE(Logged("[FreeCash] Earn grant already credited id=b"));
}

class RewardAppTest : public StandInsTest
{
protected:
    static constexpr const char* Check = "POST /external/v2/check";
    static constexpr const char* Postback = "POST /external/v2/postback";

    RewardAppTest() { Platform::AdsBootstrap::OnAppStart(); }

    bool Report(int level)
    {
        return Await(RewardAppAuthManager::PostbackAsync(RewardApp::RewardAppMissionType::STAGE, level));
    }
};

TEST_F(RewardAppTest, ReportsFromTheTargetOnUntilTheMissionEnds)
{
    PlayerData::SetClearLevel(30);
    // The server names level 50 as the target, above the 30 already cleared.
    Answer(Check, R"({"value": 50})");
    EXPECT_TRUE(Await(RewardAppAuthManager::InitializeAsync()));
    // Below the target nothing is sent; at 50 the report goes out and ends the mission, so 51 is
    // refused without a second request.
    EXPECT_FALSE(Report(49));
    EXPECT_TRUE(Report(50));
    EXPECT_FALSE(Report(51));
    ASSERT_EQ(Sent(Postback).size(), 1u);
    // Compared as text, so the order of the fields counts as well as their values.
    EXPECT_EQ(Sent(Postback)[0].body, R"({"guid":")" + Desktop::AdvertisingId() + R"(","gameId":")" +
                                          Application::Identifier() + R"(","type":"STAGE","value":50})");
}

TEST_F(RewardAppTest, ARefusalAndABrokenAnswerAreLogged)
{
    // The answers are used up in order: the first call gets the server error, the second a body
    // that is not JSON. A failed first call must not keep the second from asking again.
    Answer(Check, HttpResponse::Answer(500, "down"));
    Answer(Check, "<html>");
    EXPECT_FALSE(Await(RewardAppAuthManager::InitializeAsync()));
    EXPECT_TRUE(TakeError("| body=down"));
    EXPECT_FALSE(Await(RewardAppAuthManager::InitializeAsync()));
    EXPECT_TRUE(TakeError("[RewardAppApi] /external/v2/check invalid response: "));
}

using RewardAppOnLocalServerTest = LocalServerTest;

TEST_F(RewardAppOnLocalServerTest, TheServerNamesOneTargetAfterAnother)
{
    Desktop::InstallPlatformStandIns(false);
    Platform::AdsBootstrap::OnAppStart();
    PlayerData::SetClearLevel(30);
    EXPECT_TRUE(Await(RewardAppAuthManager::InitializeAsync()));
    EXPECT_EQ(RewardAppAuthManager::Value(), 50);
    // The report is far above the first target of 50. Afterwards the player is no longer
    // registered, so no further target is left open.
    EXPECT_TRUE(Await(RewardAppAuthManager::PostbackAsync(RewardApp::RewardAppMissionType::STAGE, 150)));
    EXPECT_FALSE(RewardAppAuthManager::IsRegistered());
}
} // namespace
} // namespace Pourwell::FreeCash
