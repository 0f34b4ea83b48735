#include "analytics/attribution_analytics_bridge.h"
#include "analytics/game_event_tracker.h"
#include "analytics/stage_attempt_tracker.h"
#include "app/economy/gold_wallet.h"
#include "platform/ads/sdk_manager.h"
#include "support/programs/stand_ins_test.h"

namespace Pourwell::Analytics
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct TrackersTest : StandInsTest
{
    TrackersTest() { CaptureEvents(); }

    double now = 10.0;
    // The clock reads the fixture's field on each call, so assigning to now moves the tracker's
    // time.
    StageAttemptTracker tracker{nullptr, [this] { return now; }};
};

TEST_F(TrackersTest, AnAttemptCountsOnlyTheTimeThatWasPlayed)
{
    // The attempt starts at 8, before the clock's 10. It plays 8 to 11 and 41 to 45, which makes
    // the first failure's 7 seconds, and the continue adds 100 to 102 for a duration of 9. The
    // pause and the wait on the failure offer are not counted.
    tracker.Begin(7, 60, "none", 8.0);
    tracker.RecordDragStarted(8.0);
    now = 11.0;
    tracker.SetPaused(true);
    now = 41.0;
    // The drag ends during the pause, so it counts only from 8 to 11, which is 3000 ms.
    tracker.RecordDragEnded();
    tracker.SetPaused(false);
    tracker.RecordItemUse(AnalyticsItemId::Magnet);
    now = 45.0;
    tracker.MarkFailure(62.5f);
    EXPECT_THROW(tracker.Begin(7, 60), InvalidOperationError);
    // A price contradicts an offer that was not made. The refused call must not use up this
    // failure's single report, which the next line still gets.
    EXPECT_THROW(tracker.ReportFailureOffer(900, ContinuePriceAvailability::NotOffered, false), ArgumentError);
    EXPECT_TRUE(tracker.ReportFailureOffer(900, ContinuePriceAvailability::Available, false));
    EXPECT_FALSE(tracker.ReportFailureOffer(900, ContinuePriceAvailability::Available, false));
    now = 100.0;
    tracker.ResumeAfterContinue();
    now = 102.0;
    // A clear has to be marked before it can be ended. The refusal leaves the attempt open, so it
    // can still fail and end below.
    EXPECT_THROW(tracker.EndClear(false, 0.0), InvalidOperationError);
    tracker.MarkFailure(80.0f);
    tracker.ReportFailureOffer(0, ContinuePriceAvailability::NotOffered, true);
    EXPECT_TRUE(tracker.EndFailure(StageEndResult::ExitFail, 0.0));
    // An attempt ends once, and a later end answers false without sending a second event.
    EXPECT_FALSE(tracker.EndClear(false, 0.0));

    ASSERT_THAT(captured["kt_stage_fail"], SizeIs(2));
    EXPECT_EQ(captured["kt_stage_fail"][0]["elapsed_sec"], 7.0);
    EXPECT_EQ(captured["kt_stage_fail"][1]["fail_index"], 1);
    ASSERT_THAT(captured["kt_stage_end"], SizeIs(1));
    const Json& end = captured["kt_stage_end"][0];
    EXPECT_EQ(end["duration_sec"], 9.0);
    EXPECT_EQ(end["drag_ms"], 3000.0);
    EXPECT_EQ(end["fill_rate"], 80.0);
    EXPECT_EQ(end["continue_taken"], 1);
    EXPECT_EQ(end["item_use_count_magnet"], 1);
}

TEST_F(TrackersTest, RetriesAreCountedAcrossAKillUntilAClearOrAnotherLevel)
{
    // Plays one whole attempt and answers the retry count that its start event carried.
    const auto play = [this](int level, bool clears) {
        StageAttemptTracker attempt;
        attempt.Begin(level, 60);
        if (clears)
            attempt.MarkClear();
        clears ? attempt.EndClear(false, 1.0) : attempt.EndMidgame(StageEndResult::RetryMidgame, 5.0f, 1.0);
        return captured["kt_stage_start"].back()["retry_count"].AsInt();
    };
    EXPECT_EQ(play(7, false), 0);
    // This attempt is never ended. It still counts as a retry, so the one after the kill starts
    // with 2.
    tracker.Begin(7, 60);
    KillAndLaunch();
    CaptureEvents();
    EXPECT_EQ(play(7, true), 2);
    EXPECT_EQ(play(7, false), 0);
    // Level 8 wipes the count of level 7. Without it the last call would answer 1, as the attempt
    // before it was not cleared.
    EXPECT_EQ(play(8, false), 0);
    EXPECT_EQ(play(7, false), 0);
}

TEST_F(TrackersTest, MilestonesThinOut)
{
    // The samples fit steps of 10 up to 200, of 50 up to 1000 and of 100 beyond, with level 1
    // added.
    for (const int level : {1, 50, 60, 200, 250, 1000, 1100})
        EXPECT_TRUE(GameEventTracker::IsAttributionClearMilestone(level)) << level;
    for (const int level : {0, 55, 210, 260, 1150})
        EXPECT_FALSE(GameEventTracker::IsAttributionClearMilestone(level)) << level;

    Platform::AttributionInitializer::Start("");
    for (int watched = 0; watched < 60; ++watched)
        GameEventTracker::InterstitialWatched();
    for (const int count : {1, 2, 10, 11, 50, 60})
    {
        const bool isMilestone = count == 1 || count == 10 || count == 50;
        EXPECT_THAT(Recorded("attribution", "kt_is_watch_" + ToString(count)), SizeIs(isMilestone ? 1 : 0)) << count;
    }
}

TEST_F(TrackersTest, EventsReachTheServicesThatHaveStarted)
{
    // No service has started yet, and the call still answers true. The event reaches the captured
    // outlet but not attribution, which later shows only season 3.
    EXPECT_TRUE(GameEventTracker::Arena("te_arena_join", {{"season_index", 2}}));
    Platform::AttributionInitializer::Start("");
    Platform::SessionAnalyticsInitializer::Start();
    Await(Platform::SDKManager::Initialized());

    EXPECT_TRUE(GameEventTracker::Arena("te_arena_join", {{"season_index", 3}}));
    // An event name is accepted only by its own event's method, and a blank property name is
    // refused as well.
    EXPECT_FALSE(GameEventTracker::OtterRace("te_arena_join"));
    EXPECT_FALSE(GameEventTracker::Arena("te_arena_join", {{" ", 1}}));
    EXPECT_TRUE(GameEventTracker::StreakCompetition("te_streak_competition_reveal"));
    GoldWallet::Earn(40);
    AnalyticsEvents::GoldSpent(3, GoldSink::HeartRefill, 200, 0);

    EXPECT_THAT(Recorded("attribution", "te_arena_join", "season_index"), ElementsAre(3));
    EXPECT_THAT(captured["te_arena_join"], SizeIs(2));
    EXPECT_THAT(Recorded("session", "te_streak_competition_reveal"), SizeIs(1));
    EXPECT_THAT(captured["te_streak_competition_reveal"], IsEmpty());
    // Earned gold is positive and spent gold negative, both sent as text.
    EXPECT_THAT(Recorded("mediation", "virtual_resource_transaction", "value"), ElementsAre("40", "-200"));
}

TEST_F(TrackersTest, BannerRevenueIsKeptUntilItHasBeenSent)
{
    // Negative and NaN amounts are ignored, so 0.75 is waiting when the process is killed.
    for (const double revenue : {0.25, 0.5, -1.0, std::nan("")})
        AttributionAnalyticsBridge::AddBannerAdRevenue(revenue);
    KillAndLaunch();
    Platform::AttributionInitializer::Start("");
    AttributionAnalyticsBridge::AddBannerAdRevenue(0.125);
    // The failed call must not lose the amount, and the later leaves must not send it twice. The
    // 0.125 added after the relaunch stays a record of its own and is not folded into the 0.75.
    Script::Next(Call::Attribution, Outcome::Throw);
    LeaveAndReturn();
    LeaveAndReturn();
    LeaveAndReturn();

    EXPECT_THAT(Recorded("attribution", "ad_revenue", "revenue"), ElementsAre(0.75, 0.125));
}
} // namespace
} // namespace Pourwell::Analytics
