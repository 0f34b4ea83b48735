#include "events/leaderboard/leaderboard_dev_actions.h"
#include "events/leaderboard/leaderboard_weekly_bots.h"
#include "support/services/services_test.h"

namespace Pourwell::Leaderboard
{
namespace
{
using Reason = LeaderboardFailureReason;

class Leaderboards : public ServicesTest
{
protected:
    static LeaderboardService& Service() { return LeaderboardRuntime::Service(); }

    static void Join()
    {
        LeaderboardDevActions::Unlock();
        ASSERT_TRUE(Service().Join().Succeeded);
    }
};

TEST_F(Leaderboards, CommandsAreRefusedOutOfTurn)
{
    EXPECT_EQ(Service().Join().Failure, Reason::Locked);
    EXPECT_EQ(Service().RecordStageClear().Failure, Reason::NotJoined);
    Join();
    EXPECT_EQ(Service().Join().Failure, Reason::InvalidState);
    EXPECT_EQ(Service().Claim().Failure, Reason::NothingToClaim);
}

TEST_F(Leaderboards, AWeekIsPlayedSettledAndPaidOnce)
{
    Join();
    LeaderboardDevActions::AddScore(500);
    Advance(2 * SecondsPerDay);
    const std::vector<LeaderboardRowSnapshot> midweek = Service().GetBoard(LeaderboardBoard::Weekly);
    ASSERT_EQ(midweek.size(), 10u);
    EXPECT_GT(midweek[1].Score, 10);
    Restart();
    EXPECT_EQ(Service().GetBoard(LeaderboardBoard::Weekly), midweek);

    Advance(3 * SecondsPerWeek);
    const LeaderboardSnapshot settled = Service().RecordStageClear().Snapshot;
    EXPECT_EQ(std::tie(settled.LastRank, settled.PendingGold, settled.CarriedScore), std::tuple(1, 1000, 1));

    const std::string before = PlayerJson();
    FailSaves();
    EXPECT_EQ(Service().Claim().Failure, Reason::SaveFailed);
    EXPECT_TRUE(TakeError("[Leaderboard] Durable save failed"));
    EXPECT_EQ(PlayerJson(), before);
    FailSaves(false);

    EXPECT_EQ(Service().Claim().Snapshot.MyWeeklyScore, 1);
    Restart();
    EXPECT_FALSE(Service().Claim().Succeeded);
    EXPECT_EQ(PlayerData::Gold(), 1400);
    EXPECT_EQ(Service().Snapshot().CycleId, LeaderboardSchedule().GetCycleId(Now()));
}

TEST_F(Leaderboards, ARoomFollowsAClockSetBackAndRegrowsItsBots)
{
    Join();
    Advance(-SecondsPerWeek);
    PlayerData::Feature<Leaderboard::LeaderboardSaveData>().bots.pop_back();
    EXPECT_EQ(Service().Snapshot().CycleId, DateTime(2026, 2, 23, 8).Unix());
    EXPECT_EQ(Service().GetBoard(LeaderboardBoard::Weekly).size(), 10u);
}

TEST_F(Leaderboards, ThePlayerStandsAmongTheBestOrAfterThem)
{
    PlayerData::SetClearLevel(40);
    std::vector<LeaderboardRowSnapshot> rows = Service().GetBoard(LeaderboardBoard::World);
    ASSERT_EQ(rows.size(), 1001u);
    EXPECT_EQ(rows.back().Rank, 20001);
    EXPECT_EQ(Service().Snapshot().MyCountryRank, 16001);

    PlayerData::SetClearLevel(5000);
    PlayerData::SetServerUserId("V_10a");
    rows = Service().GetBoard(LeaderboardBoard::World);
    ASSERT_EQ(rows.size(), 1000u);
    const int rank = Service().Snapshot().MyWorldRank;
    EXPECT_TRUE(rows.at(rank - 1).IsMe);
    EXPECT_EQ(rows[rank - 2].UserId, "V_109");
    EXPECT_EQ(rows[rank].UserId, "V_11");
}

TEST(VirtualPlayers, SlowDownNearTheLastLevel)
{
    EXPECT_EQ(LeaderboardVirtualPool::ComputeLevel(100, 0.01f, 10, 188, 50, 0.2f), 110);
    EXPECT_EQ(LeaderboardVirtualPool::ComputeLevel(130, 0.02f, 10, 188, 50, 0.2f), 140);
    EXPECT_EQ(LeaderboardVirtualPool::ComputeLevel(180, 0.02f, 100, 188, 50, 0.2f), 188);
}

TEST(Nicknames, AShortListIsMadeUpWithNumbers)
{
    LeaderboardRandom rng(3);
    const auto catalog = LeaderboardNicknameCatalog::Parse("", "", "Ann,Bo\r\nAnn Cy");
    const std::vector<std::string> names = catalog.Pick(LeaderboardCountry::EN, 7, rng);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 7u);
    EXPECT_THAT(names.back(), ::testing::StartsWith("Ann_"));
    EXPECT_THAT(catalog.Names(LeaderboardCountry::KR), ::testing::ElementsAre("Player"));
}
} // namespace
} // namespace Pourwell::Leaderboard
