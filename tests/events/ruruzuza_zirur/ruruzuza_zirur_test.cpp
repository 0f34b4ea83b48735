/*
 * Drives the ladder service through its commands and checks the points, payments, events and
 * failure reasons that come back. A run token from BeginRun goes into RecordStageClear,
 * BreakStreak or the pending-fail calls, and claims pay the steps that the clears have passed. The
 * tests restart between calls to prove that the state was saved, and make saves fail to prove that
 * nothing is paid or lost when a command cannot be stored. Steps are counted from 0 in the code
 * and from 1 in the reward and step_reached events.
 */
#include "app/save/save_controller.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "support/services/feature_test.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
using Reason = RuruzuzaZirurFailureReason;
using testing::ElementsAre;
using testing::IsEmpty;

struct RuruzuzaZirurTest : FeatureTest
{
    RuruzuzaZirurTest()
    {
        // Level 45 is the lowest at which the ladder opens; at 44 it is locked.
        PlayerData::SetClearLevel(45);
        SaveController::SaveDurably();
    }

    // A test that edits config afterwards must build the service again for the change to count.
    RuruzuzaZirurService Build() { return RuruzuzaZirurService(config, {}, Recorder("te_firework_fever_")); }

    void Win(int count)
    {
        ASSERT_EQ(dev.AddWins(count), count);
        // Drops the events of the setup, so that a test sees just those of its own steps.
        TakeEvents();
    }

    // The order of these fields matters: Build reads config, and dev keeps working on ladder after
    // a test assigns a new service to it.
    RuruzuzaZirurConfig config = RuruzuzaZirurRuntime::Config();
    RuruzuzaZirurService ladder = Build();
    RuruzuzaZirurDevActions dev{ladder};
};

TEST_F(RuruzuzaZirurTest, TheShippedLadder)
{
    EXPECT_EQ(config.GetMultiplier(-1), 1);
    EXPECT_EQ(config.GetMultiplier(3), 25);
    // Streaks of 0, 1, 2, 3 and 4 multiply by 1, 5, 10, 25 and 100, and longer ones stay at 100. A
    // negative streak counts as none.
    EXPECT_EQ(config.GetMultiplier(1000), 100);
    EXPECT_EQ(config.GetRequiredXP(25), 4200);
    EXPECT_EQ(config.BoxOrdinal(9), 1);
    EXPECT_EQ(config.BoxOrdinal(10), -1);
    EXPECT_EQ(config.GetMultiplierStepIndex(7), 1);
    EXPECT_EQ(config.GetMultiplierStepIndex(0), 0);
    // The first two steps cost 1 and 60, so 30 points into the third make 91. A step past the end
    // gives the whole ladder's 25000.
    EXPECT_EQ(config.TotalXP(2, 30), 91);
    EXPECT_EQ(config.TotalXP(40, 0), 25000);
    EXPECT_TRUE(config.GetRewards(25).empty());
}

TEST_F(RuruzuzaZirurTest, BadSettingsAreListedInOrder)
{
    config.StreakMultipliers = {0, 0};
    // Each bad neighbour is reported by itself: 5 after 5 and 3 after 5 give the same message
    // twice, while the two zero multipliers share one.
    config.MultiplierSteps = {1, 5, 5, 3};
    config.TimeZoneId = "Mars/Base";
    // The last step is full already, so this reward is one too many, and it has neither an amount
    // nor an item.
    config.Steps[24].Rewards.push_back({RuruzuzaZirurRewardKind::Item});
    EXPECT_THAT(config.Validate(),
                ElementsAre("Streak multipliers must be at least 1.", "Multiplier steps must be strictly ascending.",
                            "Multiplier steps must be strictly ascending.", "Unknown time zone 'Mars/Base'.",
                            "Step 25: at most 6 rewards.", "Step 25: reward amount must be positive.",
                            "Step 25: item None is not allowed."));
}

TEST_F(RuruzuzaZirurTest, AnUnbrokenStreakTakes254ClearsAndPaysEachStepOnce)
{
    const WalletSnapshot start = Wallet();
    int clears = 0;
    // The limit of 300 ends the loop if the ladder never completes. The count is raised only while
    // it is incomplete, so the final check adds nothing.
    while (!ladder.Snapshot().IsCompleted() && ++clears < 300)
    {
        const RuruzuzaZirurSnapshot now = ladder.RecordStageClear(ladder.BeginRun()).Snapshot;
        if (!now.HasUnclaimed())
            continue;
        // CurrentStep has already moved on to the next step, so the one to claim lies just before
        // it.
        const int step = now.CurrentStep - 1;
        EXPECT_THAT(TakeEvents(), ElementsAre(Format("step_reached {0}", step + 1)));
        // The failed claim must leave the reward in place and record no event, since the next
        // claim succeeds and a single reward event follows.
        EXPECT_EQ(WithFailingSaves([&] { return ladder.ClaimStep(step); }).Failure, Reason::SaveFailed);
        EXPECT_TRUE(ladder.ClaimStep(step).Succeeded);
        Restart();
        EXPECT_EQ(ladder.ClaimStep(step).Failure, Reason::NothingToClaim);
        EXPECT_EQ(ladder.ClaimStep(step + 1).Failure, Reason::NothingToClaim);
        EXPECT_THAT(TakeEvents(), ElementsAre(Format("reward {0}", step + 1)));
    }
    // The first four clears earn 1 + 5 + 10 + 25 = 41 points. The other 24959 take 250 clears at
    // 100 each.
    EXPECT_EQ(clears, 254);
    using enum Core::DiruItemType;
    ExpectPaid(start, {20200, 495, {{FreezeTimer, 11}, {Split, 9}, {FocusedFill, 9}, {Vacuum, 11}}});

    // On a completed ladder a clear still lengthens the streak but earns no points, and a fail has
    // nothing left to warn about.
    const RuruzuzaZirurCommandResult extra = ladder.RecordStageClear(ladder.BeginRun());
    EXPECT_TRUE(extra.Succeeded);
    EXPECT_EQ(std::pair(extra.Snapshot.CurrentXP, extra.Snapshot.Streak), std::pair(0, 254));
    EXPECT_FALSE(ladder.ShouldWarnFail(ladder.BeginRun()));
}

TEST_F(RuruzuzaZirurTest, OneClearCanPassSeveralSteps)
{
    // The first clear is worth 5 points. Three steps take 1 each, which leaves 2 towards the
    // fourth.
    config.BaseXP = 5;
    config.Steps = {{1}, {1}, {1}, {10}};
    ladder = Build();
    EXPECT_EQ(ladder.RecordStageClear(ladder.BeginRun()).Snapshot.CurrentXP, 2);
    EXPECT_TRUE(ladder.ClaimStep(1).Succeeded);
    // The second step has been claimed alone, so this pays the first and the third, in that order.
    EXPECT_TRUE(ladder.ClaimAll().Succeeded);
    EXPECT_EQ(ladder.ClaimAll().Failure, Reason::NothingToClaim);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("step_reached 1", "step_reached 2", "step_reached 3", "reward 2", "reward 1", "reward 3"));
}

TEST_F(RuruzuzaZirurTest, AFailCostsTheStreakUnlessItIsContinued)
{
    Win(3);
    // The wins earned 1 + 5 + 10 = 16 points, of which the first step took 1.
    EXPECT_EQ(dev.FormatState(), "Active / 단계 1/25 / 점수 15/60 / 연승 3 (다음 x25) / 남은 92h");
    const std::int64_t run = ladder.BeginRun();
    EXPECT_TRUE(ladder.ShouldWarnFail(run));
    ladder.MarkFailPending(run);
    // Continuing after the fail withdraws the mark, and the streak of 3 survives.
    ladder.ClearFailPending();
    EXPECT_EQ(ladder.SyncForLobby().Streak, 3);

    // This time the mark is left standing over a restart, which costs the streak. The BreakStreak
    // below still succeeds but must not record the break a second time.
    ladder.MarkFailPending(run);
    Restart();
    EXPECT_EQ(ladder.BeginRun(), run);
    EXPECT_EQ(ladder.Snapshot().Multiplier, 1);
    EXPECT_TRUE(ladder.BreakStreak(run).Succeeded);
    EXPECT_THAT(TakeEvents(), ElementsAre("streak_break 1 3"));

    Win(2);
    EXPECT_EQ(ladder.BreakStreak(run).Snapshot.Streak, 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("streak_break 1 2"));
}

TEST_F(RuruzuzaZirurTest, ARunInANewCyclePaysWhatTheOldOneOwes)
{
    Win(7);
    const std::int64_t oldRun = ladder.BeginRun();
    Advance(ladder.Snapshot().RemainingSeconds);
    Restart();
    EXPECT_TRUE(ladder.SyncForLobby().IsFinished());
    // If the payment cannot be saved, no run begins and the old cycle's rewards stay owed.
    EXPECT_EQ(WithFailingSaves([&] { return ladder.BeginRun(); }), 0);

    const WalletSnapshot before = Wallet();
    EXPECT_EQ(ladder.BeginRun(), Now());
    Restart();
    // A second run in the new cycle must not pay the old rewards again.
    ladder.BeginRun();
    ExpectPaid(before, {300, 15});
    EXPECT_THAT(TakeEvents(), ElementsAre("reward 1", "reward 2", "reward 3", "round_reset 3"));
    EXPECT_EQ(ladder.Snapshot().CurrentStep, 0);
    // A token from the old cycle earns nothing in the new one.
    EXPECT_EQ(ladder.RecordStageClear(oldRun).Failure, Reason::InvalidRun);
}

TEST_F(RuruzuzaZirurTest, TheLobbyStartsANewCycleOnceItHasShownAndPaidTheOld)
{
    Win(5);
    ladder.MarkTutorialSeen();
    dev.EndCycle();
    EXPECT_TRUE(ladder.SyncDisplay().Succeeded);
    EXPECT_EQ(ladder.SyncDisplay().Failure, Reason::SaveFailed);
    // The lobby keeps the finished cycle while its rewards are unpaid, and moves on once ClaimAll
    // has been saved.
    EXPECT_TRUE(ladder.SyncForLobby().IsFinished());
    EXPECT_EQ(WithFailingSaves([&] { return ladder.ClaimAll(); }).Failure, Reason::SaveFailed);
    ladder.ClaimAll();
    const RuruzuzaZirurSnapshot next = ladder.SyncForLobby();
    EXPECT_TRUE(next.IsActive() && next.TutorialSeen);
    EXPECT_THAT(TakeEvents(), ElementsAre("reward 1", "reward 2", "round_reset 2"));
}

TEST_F(RuruzuzaZirurTest, SwitchedOffItPaysOutOnce)
{
    Win(5);
    config.Enabled = false;
    ladder = Build();
    // The first payout fails to save, so the wallet read below must still lack the rewards. The
    // next sync pays them and the one after adds nothing.
    WithFailingSaves([&] { return ladder.SyncForLobby(); });
    const WalletSnapshot before = Wallet();
    EXPECT_FALSE(ladder.SyncForLobby().IsVisible());
    ladder.SyncForLobby();
    ExpectPaid(before, {100, 15});
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(RuruzuzaZirurTest, ItNeedsTheUnlockLevelAndTheServersTime)
{
    // Taken while the ladder is open, so that its later refusal comes from the missing server time
    // and not from a bad token.
    const std::int64_t run = ladder.BeginRun();
    EXPECT_EQ(ladder.RecordStageClear(0).Failure, Reason::InvalidRun);
    PlayerData::SetClearLevel(44);
    EXPECT_TRUE(ladder.Snapshot().IsLocked());
    EXPECT_EQ(ladder.BeginRun(), 0);
    EXPECT_TRUE(dev.Unlock());
    Server::ServerTime::ResetStatics();
    EXPECT_FALSE(ladder.Snapshot().IsVisible());
    EXPECT_EQ(ladder.RecordStageClear(run).Failure, Reason::InvalidRun);
}
} // namespace
} // namespace Pourwell::RuruzuzaZirur
