/*
 * Drives the competition service through attempts on a controlled clock and checks states, failure
 * reasons, gold and lists along the way. The developer actions stand in for a player who starts,
 * wins or loses an attempt, while claims, confirmations and snapshots go to the service itself.
 * Both work on the same saved player data, so a test can restart, make saves fail or edit that
 * data between two calls. The exit rules at the end need no services and are checked as a plain
 * function of state, intent and acceptance.
 */
#include "events/streak_competition/streak_competition_exit.h"
#include "events/streak_competition/streak_competition_runtime.h"
#include "support/services/services_test.h"

namespace Pourwell::StreakCompetition
{
namespace
{
using Kind = StreakCompetitionPresentationKind;
using Reason = StreakCompetitionFailureReason;
using State = StreakCompetitionState;

class Competition : public ServicesTest
{
protected:
    Competition() { Tester().Unlock(); }

    // Fetched anew at each use, so no test holds a service reference across Restart().
    static StreakCompetitionService& Service() { return StreakCompetitionRuntime::Service(); }
    static StreakCompetitionDevActions Tester() { return StreakCompetitionRuntime::CreateDevActions(); }

    /// The cloud save keeps no lists and no presentation.
    static void RestoreFromCloud()
    {
        // Must stay a reference: the lists are cleared in the live data, and the next Snapshot()
        // has to build them again from the fields that remain.
        StreakCompetitionSaveData& data = PlayerData::Feature<StreakCompetition::StreakCompetitionSaveData>();
        data.participants.clear();
        data.survivorTargets.clear();
        data.rosterIndexes.clear();
        data.pendingPresentation = {};
    }
};

TEST_F(Competition, SevenWinsShareThePoolOnce)
{
    EXPECT_EQ(Service().Snapshot().State, State::None);
    ASSERT_TRUE(Tester().Start(true).Succeeded);
    EXPECT_EQ(PlayerData::Gold(), 100);
    for (int win = 0; win < 7; ++win)
    {
        // Restarting before each win proves that the streak is carried by the save and not by
        // memory.
        Restart();
        ASSERT_TRUE(Tester().Win().Succeeded);
    }
    const StreakCompetitionSnapshot won = Service().Snapshot();
    EXPECT_THAT(won.SurvivorCount, ::testing::AnyOf(17, 18, 19));
    // The pool is split by integer division: 18 survivors get 1111 each, and the remainder of 2 is
    // paid to nobody.
    EXPECT_EQ(won.RewardAmount, 20000 / won.SurvivorCount);

    // A claim whose save fails must leave no trace. The whole player is compared as JSON, so gold
    // that was already added or a state that was already moved on would show up here.
    const std::string before = PlayerJson();
    FailSaves();
    EXPECT_FALSE(Service().ClaimReward().Succeeded);
    EXPECT_TRUE(TakeError("[StreakCompetition] Durable save failed"));
    EXPECT_EQ(PlayerJson(), before);
    FailSaves(false);

    EXPECT_TRUE(Service().ClaimReward().Succeeded);
    // The claim must be remembered across a restart, or the same reward could be collected twice.
    Restart();
    EXPECT_EQ(Service().ClaimReward().Failure, Reason::InvalidState);
    EXPECT_EQ(PlayerData::Gold(), 100 + won.RewardAmount);
}

TEST_F(Competition, AStageCountsOnlyOnceAndAfterItsScreen)
{
    // One gold below the 300 that a paid entry needs; the free start that follows does not look at
    // the balance.
    PlayerData::SetGold(299);
    EXPECT_EQ(Tester().Start(true).Failure, Reason::InsufficientGold);
    Tester().Start(false);
    // While the participant reveal is still pending, a clear is refused. Consuming the reveal
    // opens the way; after that a start and a clear are each accepted once, and the same arguments
    // again count as stale.
    EXPECT_EQ(Service().RecordStageClear(0, 31).Failure, Reason::InvalidPresentation);
    EXPECT_TRUE(Service().ConsumePendingPresentation(Kind::ParticipantReveal));
    EXPECT_TRUE(Service().RecordStageStarted(0, 5).Succeeded);
    EXPECT_EQ(Service().RecordStageStarted(0, 5).Failure, Reason::StaleResult);
    EXPECT_TRUE(Service().RecordStageClear(0, 31).Succeeded);
    EXPECT_EQ(Service().RecordStageClear(0, 31).Failure, Reason::StaleResult);
}

TEST_F(Competition, ALossCoolsDownAndTheCycleEndsEverything)
{
    const int firstSeed = Tester().Start(false).Snapshot.AttemptSeed;
    EXPECT_EQ(Tester().Fail().Snapshot.PendingPresentation.eliminatedIndexes.size(), 3u);
    // The cooldown counts from this confirmation, not from the loss, so the full 1800 seconds
    // remain.
    EXPECT_EQ(Service().ConfirmFailurePresentation().Snapshot.RemainingSeconds, 1800);
    EXPECT_EQ(Tester().Start(false).Failure, Reason::InvalidState);
    Advance(1800);
    EXPECT_NE(Tester().Start(false).Snapshot.AttemptSeed, firstSeed);

    Advance(12 * SecondsPerHour);
    EXPECT_EQ(Tester().Win().Failure, Reason::Expired);
    // The day turns at 08:00:00 on this clock. One second earlier the old cycle still reads as
    // expired; the next second opens a new one with a full day left.
    SetNow({2026, 3, 3, 7, 59, 59});
    EXPECT_EQ(Tester().SyncForLobby().State, State::Expired);
    Advance(1);
    EXPECT_EQ(Tester().SyncForLobby().RemainingSeconds, SecondsPerDay);
}

// Saves of older versions kept their boundaries at midnight in New York; only those are moved to this zone's.
TEST_F(Competition, ATimerThatEndsAtMidnightInNewYorkStaysWhereItIs)
{
    SetNow({2026, 3, 3, 4, 0, 0});
    Tester().Start(false);
    Tester().Fail();
    // Confirming at 04:30 puts the retry at 05:00, which is exactly midnight in New York in
    // winter. It is a genuine timer, so the restart must not push it three hours later.
    SetNow({2026, 3, 3, 4, 30, 0});
    EXPECT_EQ(Service().ConfirmFailurePresentation().Snapshot.RemainingSeconds, 1800);
    Restart();
    EXPECT_EQ(Service().Snapshot().RemainingSeconds, 1800);
    Advance(1800);
    EXPECT_TRUE(Tester().Start(false).Succeeded);

    const auto newYorkMidnight = [](int day) { return DateTime(2026, 3, day, 5).Unix(); };
    StreakCompetitionSaveData& old = PlayerData::Feature<StreakCompetition::StreakCompetitionSaveData>();
    // Here the cycle itself begins at the old midnight, which marks the save as old. Its retry
    // time moves from 05:00 to 08:00 on the 4th, so at 09:00 on the 3rd there are 23 hours left
    // instead of 20.
    old.cycleId = newYorkMidnight(3);
    old.state = State::Cooldown;
    old.retryAvailableAt = newYorkMidnight(4);
    SetNow({2026, 3, 3, 9, 0, 0});
    const StreakCompetitionSnapshot moved = Service().Snapshot();
    EXPECT_EQ(moved.State, State::Cooldown);
    EXPECT_EQ(moved.RemainingSeconds, 23 * SecondsPerHour);
}

// At hour 21 in this zone a day begins at the old zone's midnight in winter.
TEST_F(Competition, ADayThatBeginsAtMidnightInNewYorkIsKept)
{
    StreakCompetitionConfig config = StreakCompetitionRuntime::Config();
    // A correct cycle start now looks just like an old boundary. If it were moved, the attempt
    // started below could not be relied on to stay in its own cycle.
    config.DailyResetHour = 21;
    SetNow({2026, 3, 4, 9, 0, 0});
    StreakCompetitionService service(config, {}, StreakCompetitionProfileCatalog::FromProfile(), [] { return 100; });
    EXPECT_EQ(service.SyncForLobby(100).State, State::Ready);
    EXPECT_TRUE(service.StartAttempt(StreakCompetitionEntryMode::Free, StreakCompetitionEntryPoint::Lobby).Succeeded);
    EXPECT_EQ(service.Snapshot().State, State::Running);
}

TEST_F(Competition, ACloudRestoreKeepsTheRivalsThePrizeAndTheRetry)
{
    Tester().Start(false);
    const auto rivals = Tester().Win().Snapshot.Participants;
    RestoreFromCloud();
    EXPECT_EQ(Service().Snapshot().Participants, rivals);

    const auto failure = Tester().Fail().Snapshot.PendingPresentation;
    RestoreFromCloud();
    EXPECT_EQ(Service().Snapshot().PendingPresentation, failure);
    EXPECT_TRUE(Service().ConfirmFailurePresentation().Succeeded);

    // The confirmed loss has begun a cooldown, which would refuse the next start.
    Tester().SkipCooldown();
    Tester().Start(false);
    const auto victory = Tester().ForceVictory(5).Snapshot.PendingPresentation;
    RestoreFromCloud();
    EXPECT_EQ(victory.kind, Kind::Victory);
    EXPECT_EQ(Service().Snapshot().PendingPresentation, victory);
}

TEST(CompetitionExits, OnlyAnAcceptedExitFromARunningAttemptIsALoss)
{
    using enum StreakCompetitionExitIntent;
    using enum StreakCompetitionFailureRoute;
    int losses = 0;
    const auto leave = [&](State state, StreakCompetitionExitIntent intent, bool accepted) {
        // The callback counts recorded losses. It must run for an accepted Home or Retry out of a
        // running attempt, but not when the loss is already pending, where the route is the same
        // and a second call would count it twice.
        return StreakCompetitionFailureExitBoundary::Resolve(state, intent, accepted, [&] { ++losses; }, {});
    };
    EXPECT_EQ(leave(State::Running, GoldContinue, true), ResumeCurrentAttempt);
    EXPECT_EQ(leave(State::Running, Home, false), KeepAttempt);
    EXPECT_EQ(leave(State::Cooldown, Retry, true), ExistingRetry);
    EXPECT_EQ(leave(State::FailurePending, Home, true), CompetitionFailureToLobby);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(leave(State::Running, Retry, true), CompetitionFailureToLobby);
    EXPECT_EQ(losses, 1);
}
} // namespace
} // namespace Pourwell::StreakCompetition
