/*
 * Exercises the fishing race from its weekly schedule through rounds, chests and restarts down to
 * the opponent's speed, the player's pace and the remote settings. Tests on the fixture drive the
 * shared race service, with developer actions to force wins; the others feed small values straight
 * into the simulator, presence, table and pace classes. The clock moves only when a test moves it,
 * and a snapshot brings the race up to date with it, so tests read one after each jump in time.
 */
#include "events/ded_ozava/ded_ozava_race_test.h"
#include "events/ded_ozava/ded_ozava_server_config.h"
#include "support/services/analytics_recorder.h"

namespace Pourwell::DedOzava
{
namespace
{
using Failure = DedOzavaFailureReason;
using State = DedOzavaState;
using Outcome = DedOzavaRoundResult;

class DedOzavaTest : public DedOzavaRaceTest
{
protected:
    // Constructed after the base class has unlocked and read the race, so it is not yet there
    // during that setup.
    AnalyticsRecorder events;
};

TEST_F(DedOzavaTest, TheRaceRunsFromTuesdayToThursday)
{
    const auto isActiveAt = [](DateTime utc) {
        SetNow(utc);
        return Race().Schedule().IsActive(Now());
    };
    EXPECT_TRUE(isActiveAt(DateTime(2026, 3, 5, 7, 59, 59)));
    EXPECT_FALSE(isActiveAt(DateTime(2026, 3, 5, 8, 0, 0)));
    // Relies on the clock that the previous check left at Thursday 08:00 UTC, the first inactive
    // second. From there it is exactly five days to the next start, on Tuesday the 10th.
    EXPECT_EQ(Race().StartRound().Failure, Failure::Inactive);
    EXPECT_EQ(Race().Snapshot().RemainingSeconds, 5 * SecondsPerDay);
    EXPECT_FALSE(isActiveAt(DateTime(2026, 3, 10, 7, 59, 59)));
    EXPECT_TRUE(isActiveAt(DateTime(2026, 3, 10, 8, 0, 0)));
}

TEST_F(DedOzavaTest, ItIsLockedBelowItsLevel)
{
    PlayerData::SetClearLevel(39);
    EXPECT_EQ(Race().StartRound().Failure, Failure::Locked);
    EXPECT_FALSE(Race().Snapshot().IsIconVisible());
}

TEST_F(DedOzavaTest, TenWinsAcrossRestartsPayEachChestOnce)
{
    const int gold = Wallet().Gold;
    EXPECT_EQ(Race().ClaimMilestone(0).Failure, Failure::NothingToClaim);
    for (int round = 1; round <= DedOzavaConfig::RoundCount; ++round)
    {
        WinRound();
        Restart();
    }
    EXPECT_EQ(Race().Snapshot().State, State::Finished);
    EXPECT_EQ(Race().StartRound().Failure, Failure::InvalidState);
    // The ten rounds together give 50 minutes, counted from an unchanged clock. This is checked
    // before the chests are opened, and gold after them.
    EXPECT_EQ(Wallet().HeartUnlimitedTime, Now() + 50 * SecondsPerMinute);

    for (int chest = 0; chest < DedOzavaConfig::MilestoneCount; ++chest)
    {
        EXPECT_TRUE(Race().ClaimMilestone(chest).Succeeded);
        Restart();
        EXPECT_EQ(Race().ClaimMilestone(chest).Failure, Failure::NothingToClaim);
    }
    EXPECT_EQ(Wallet().Gold, gold + 1600);

    Advance(SecondsPerWeek);
    // This read, a week later, lets the service close the old cycle, whose event is counted below.
    // The counts also show that the restarts sent no event twice.
    Race().Snapshot();
    EXPECT_EQ(events["kt_dedozava_round_end"].size(), 10u);
    EXPECT_EQ(events["kt_dedozava_reward_claim"].size(), 4u);
    EXPECT_EQ(events["kt_dedozava_cycle_complete"].size(), 1u);
}

TEST_F(DedOzavaTest, AFailedSaveUndoesAWinAndAChest)
{
    // Two wins make the first chest claimable, so its claim below fails on the save and not for
    // want of a reward. The third round gives ForceWin something to win.
    WinRound();
    WinRound();
    Race().StartRound();
    const std::string before = PlayerJson();
    FailSaves();
    EXPECT_EQ(Dev().ForceWin().Failure, Failure::SaveFailed);
    EXPECT_EQ(Race().ClaimMilestone(0).Failure, Failure::SaveFailed);
    EXPECT_TRUE(TakeError("DedOzava"));
    EXPECT_EQ(PlayerJson(), before);
    FailSaves(false);
}

TEST_F(DedOzavaTest, TheOpponentSurvivesARestartAndCannotWinWhileThePlayerIsAway)
{
    const DedOzavaSnapshot started = Race().StartRound().Snapshot;
    EXPECT_FALSE(started.BotAvatarId.empty());
    Advance(10 * SecondsPerHour);
    Restart();
    const DedOzavaSnapshot back = Race().Snapshot();
    EXPECT_EQ(back.BotNickname, started.BotNickname);
    EXPECT_EQ(back.State, State::Playing);
    // Ten hours away are enough for some fish but never for the win. Once a stage has started, a
    // single second is enough for the opponent to finish.
    EXPECT_EQ(back.BotFish, 3);

    Race().NotifyStageStarted(41);
    Advance(1);
    const DedOzavaSnapshot lost = Race().Snapshot();
    EXPECT_EQ(lost.PendingResult, Outcome::Lose);
    // A lost round still moves the race on to round 2, while the display stays on round 1 with the
    // result pending.
    EXPECT_EQ(lost.DisplayRound, 1);
    EXPECT_EQ(lost.Round, 2);
    EXPECT_EQ(Race().RecordRoundStageClear(3).Failure, Failure::InvalidState);
}

TEST_F(DedOzavaTest, ChestsOutlastTheActiveDaysButNotTheCycle)
{
    WinRound();
    WinRound();
    EXPECT_TRUE(Race().CompleteGuide());
    Advance(3 * SecondsPerDay);
    // Friday the 6th lies after the active days but within the cycle; four days later, on the
    // 10th, the next cycle has begun and the unclaimed chest is gone.
    EXPECT_EQ(Race().Snapshot().State, State::Ended);
    EXPECT_TRUE(Race().Snapshot().HasClaimableMilestone());

    Advance(4 * SecondsPerDay);
    const DedOzavaSnapshot next = Race().Snapshot();
    EXPECT_EQ(next.State, State::Ready);
    EXPECT_EQ(next.TotalWins, 0);
    EXPECT_FALSE(next.HasClaimableMilestone());
    // The guide was completed in the earlier cycle and stays so, unlike the wins.
    EXPECT_FALSE(Race().CompleteGuide());
    EXPECT_EQ(events["kt_dedozava_cycle_complete"].size(), 1u);
}

TEST_F(DedOzavaTest, TheOpponentSlowsDownWhenItLeadsAndOnItsLastStage)
{
    DedOzavaConfig config = DedOzavaRuntime::Config();
    // Equal limits take the chance out of the stage times, so that the seconds below can be exact.
    config.Bot.StageJitterMin = config.Bot.StageJitterMax = 1.0f;
    DedOzavaSaveData data;
    const DedOzavaP50Table noTable;
    DedOzavaBotSimulator bot(data, config, noTable);
    CountedRandom rng(1, 0);
    const auto advance = [&](double seconds) { return bot.Advance(rng, [] { return 41; }, seconds, false); };

    // 160 s times the round's 1.33, and then times 1.1 for the lead and 1.6 for the last stage.
    advance(212.0);
    EXPECT_EQ(data.bot.fish, 0);
    advance(1.0);
    EXPECT_EQ(data.bot.fish, 3);
    EXPECT_FALSE(advance(374.0));
    EXPECT_TRUE(advance(1.0));
}

TEST_F(DedOzavaTest, AnOpponentNeverHasThePlayersName)
{
    CountedRandom rng(1, 0);
    // The catalog skips the comment line, strips the carriage return and drops the repeated word.
    // One adjective and one noun leave a single possible name, so a clash with the player is
    // certain.
    const DedOzavaBotLooks looks{DedOzavaNameCatalog::Parse("# words\nSly\r\nSly\n", "Cod"), {"avatar"}, {"frame"}};
    EXPECT_EQ(looks.Names.Adjectives, std::vector<std::string>{"Sly"});
    EXPECT_EQ(DedOzavaBotFactory::Create(looks, "Other", {}, rng).nickname, "Sly Cod");
    // The names are compared without regard to case or outer spaces, and a clash is settled by
    // adding something after the name.
    EXPECT_TRUE(DedOzavaBotFactory::Create(looks, " sly cod ", {}, rng).nickname.starts_with("Sly Cod "));
}

TEST(DedOzavaPresenceTest, ThePlayerIsAwayBeforeTheLaunchAndAWhileAfterAStage)
{
    using Pieces = std::vector<std::pair<std::int64_t, bool>>;
    DedOzavaPresence presence(100);
    const auto split = [&] {
        Pieces pieces;
        // Returning false lets the split go on, so all pieces are collected.
        presence.Split(0, 1000, 300, [&](std::int64_t seconds, bool away) {
            pieces.emplace_back(seconds, away);
            return false;
        });
        return pieces;
    };
    // The launch is at 100. Outside a stage the player counts as present for 300 seconds, until
    // 400, and as away for the remaining 600.
    EXPECT_EQ(split(), (Pieces{{100, true}, {300, false}, {600, true}}));
    presence.EnterStage(1);
    EXPECT_EQ(split(), (Pieces{{100, true}, {900, false}}));
    presence.SetForeground(false, 100);
    EXPECT_EQ(split(), (Pieces{{100, true}, {900, true}}));
}

TEST(DedOzavaPaceTest, TheTableFallsBackFromBToAAndCountsBadRows)
{
    // The lower-case b is accepted, and the row without a variant serves level 2 even when B is
    // asked for. The two skipped rows are the one with variant C and the lone x.
    const std::string csv = "level,variant,seconds\n1,A,10\n1,b,20\n2,,30\n3,C,5\nx\n";
    const DedOzavaP50Table table = DedOzavaP50Table::Parse(csv);
    EXPECT_EQ(table.TryGet({1, Core::StageAbVariant::B}), 20.0f);
    EXPECT_EQ(table.TryGet({2, Core::StageAbVariant::B}), 30.0f);
    EXPECT_FALSE(table.TryGet({3}));
    EXPECT_EQ(DedOzavaServerConfig::P50Errors(csv),
              std::vector<std::string>{"[DedOzava] p50 table skipped 2 invalid row(s)"});
}

TEST(DedOzavaPaceTest, ThePaceIsTheClampedMedianOfClearsInOneSitting)
{
    DedOzavaSaveData save;
    // The gaps are 4, 100, 3896 and 140 seconds against an expected 100. The first is too short
    // and the third too long to count, leaving 1.0 and 1.4. A gap that is dropped still moves the
    // starting point for the next one.
    for (const int time : {1000, 1004, 1104, 5000, 5140})
        DedOzavaPaceHistory::RecordClear(save, time, 100.0f, 50);
    EXPECT_EQ(save.paceRatios, (std::vector{1.0f, 1.4f}));
    // The median of 1.0 and 1.4 is 1.2, which an upper limit of 1.1 cuts to 1.1. With three ratios
    // required, two are too few and the pace is the neutral 1.0.
    EXPECT_FLOAT_EQ(DedOzavaPaceCalculator::Compute(save.paceRatios, 2, 0.7f, 1.5f), 1.2f);
    EXPECT_FLOAT_EQ(DedOzavaPaceCalculator::Compute(save.paceRatios, 2, 0.7f, 1.1f), 1.1f);
    EXPECT_FLOAT_EQ(DedOzavaPaceCalculator::Compute(save.paceRatios, 3, 0.7f, 1.5f), 1.0f);
}

TEST_F(DedOzavaTest, ThePaceIsFixedByTheCyclesFirstRound)
{
    EXPECT_GT(DedOzavaPaceRecorder::Table().Count(), 0);
    Dev().FillPace(1.25f);
    WinRound();
    // Comes after the cycle's first round, so it must not change the pace already stored.
    Dev().FillPace(0.8f);
    WinRound();
    EXPECT_FLOAT_EQ(Dev().Save().userPace, 1.25f);
}

TEST_F(DedOzavaTest, ARemoteValueAppliesWholeOrNotAtAll)
{
    const DedOzavaConfig shipped = DedOzavaRuntime::Config();
    // A number written as a string is accepted, and settings that are not named keep their shipped
    // values.
    DedOzavaRuntime::SetRemoteConfigJson(R"({"unlockClearLevel": "55", "paceMax": 2})");
    EXPECT_EQ(DedOzavaRuntime::Config().UnlockClearLevel, 55);
    EXPECT_EQ(DedOzavaRuntime::Config().Rounds, shipped.Rounds);
    EXPECT_FALSE(Race().Snapshot().IsUnlocked);

    // Each refused text leads back to the shipped settings, not to the 55 applied above. In the
    // last one the valid unlock level is dropped together with the bad slowdown.
    const std::map<std::string, std::string> refusals{
        {"{", "is invalid"},
        {R"({"other": 1})", "has no known key"},
        {R"({"rounds": [{"targetFish": 6}]})", "missing botMultiplier"},
        {R"({"unlockClearLevel": 1, "awaySlowdown": 0.5})", "failed validation"}};
    for (const auto& [json, reason] : refusals)
    {
        DedOzavaRuntime::SetRemoteConfigJson(json);
        EXPECT_EQ(DedOzavaRuntime::Config(), shipped) << json;
        EXPECT_TRUE(Logged(reason)) << json;
    }
}
} // namespace
} // namespace Pourwell::DedOzava
