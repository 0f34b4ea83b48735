/*
 * Tests the otter race from its calendar and bots up to whole races with rewards, saves and
 * events. A small fixed set of rivals keeps the runs repeatable, while the fixture sets the clock,
 * the clear level and the save before each race test. The service works from the saved data and
 * the clock, and reading a snapshot also brings the race up to date, so the tests advance time,
 * take a snapshot and then inspect the result. Restarts and failing saves are put between steps to
 * show that progress and payments hang on what was really saved.
 */
#include "app/save/save_controller.h"
#include "events/achievements/achievement_runtime.h"
#include "events/otter_race/otter_race_runtime.h"
#include "support/services/feature_test.h"

namespace Pourwell::OtterRace
{
namespace
{
using Reason = OtterRaceFailureReason;
using State = OtterRaceState;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// The hour is 8 because a race day turns over at 08:00 UTC in the zone used by the schedule test,
// so this is the very start of a Friday race day.
const DateTime Friday(2026, 3, 6, 8);

OtterRaceRivalSource Rivals()
{
    // Six names are enough for the four bots without made-up ones, and the constant function at
    // the end gives the same value at each call.
    return {OtterRaceNicknameCatalog::Parse("Ann Bob Cy Di Ed Flo"), {{"a", "b"}, {"f", "g"}}, [] { return 7; }};
}

struct OtterRaceTest : FeatureTest
{
    OtterRaceTest()
    {
        // The members below are built before this body runs, so the service already exists when
        // the clock and the level are set. Level 70 is unlocked, while 69 is still locked in the
        // last test.
        SetNow(Friday.AddHours(1));
        PlayerData::SetClearLevel(70);
        SaveController::SaveDurably();
    }

    OtterRaceConfig config = OtterRaceRuntime::Config();
    // Members are initialised in the order of declaration: the config must stand before the race,
    // and the race and the offset before the dev actions that take them.
    OtterRaceService race{config, Rivals(), {}, Recorder("te_otter_race_")};
    std::int64_t unusedOffset = 0;
    OtterRaceDevActions dev{race, unusedOffset};
};

TEST(OtterRaceScheduleTest, EachRaceDayIsACycleAndTheWeekdaysBelongToSunday)
{
    // In zone names of this form the sign is reversed: "Etc/GMT+8" lies eight hours behind UTC, so
    // its midnight is 08:00 UTC.
    const OtterRaceSchedule schedule("Etc/GMT+8");
    const auto day = [](int days, int hours = 0) { return Friday.AddDays(days).AddHours(hours).Unix(); };
    EXPECT_EQ(schedule.GetCycleId(day(0)), day(0));
    EXPECT_EQ(schedule.GetCycleId(day(1, 18)), day(1));
    // Monday to Thursday still count to Sunday's cycle, right up to the last second before Friday.
    EXPECT_EQ(schedule.GetCycleId(day(7) - 1), day(2));
    // Saturday at 18 hours into the day leaves 6 hours, or 21600 seconds. Monday has no race, so
    // nothing remains.
    EXPECT_EQ(schedule.GetRemainingSeconds(day(1, 18)), 21600);
    EXPECT_EQ(schedule.GetRemainingSeconds(day(3, 10)), 0);
    // The next start is strictly later: at the first moment of Friday the answer is Saturday, not
    // Friday itself.
    EXPECT_EQ(schedule.GetNextActiveStart(day(0)), day(1));
    EXPECT_EQ(schedule.GetNextActiveStart(day(2, 5)), day(7));
}

TEST(OtterRaceBotsTest, NicknamesAreDistinctEvenFromAShortCatalog)
{
    // Commas, spaces and line breaks all separate names. Empty entries and repeats are dropped,
    // and the first order is kept.
    EXPECT_THAT(OtterRaceNicknameCatalog::Parse("Ann, Bob\r\nAnn,,Cy").Names(), ElementsAre("Ann", "Bob", "Cy"));
    CountedRandom random(3);
    // Two names for four places: both are used, and the others get a number after a name from the
    // catalog.
    EXPECT_THAT(OtterRaceNicknameCatalog::Parse("Ann Bob").Pick(4, random),
                UnorderedElementsAre("Ann", "Bob", MatchesRegex("Ann_[0-9]+"), MatchesRegex("Ann_[0-9]+")));
    // Even an empty catalog must supply names, and a set of 120 shows that none repeats.
    const std::vector<std::string> many = OtterRaceNicknameCatalog::Parse("").Pick(120, random);
    EXPECT_THAT(std::set(many.begin(), many.end()), SizeIs(120));
}

TEST(OtterRaceBotsTest, RostersAndTicksTakeAFixedNumberOfDraws)
{
    const OtterRaceRivalSource rivals = Rivals();
    CountedRandom random(3);
    // One win rate is needed for each of the four bots, so three are refused. The counter is read
    // only after the next call, so the 16 draws cover both calls together.
    EXPECT_THROW(OtterRaceBotRoster::Create({1, 1, 1}, rivals.Nicknames, rivals.Profiles, random), ArgumentError);
    auto bots = OtterRaceBotRoster::Create({1, 1, 1, 1}, rivals.Nicknames, rivals.Profiles, random);
    EXPECT_EQ(random.Consumed(), 16);
    for (int tick = 0; tick < 60; ++tick)
    {
        const int before = random.Consumed();
        const std::vector<int> lanes = OtterRaceBotSimulator::Tick(bots, 3, random);
        EXPECT_LE(lanes.size(), 2u);
        // A tick costs one draw when nobody moves and five when somebody does, no matter how many
        // move. The save keeps a draw counter, so this cost must not vary in other ways.
        EXPECT_EQ(random.Consumed() - before, lanes.empty() ? 1 : 5);
    }
    // Sixty ticks give each bot time to reach the target of 3, and show that none goes past it.
    for (const OtterRaceBotSaveData& bot : bots)
        EXPECT_EQ(bot.wins, 3);
}

TEST_F(OtterRaceTest, BadSettingsAreListedInOrder)
{
    // Breaks two rules at once: 0.6 follows a lower 0.5, and 0.0 lies outside the range, whose
    // lower end is excluded.
    config.Stages[0].BotWinRates = {0.5f, 0.6f, 0.4f, 0.0f};
    // The first stage already needs 3 wins, so an equal target breaks the rule: each must be
    // higher than the one before.
    config.Stages[1].TargetWins = 3;
    config.Stages[2].BotWinRates.pop_back();
    config.StartGift.Gold = -1;
    EXPECT_THAT(config.Validate(),
                ElementsAre("Stage 0: bot win rates must be descending.", "Stage 0: bot win rate 3 must be in (0, 1].",
                            "Stage 1: target wins must be positive and ascending.",
                            "Stage 2: exactly 4 bot win rates are required.", "Start gift: gold cannot be negative."));
}

TEST_F(OtterRaceTest, AWholeRacePaysTheGiftAndEachStageOnce)
{
    EXPECT_EQ(race.RecordStageClear().Failure, Reason::InvalidState);
    for (int stage = 0; stage < 3; ++stage)
    {
        // A start that could not be saved must leave nothing behind, so that the same call
        // succeeds next and pays the gift in full.
        EXPECT_EQ(WithFailingSaves([&] { return race.Start(); }).Failure, Reason::SaveFailed);
        WalletSnapshot before = Wallet();
        const OtterRaceSnapshot started = race.Start().Snapshot;
        ExpectPaid(before, stage == 0 ? Reward{0, 15} : Reward{});
        // The targets are 3, 5 and 7 wins.
        EXPECT_EQ(started.TargetWins, 3 + 2 * stage);
        Restart();
        // After a restart the rivals must be those of the save, not newly drawn ones.
        EXPECT_EQ(race.Snapshot().Racers, started.Racers);

        // No racer gains more than a win a round, and the player takes a tie.
        for (int win = 0; win < started.TargetWins; ++win)
            EXPECT_EQ(race.RecordStageClear().Snapshot.PlayerRank(), 1);
        const std::vector<std::string> events = TakeEvents();
        EXPECT_EQ(events.front(), Format("start {0}", stage));
        EXPECT_EQ(events[1], Format("step {0} 1", stage));
        EXPECT_EQ(events.back(), Format("stage_win {0}", stage));
        EXPECT_EQ(Achievements::AchievementRuntime::ReadProgress().value().otterChampions, stage == 2 ? 1 : 0);

        EXPECT_EQ(WithFailingSaves([&] { return race.ClaimStageReward(stage); }).Failure, Reason::SaveFailed);
        before = Wallet();
        EXPECT_TRUE(race.ClaimStageReward(stage).Succeeded);
        // The restart shows that the refusal of a second claim comes from the save and not from
        // memory.
        Restart();
        EXPECT_EQ(race.ClaimStageReward(stage).Failure, Reason::NothingToClaim);
        // The wallet was noted after the failed claim and before the good one, so this proves a
        // single payment.
        ExpectPaid(before, config.Stages[stage].Reward);
    }
    EXPECT_EQ(race.Snapshot().State, State::Finished);
    EXPECT_THAT(race.Snapshot().Racers, SizeIs(1));
    // Indices just outside the three stages are refused like an empty claim.
    EXPECT_EQ(race.ClaimStageReward(3).Failure, Reason::NothingToClaim);
    EXPECT_EQ(race.ClaimStageReward(-1).Failure, Reason::NothingToClaim);
}

TEST_F(OtterRaceTest, RacersMoveTheSameWithTheGameOpenOrClosed)
{
    race.Start();
    const OtterRaceSaveData started = PlayerData::Feature<OtterRace::OtterRaceSaveData>();
    for (int step = 0; step < 10; ++step)
    {
        Advance(100);
        race.Snapshot();
        Restart();
    }
    const OtterRaceSaveData stepped = PlayerData::Feature<OtterRace::OtterRaceSaveData>();
    // Ten steps of 100 seconds make 1000, but only 900 are used up: ticks are whole, and the rest
    // waits for the next one.
    EXPECT_EQ(stepped.lastTickUnix, started.lastTickUnix + 900);
    EXPECT_GE(stepped.rngCounter, started.rngCounter + 3);

    PlayerData::SetFeature<OtterRace::OtterRaceSaveData>(started);
    // The clock still stands 1000 seconds after the start, so this one call has to catch up on
    // everything and end with the same save as the ten small steps.
    race.Snapshot();
    EXPECT_EQ(PlayerData::Feature<OtterRace::OtterRaceSaveData>(), stepped);

    PlayerData::SetFeature<OtterRace::OtterRaceSaveData>(started);
    // From 1000 seconds after the start this goes to 1000 before it. The last tick is pulled back
    // to the present and the bots keep their wins, so the race does not stand still until the
    // clock catches up.
    Advance(-2000);
    race.Snapshot();
    EXPECT_EQ(PlayerData::Feature<OtterRace::OtterRaceSaveData>().lastTickUnix, Now());
    EXPECT_EQ(PlayerData::Feature<OtterRace::OtterRaceSaveData>().bots, started.bots);
}

TEST_F(OtterRaceTest, ALostStageIsRetriedWithoutASecondGift)
{
    race.Start();
    race.RecordStageClear();
    EXPECT_TRUE(race.MarkPresented());
    // Nothing new was won since the last call, so there is nothing left to mark.
    EXPECT_FALSE(race.MarkPresented());
    EXPECT_THAT(race.Snapshot().PresentedWins, ElementsAre(1, _, _, _, _));
    EXPECT_EQ(race.Retry().Failure, Reason::InvalidState);
    // Ten hours stay within Friday's race day, so the stage is lost to the bots and not to a
    // change of cycle.
    Advance(10 * SecondsPerHour);
    EXPECT_EQ(race.Snapshot().State, State::Lost);
    EXPECT_GT(race.Snapshot().PlayerRank(), 1);

    const WalletSnapshot before = Wallet();
    const OtterRaceSnapshot again = race.Retry().Snapshot;
    EXPECT_EQ(std::pair(again.State, again.PlayerWins), std::pair(State::Waiting, 0));
    EXPECT_THAT(again.PresentedWins, IsEmpty());
    // The retry has already chosen the racers shown while waiting; starting must not choose
    // others.
    EXPECT_EQ(race.Start().Snapshot.Racers, again.Racers);
    EXPECT_EQ(Wallet(), before);
    EXPECT_THAT(TakeEvents(), ElementsAre("start 0", "step 0 1", "round_lose 0 1", "start 0"));
}

TEST_F(OtterRaceTest, AnUnclaimedRewardIsCarriedIntoLaterDays)
{
    race.Start();
    dev.ForceWon();
    Advance(2 * SecondsPerDay);
    // The change of cycle fails to save here, and the next snapshot must do it again without
    // losing or doubling the carried stage.
    WithFailingSaves([&] { return race.Snapshot(); });
    EXPECT_THAT(race.Snapshot().CarriedClaimableStages, ElementsAre(0));
    EXPECT_THAT(TakeEvents(), ElementsAre("cycle_reset"));
    race.Start();
    dev.ForceWon();

    Advance(SecondsPerDay);
    EXPECT_TRUE(race.Snapshot().IsIconVisible());
    const WalletSnapshot before = Wallet();
    // Monday still belongs to Sunday's cycle, so the first claim settles Sunday's stage and moves
    // on to stage 1. The next one takes the stage carried over from Friday.
    EXPECT_EQ(race.ClaimStageReward(0).Snapshot.Stage, 1);
    EXPECT_EQ(WithFailingSaves([&] { return race.ClaimStageReward(0); }).Failure, Reason::SaveFailed);
    EXPECT_FALSE(race.ClaimStageReward(0).Snapshot.IsIconVisible());
    EXPECT_EQ(race.ClaimStageReward(0).Failure, Reason::NothingToClaim);
    // Covers both claims of stage 0; the failed one in between adds nothing.
    ExpectPaid(before, {400, 30, {{Core::DiruItemType::FreezeTimer, 2}}});
    EXPECT_EQ(race.Start().Failure, Reason::Inactive);
}

TEST_F(OtterRaceTest, ARunningRaceThatLostItsRacersGetsNewOnes)
{
    race.Start();
    race.RecordStageClear();
    // Takes a bot out of the saved data itself, which leaves three where the race needs four.
    PlayerData::Feature<OtterRace::OtterRaceSaveData>().bots.pop_back();
    Advance(5 * SecondsPerHour);
    const OtterRaceSnapshot repaired = race.RecordStageClear().Snapshot;
    EXPECT_THAT(repaired.Racers, SizeIs(5));
    // The repair replaces the racers but keeps the player's first win, so this clear makes the
    // second.
    EXPECT_EQ(std::pair(repaired.State, repaired.PlayerWins), std::pair(State::Racing, 2));
}

TEST_F(OtterRaceTest, ADayWithoutARaceTellsWhenTheNextOneBegins)
{
    SetNow(Friday.AddDays(-1));
    const std::int64_t wait = race.Snapshot().SecondsUntilNextRace;
    ASSERT_GT(wait, 0);
    // Stops one second short of the start, so that the next second alone must open the race.
    Advance(wait - 1);
    EXPECT_FALSE(race.Snapshot().IsActive);
    Advance(1);
    EXPECT_TRUE(race.Snapshot().IsActive);
    EXPECT_EQ(race.Snapshot().SecondsUntilNextRace, 0);
}

TEST_F(OtterRaceTest, TheGamesRaceFollowsTheDevelopersClock)
{
    SetNow(Friday.AddHours(-15));
    PlayerData::SetClearLevel(69);
    OtterRaceDevActions live = OtterRaceRuntime::CreateDevActions();
    // It is Thursday and the level is too low, so both refusals apply; the lock is reported first.
    EXPECT_EQ(live.Start().Failure, Reason::Locked);
    live.Unlock();
    EXPECT_EQ(live.Start().Failure, Reason::Inactive);
    live.JumpToNextFriday();
    // 15 hours lead to the start of Friday and 12 more into the middle of its race day.
    EXPECT_EQ(live.ClockOffsetSeconds(), 27 * SecondsPerHour);
    EXPECT_THAT(live.Start().Snapshot.Racers, SizeIs(5));
    live.SetPlayerWins(9);
    // The stage needs 3 wins, so the setter stops at 2, one short of winning.
    EXPECT_EQ(live.Snapshot().PlayerWins, 2);
    live.ForceLost();
    EXPECT_EQ(live.Snapshot().State, State::Lost);
    live.JumpToNextFriday();
    // It is already Friday on the shifted clock, so the jump goes a full week on instead of
    // staying where it is.
    EXPECT_EQ(live.ClockOffsetSeconds(), 27 * SecondsPerHour + SecondsPerWeek);
}
} // namespace
} // namespace Pourwell::OtterRace
