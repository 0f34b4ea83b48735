/*
 * Exercises the climb's rules without any screens: the cycle calendar, the ladder of chests and
 * checkpoints, and the service that records wins, falls and claims. The fixture joins a service on
 * the shipped config with an event recorder and developer actions that set up a level directly.
 * Progress lives in the player's saved data, so tests can restart, make saves fail or edit the
 * record, then see what the next call returns. Taking the recorded events also empties them, so
 * each check covers what happened since the last one.
 */
#include "app/save/save_controller.h"
#include "events/achievements/achievement_runtime.h"
#include "events/coral_garden/coral_garden_exit_rules.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "support/services/feature_test.h"

namespace Pourwell::CoralGarden
{
namespace
{
using Reason = CoralGardenFailureReason;
using State = CoralGardenState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Both cycle starts are at 08:00 because the schedule's zone, Etc/GMT+8, is eight hours behind UTC
// despite its sign. Midnight there is 08:00 UTC.
const std::int64_t Monday = DateTime(2026, 12, 21, 8).Unix();
const std::int64_t Friday = DateTime(2026, 12, 25, 8).Unix();

struct CoralGardenTest : FeatureTest
{
    CoralGardenTest()
    {
        // Level 55 is the lowest that unlocks the feature. The members below are constructed
        // before this body runs, so the service exists before the player is unlocked and has to
        // look at the level when it is called.
        PlayerData::SetClearLevel(55);
        SaveController::SaveDurably();
    }

    CoralGardenConfig config = CoralGardenRuntime::Config();
    CoralGardenService tower{config, {}, Recorder("te_coral_garden_")};
    CoralGardenDevActions dev{tower};
};

TEST(CoralGardenScheduleTest, CyclesBeginOnMondaysAndFridays)
{
    const CoralGardenSchedule schedule("Etc/GMT+8");
    EXPECT_EQ(schedule.GetCycleId(Friday - 1), Monday);
    EXPECT_EQ(schedule.GetCycleId(Friday), Friday);
    // The week splits unevenly: four days from Monday, three from Friday.
    EXPECT_EQ(schedule.GetCycleId(Friday + 3 * SecondsPerDay - 1), Friday);
    EXPECT_EQ(schedule.GetNextCycleStart(Monday), Friday);
    EXPECT_EQ(schedule.GetNextCycleStart(Friday), Monday + SecondsPerWeek);
    // Ordinals rise by one per cycle, two a week. A moment before the first counted cycle gives
    // -1.
    EXPECT_EQ(schedule.GetCycleOrdinal(Monday), 2814);
    EXPECT_EQ(schedule.GetCycleOrdinal(Friday), 2815);
    EXPECT_EQ(schedule.GetCycleOrdinal(DateTime(1999, 12, 31, 8).Unix()), -1);

    // The ordinal picks a key by remainder: 2815 mod 2 is 1, hence B. A negative ordinal must
    // still land on a real key, and blank keys are dropped before counting, which leaves X as the
    // only choice.
    EXPECT_EQ(CoralGardenConceptSelector::Select({"A", "B"}, 2815), "B");
    EXPECT_EQ(CoralGardenConceptSelector::Select({"A", "B", "C"}, -3), "A");
    EXPECT_EQ(CoralGardenConceptSelector::Select({"", "X", " "}, 2), "X");
}

TEST(CoralGardenExitRulesTest, OnlyAnAcceptedExitFromARunningClimbBreaksIt)
{
    using enum CoralGardenExitIntent;
    using enum CoralGardenFailureRoute;
    // Three things are needed to break the streak: a running climb, an intent that leaves the run,
    // and the player's acceptance. A continue resumes the run even when accepted.
    EXPECT_EQ(CoralGardenFailureRouter::Route(State::Playing, Home, true), BreakStreak);
    EXPECT_EQ(CoralGardenFailureRouter::Route(State::Ready, Home, true), KeepProgress);
    EXPECT_EQ(CoralGardenFailureRouter::Route(State::Playing, Retry, false), KeepProgress);
    EXPECT_EQ(CoralGardenFailureRouter::Route(State::Playing, AdContinue, true), ResumeCurrentRun);
}

TEST_F(CoralGardenTest, TheShippedLadder)
{
    const CoralGardenLadder& ladder = config.Ladder;
    // A level maps to the highest checkpoint at or below it, or to 0 under the first one. Level 60
    // maps to 33, so the top is not itself a place to fall back to, though it does count as the
    // next stop after 33.
    for (const auto& [level, checkpoint] : {std::pair{4, 0}, {5, 5}, {10, 5}, {11, 11}, {32, 22}, {60, 33}})
        EXPECT_EQ(ladder.CheckpointLevelFor(level), checkpoint);
    EXPECT_EQ(ladder.NextCheckpointLevel(5), 11);
    EXPECT_EQ(ladder.NextCheckpointLevel(33), 60);
    EXPECT_EQ(ladder.RewardIndexFor(17), 4);
    EXPECT_EQ(ladder.RewardIndexFor(18), -1);
    // Indexes beyond either end of the ladder still get a colour.
    EXPECT_EQ(CoralGardenLadder::ColorFor(-4), CoralGardenChestColor::Blue);
    EXPECT_EQ(CoralGardenLadder::ColorFor(8), CoralGardenChestColor::Pink);
    EXPECT_EQ(CoralGardenLadder::ColorFor(20), CoralGardenChestColor::Red);
    EXPECT_EQ(config.RewardAt(8), (Reward{0, 60, {{Core::DiruItemType::Split, 1}, {Core::DiruItemType::Vacuum, 1}}}));
    EXPECT_TRUE(config.RewardAt(10).IsEmpty());
}

TEST_F(CoralGardenTest, BadSettingsAreRefused)
{
    config.Ladder.Rows = {{3}, {2}, {4}};
    config.ConceptKeys = {" "};
    // Validation gathers the problems instead of stopping at the first. Rows are numbered from 0,
    // and a key of spaces counts as missing.
    EXPECT_THAT(config.Validate(), ElementsAre("Ladder rows must strictly increase; row 1 is 2 after 3.",
                                               "At least one concept key is required."));
    config.Ladder.Rows.clear();
    for (int level = 1; level <= 32; ++level)
        config.Ladder.Rows.push_back({level});
    EXPECT_THAT(config.Ladder.Validate(), IsEmpty());
    config.Ladder.Rows.push_back({33});
    EXPECT_THAT(config.Ladder.Validate(), ElementsAre("Ladder cannot have more than 32 rows."));

    // The fixture has already loaded the shipped config, so the runtime is reset to make the next
    // Service call read the override.
    CoralGardenRuntime::ResetForDataReset();
    Resources::Override(CoralGardenRuntime::ConfigResourcePath, "{}");
    EXPECT_THAT(CoralGardenRuntime::Service, ThrowsMessage<InvalidOperationError>(
                                                 "Invalid ruvez uvuvad config:\nLadder must define at least one row."));
}

TEST_F(CoralGardenTest, AWholeClimbPaysEachChestOnceOverRestartsAndFailingSaves)
{
    EXPECT_EQ(tower.Snapshot().State, State::Ready);
    EXPECT_EQ(tower.Snapshot().RemainingSeconds, 4 * SecondsPerDay - 4 * SecondsPerHour);
    for (int level = 0; level < 60; ++level)
    {
        // Sixty hourly steps plus the four hours already gone make 64 hours, inside the cycle's
        // 96, so no reset interrupts the climb.
        Advance(SecondsPerHour);
        ASSERT_TRUE(tower.RecordStageClear(level).Succeeded);
        EXPECT_EQ(TakeEvents().size(), level == 59 ? 2u : 1u);
        // RecordStageClear takes the level before the win, so the chest just reached belongs to
        // level + 1.
        const int chest = config.Ladder.RewardIndexFor(level + 1);
        if (chest < 0)
            continue;

        // A claim that can't be saved must pay nothing and leave the chest claimable. The wallet
        // is read after it, and compared only after a good claim, a restart and a repeated claim,
        // so a double payment would show.
        EXPECT_EQ(WithFailingSaves([&] { return tower.ClaimReward(chest); }).Failure, Reason::StaleResult);
        const WalletSnapshot before = Wallet();
        EXPECT_TRUE(tower.Snapshot().HasClaimableReward());
        EXPECT_FALSE(tower.ClaimReward(chest).Snapshot.HasClaimableReward());
        Restart();
        EXPECT_EQ(tower.ClaimReward(chest).Failure, Reason::AlreadyClaimed);
        ExpectPaid(before, config.RewardAt(chest));
        EXPECT_THAT(TakeEvents(), ElementsAre(Format("reward {0}", chest)));
    }
    EXPECT_EQ(tower.Snapshot().State, State::Completed);
    EXPECT_EQ(tower.Snapshot().ActiveConcept, "CoralGarden");
    EXPECT_EQ(Achievements::AchievementRuntime::ReadProgress().value().coralTops, 1);
    EXPECT_EQ(tower.RecordStageClear(60).Failure, Reason::InvalidState);
    EXPECT_EQ(tower.RecordStageFail().Failure, Reason::InvalidState);

    EXPECT_TRUE(tower.CompleteGuide());
    Advance(tower.Snapshot().RemainingSeconds);
    // The turnover has to be saved to take effect. While saves fail the old climb stays visible,
    // and the next call that can save resets it.
    EXPECT_EQ(WithFailingSaves([&] { return tower.Snapshot(); }).Level, 60);
    const CoralGardenSnapshot next = tower.Snapshot();
    EXPECT_EQ(next.Level, 0);
    EXPECT_EQ(next.State, State::Ready);
    EXPECT_FALSE(next.Chests[0].IsClaimed);
    EXPECT_TRUE(next.GuideCompleted);
    // This second cycle passes without a climb and adds no event, so a single cycle_reset covers
    // both turnovers.
    Advance(next.RemainingSeconds);
    tower.Snapshot();
    EXPECT_THAT(TakeEvents(), ElementsAre("cycle_reset"));
}

TEST_F(CoralGardenTest, AFallEndsAtTheCheckpointAndKeepsWhatWasClaimed)
{
    dev.SetLevel(8);
    // The caller names the level it played from. The player stands on 8, so a result for 7 is out
    // of date.
    EXPECT_EQ(tower.RecordStageClear(7).Failure, Reason::StaleResult);
    EXPECT_TRUE(dev.Win().Succeeded);
    EXPECT_TRUE(tower.ClaimReward(1).Succeeded);
    // Falling from 9 returns to checkpoint 5, which the log records as "fail 4", the levels lost.
    // Chest 1 at level 5 stays claimed, while chest 2 at level 8 is out of reach again.
    const CoralGardenSnapshot fallen = tower.RecordStageFail().Snapshot;
    EXPECT_EQ(std::tuple(fallen.Level, fallen.WinStreak, fallen.State), std::tuple(5, 0, State::Ready));
    EXPECT_EQ(tower.ClaimReward(1).Failure, Reason::AlreadyClaimed);
    EXPECT_EQ(tower.ClaimReward(2).Failure, Reason::InvalidState);
    EXPECT_EQ(tower.ClaimReward(10).Failure, Reason::NoReward);
    EXPECT_EQ(tower.ClaimReward(-1).Failure, Reason::NoReward);

    dev.SetLevel(5);
    EXPECT_EQ(tower.RecordStageFail().Snapshot.WinStreak, 0);
    // Already on the checkpoint with no streak, a further fall changes nothing. It therefore
    // succeeds even though saving is impossible, and logs no event.
    FailSaves();
    EXPECT_TRUE(tower.RecordStageFail().Succeeded);
    FailSaves(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("step 9 9", "reward 1", "fail 4"));
}

TEST_F(CoralGardenTest, ALockedPlayerCanOnlySetMarkers)
{
    dev.SetLevel(5);
    dev.ReplayRiseFrom(2);
    PlayerData::SetClearLevel(54);
    EXPECT_EQ(tower.RecordStageClear(5).Failure, Reason::Locked);
    EXPECT_EQ(tower.RecordStageFail().Failure, Reason::Locked);
    EXPECT_EQ(tower.ClaimReward(0).Failure, Reason::Locked);
    // A marker can't be set beyond the level reached, 5 here. Setting it to the value it already
    // has returns false.
    EXPECT_FALSE(tower.MarkPresented(7));
    EXPECT_TRUE(tower.MarkPresented(5));
    EXPECT_FALSE(tower.MarkPresented(5));
    EXPECT_TRUE(tower.MarkRedDotSeen());
    EXPECT_FALSE(tower.MarkRedDotSeen());
    dev.ForceNextCycle();
    EXPECT_EQ(tower.Snapshot().State, State::None);
    EXPECT_TRUE(dev.Unlock());
    EXPECT_FALSE(dev.Unlock());
}

TEST_F(CoralGardenTest, AClimbStoredOnANewYorkBoundaryIsKept)
{
    SetNow(DateTime(2026, 12, 22));
    // 05:00 UTC is midnight in New York in winter, three hours before the schedule's own boundary.
    // The stored id is matched to the Monday cycle, so the climb isn't wiped as belonging to an
    // older one.
    PlayerData::Feature<CoralGarden::CoralGardenSaveData>().cycleId = DateTime(2026, 12, 21, 5).Unix();
    PlayerData::Feature<CoralGarden::CoralGardenSaveData>().level = 7;
    EXPECT_EQ(tower.Snapshot().CycleId, Monday);
    EXPECT_EQ(tower.Snapshot().Level, 7);
}

TEST_F(CoralGardenTest, FailingAnalyticsStopNeitherTheWinNorTheAchievement)
{
    // A second service over the same player data: the level set through dev is the one it plays
    // from.
    CoralGardenService noisy(config, {}, [](auto&&...) { throw InvalidOperationError("No analytics."); });
    dev.SetLevel(59);
    EXPECT_TRUE(noisy.RecordStageClear(59).Succeeded);
    EXPECT_EQ(Achievements::AchievementRuntime::ReadProgress().value().coralTops, 1);
}
} // namespace
} // namespace Pourwell::CoralGarden
