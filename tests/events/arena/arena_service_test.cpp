/*
 * Plays the Arena's weekly season through the real service, with a table of two loop levels, a
 * clock that the tests set and saves that can be made to fail. A player joins, clears the loop's
 * levels for medals, and after the reset must claim the result before a new stage is given; a
 * clear made in between is carried into the next season. The tests also fix how the cutline caps
 * the main levels, and the numbers from which rivals and seasons are computed.
 */
#include "app/player/player_data.h"
#include "engine/system/resources.h"
#include "events/arena/arena_rivals.h"
#include "events/arena/arena_runtime.h"
#include "support/services/services_test.h"

#include <gmock/gmock.h>

namespace Pourwell::Arena
{
namespace
{
using enum ArenaFailureReason;

// The first season ends here, on a Monday at 8:00, and later ones follow every seven days.
const DateTime FirstReset(2026, 3, 9, 8);
constexpr int LastMainLevel = 188;
constexpr int Cutline = 150;

struct ArenaServiceTest : ServicesTest
{
    ArenaServiceTest() { UseShortTable(); }

    static const ArenaService& Service() { return ArenaRuntime::Service(); }
    static ArenaFailureReason ClearNext()
    {
        return Service().RecordClear(Service().Snapshot().CurrentLevelIndex).Reason;
    }

    static void UseShortTable()
    {
        // Level 150 is provided beside the two loop levels because the first row names it as the
        // cutline.
        for (const char* level : {"LevelData/1", "LevelData/2", "LevelData/150"})
            Resources::Override(level, "{}");
        Resources::Override("Arena/Arena",
                            "index,level,tier,cups,time_ratio,cutline\n1,1,low,10,1,150\n2,2,high,30,0.5");
    }

    void Relaunch()
    {
        Restart();
        // The table is put in again after the restart, so the relaunched service reads the same
        // two rows as before.
        UseShortTable();
    }

    static void JoinAt(int clearLevel)
    {
        PlayerData::SetClearLevel(clearLevel);
        ASSERT_EQ(Service().Join().Reason, None);
    }
};

TEST_F(ArenaServiceTest, ASeasonIsPlayedSettledAndPaidOnce)
{
    EXPECT_EQ(Service().Join().Reason, Locked);
    JoinAt(LastMainLevel);
    for (int clears = 0; clears < 3; ++clears)
        EXPECT_EQ(ClearNext(), None);
    EXPECT_EQ(Service().RecordClear(1).Reason, StageMismatch);
    EXPECT_TRUE(TakeError("Clear for level 1 does not match loop position 1 (level 2)."));
    // Three clears over two rows pay 10 + 30 + 10, and the mismatched clear adds nothing. The
    // third clear began the second lap.
    EXPECT_EQ(Service().Snapshot().Medals, 50);
    EXPECT_EQ(Service().AssignStage().Lap, 2);
    ArenaRuntime::CreateDevActions().AddMedals(100000);

    SetNow(FirstReset.AddSeconds(-1));
    EXPECT_EQ(Service().Claim().Reason, NothingToClaim);
    SetNow(FirstReset.AddDays(8));
    // The season is over but unclaimed, so this clear of level 2 is kept for the next one, which
    // starts with its 30 medals and one round.
    EXPECT_EQ(ClearNext(), None);
    EXPECT_EQ(Service().AssignStage().Reason, ResultPending);
    Relaunch();
    EXPECT_EQ(Service().Snapshot().MyRank, 1);
    EXPECT_EQ(Service().Claim().Reason, None);
    Relaunch();
    EXPECT_EQ(Service().Claim().Reason, NothingToClaim);

    const ArenaSnapshot next = Service().Snapshot();
    EXPECT_EQ(PlayerData::Gold(), 3400);
    // Eight days after the first reset lies in the week that began on day seven.
    EXPECT_EQ(next.SeasonId, FirstReset.AddDays(7).Unix());
    EXPECT_EQ(std::tuple(next.State, next.Rounds, next.Medals, next.HighRound),
              std::tuple(ArenaState::Active, 1, 30, 3));
}

TEST_F(ArenaServiceTest, TheRivalsAreTheSameAfterARestartOrARestoreWithoutThem)
{
    JoinAt(LastMainLevel);
    Advance(3 * SecondsPerDay);
    const std::vector<ArenaRowSnapshot> board = Service().GetBoard();
    ASSERT_EQ(board.size(), 10u);
    EXPECT_TRUE(board.back().IsMe);
    EXPECT_EQ(board.front().RewardGold(), 3000);
    EXPECT_EQ(std::ranges::count(board, Leaderboard::LeaderboardCountry::JP, &ArenaRowSnapshot::Country), 1);

    Relaunch();
    // With the saved rivals gone they have to be generated again, and must come out identical.
    PlayerData::Feature<Arena::ArenaSaveData>().bots.clear();
    EXPECT_EQ(Service().GetBoard(), board);
    ArenaRuntime::CreateDevActions().RegenerateBots();
    EXPECT_NE(Service().GetBoard(), board);
}

TEST_F(ArenaServiceTest, TheCutlineHoldsTheMainLevelsAndOpensTheArenaForOneSeason)
{
    EXPECT_EQ(ArenaRuntime::MainStageCap(), Cutline);
    JoinAt(Cutline);
    EXPECT_EQ(ArenaRuntime::MainStageCap(), Cutline);

    ArenaRuntime::CreateDevActions().ForceSettle();
    // A cap of 0 means that the main levels are not held.
    EXPECT_EQ(ArenaRuntime::MainStageCap(), 0);
    EXPECT_EQ(ClearNext(), None);
    EXPECT_EQ(Service().Claim().Reason, None);
    EXPECT_EQ(Service().AssignStage().Reason, Locked);

    PlayerData::SetClearLevel(LastMainLevel);
    // The carried clear was of the first row, hence 10 medals.
    EXPECT_EQ(Service().Snapshot().Medals, 10) << "Whoever has joined once is entered again, with the carried clear.";
}

TEST_F(ArenaServiceTest, APlayerWhoIsPastTheCutlineIsNeitherHeldNorLetIn)
{
    PlayerData::SetClearLevel(Cutline + 1);
    EXPECT_EQ(ArenaRuntime::MainStageCap(), 0);
    EXPECT_FALSE(Service().Snapshot().IsUnlocked);
}

TEST_F(ArenaServiceTest, AFailedSaveChangesNothing)
{
    JoinAt(LastMainLevel);
    ArenaRuntime::CreateDevActions().AddMedals(100000);
    for (const bool settled : {false, true})
    {
        const std::string before = PlayerJson();
        SetNow(FirstReset);
        FailSaves();
        EXPECT_EQ(ClearNext(), SaveFailed);
        // On the first pass the settlement itself cannot be saved, so there is no result to claim.
        // Reading the snapshot at the end of that pass settles the season, and on the second pass
        // it is the claim that fails.
        EXPECT_EQ(Service().Claim().Reason, settled ? SaveFailed : NothingToClaim);
        FailSaves(false);
        EXPECT_EQ(PlayerJson(), before);
        EXPECT_TRUE(Service().Snapshot().HasPendingResult());
    }
    EXPECT_TRUE(TakeError("[Arena] Durable save failed: "));
}

TEST_F(ArenaServiceTest, TheRivalsCurvesAndTheSeasonsNumbersArePinned)
{
    const ArenaConfig& config = ArenaRuntime::Config();
    EXPECT_EQ(static_cast<std::uint32_t>(ArenaBotMedals::Fnv1a32("V_0")), 0xdcb498a4u);
    EXPECT_NEAR(ArenaBotMedals::DailyMult(0, 2, config), 1.40313, 1e-9);
    EXPECT_EQ(ArenaBotMedals::MedalsAt({.basePerHour = 10.0f}, 36.0, config), 306);
    // Equal medals are ordered by id as text, where "V_10" comes before "V_9".
    EXPECT_LT(ArenaRanking::Compare(5, "V_10", 5, "V_9"), 0);
    EXPECT_EQ(Service().Schedule().GetSeasonIndex(DateTime(2025, 1, 13, 8).Unix()), 1);
    // Season 0 starts on January 6 at 8:00. An hour earlier must round down to -1, not towards
    // zero.
    EXPECT_EQ(Service().Schedule().GetSeasonIndex(DateTime(2025, 1, 6, 7).Unix()), -1);
}

TEST_F(ArenaServiceTest, InvalidSettingsLeaveTheMainLevelsUncapped)
{
    ArenaConfig config = ArenaRuntime::Config();
    // One row breaks two rules: its item is empty, and its ranks 1 to 2 reach into the next
    // bracket.
    config.RankRewards[0] = {1, 2, 0, {{}}};
    EXPECT_THAT(config.Validate(), testing::ElementsAre("Rank 1..2 has an invalid item reward (None x0).",
                                                        "Rank reward brackets overlap."));

    Resources::Override(ArenaConfig::ResourcePath, ToJsonText(config));
    // The service is dropped so that the next use builds it from the changed settings.
    ArenaRuntime::ResetService();
    EXPECT_THROW(Service(), InvalidOperationError);
    EXPECT_EQ(ArenaRuntime::MainStageCap(), 0);
}
} // namespace
} // namespace Pourwell::Arena
