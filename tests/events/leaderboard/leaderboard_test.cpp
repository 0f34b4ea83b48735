/*
 * Checks the weekly leaderboard, the world and country boards, and the parts they are built from.
 * The first tests go through the service: a player joins, scores, lets weeks pass and claims, with
 * restarts and failing saves in between to show that a week is settled and paid once. The later
 * ones need no service and give the virtual players, their boards and the nickname list small
 * inputs of their own. Order matters throughout: unlocking comes before joining, and a finished
 * week has to be settled before its prize can be claimed.
 */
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

    // An assertion that fails in here leaves only this helper, and the calling test carries on, so
    // the failure is reported but later checks may fail after it.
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
    // 500 points keep the player in first place, which decides the rank and the prize checked
    // below.
    LeaderboardDevActions::AddScore(500);
    Advance(2 * SecondsPerDay);
    const std::vector<LeaderboardRowSnapshot> midweek = Service().GetBoard(LeaderboardBoard::Weekly);
    ASSERT_EQ(midweek.size(), 10u);
    EXPECT_GT(midweek[1].Score, 10);
    Restart();
    // The bots' scores have to come out the same after a restart, so they may depend on saved data
    // and the time but not on fresh random numbers.
    EXPECT_EQ(Service().GetBoard(LeaderboardBoard::Weekly), midweek);

    Advance(3 * SecondsPerWeek);
    // The first command after the week's end settles that week: rank 1 and 1000 gold wait to be
    // claimed. The clear itself belongs to the new week and is carried as a score of 1 until the
    // claim.
    const LeaderboardSnapshot settled = Service().RecordStageClear().Snapshot;
    EXPECT_EQ(std::tie(settled.LastRank, settled.PendingGold, settled.CarriedScore), std::tuple(1, 1000, 1));

    const std::string before = PlayerJson();
    FailSaves();
    EXPECT_EQ(Service().Claim().Failure, Reason::SaveFailed);
    EXPECT_TRUE(TakeError("[Leaderboard] Durable save failed"));
    EXPECT_EQ(PlayerJson(), before);
    FailSaves(false);

    // The claim also opens the new week for the player, and the carried point becomes its first
    // score.
    EXPECT_EQ(Service().Claim().Snapshot.MyWeeklyScore, 1);
    Restart();
    EXPECT_FALSE(Service().Claim().Succeeded);
    // One prize of 1000 on top of 400 gold; a second payment would make it 2400.
    EXPECT_EQ(PlayerData::Gold(), 1400);
    // Three weeks went by, and the player is placed in the one that holds the present moment, not
    // in the one after the week that was played.
    EXPECT_EQ(Service().Snapshot().CycleId, LeaderboardSchedule().GetCycleId(Now()));
}

TEST_F(Leaderboards, ARoomFollowsAClockSetBackAndRegrowsItsBots)
{
    Join();
    Advance(-SecondsPerWeek);
    // With one bot missing the room would be a row short. Reading it fills it up again to ten
    // rows, the player included.
    PlayerData::Feature<Leaderboard::LeaderboardSaveData>().bots.pop_back();
    EXPECT_EQ(Service().Snapshot().CycleId, DateTime(2026, 2, 23, 8).Unix());
    EXPECT_EQ(Service().GetBoard(LeaderboardBoard::Weekly).size(), 10u);
}

TEST_F(Leaderboards, ThePlayerStandsAmongTheBestOrAfterThem)
{
    PlayerData::SetClearLevel(40);
    std::vector<LeaderboardRowSnapshot> rows = Service().GetBoard(LeaderboardBoard::World);
    // The board lists the best 1000. A player who is not among them gets one more row at the end,
    // which carries the true rank and not the row's position.
    ASSERT_EQ(rows.size(), 1001u);
    EXPECT_EQ(rows.back().Rank, 20001);
    EXPECT_EQ(Service().Snapshot().MyCountryRank, 16001);

    PlayerData::SetClearLevel(5000);
    PlayerData::SetServerUserId("V_10a");
    rows = Service().GetBoard(LeaderboardBoard::World);
    // Now the player is among the best and takes one of the 1000 rows, so no row is added.
    ASSERT_EQ(rows.size(), 1000u);
    const int rank = Service().Snapshot().MyWorldRank;
    EXPECT_TRUE(rows.at(rank - 1).IsMe);
    // Compared as text, "V_10a" comes after "V_109" and before "V_11", so the neighbours show that
    // players on equal levels are ordered by their ids.
    EXPECT_EQ(rows[rank - 2].UserId, "V_109");
    EXPECT_EQ(rows[rank].UserId, "V_11");
}

TEST(VirtualPlayers, SlowDownNearTheLastLevel)
{
    EXPECT_EQ(LeaderboardVirtualPool::ComputeLevel(100, 0.01f, 10, 188, 50, 0.2f), 110);
    // Twice the growth rate of the line above, all later arguments equal, and still a gain of ten
    // levels, because this player comes close to level 188. The last line shows that 188 is never
    // passed.
    EXPECT_EQ(LeaderboardVirtualPool::ComputeLevel(130, 0.02f, 10, 188, 50, 0.2f), 140);
    EXPECT_EQ(LeaderboardVirtualPool::ComputeLevel(180, 0.02f, 100, 188, 50, 0.2f), 188);
}

/// Every entry ranked from scratch: the order that a board must keep, at any moment.
std::vector<std::pair<int, std::string>> RankedFromScratch(const LeaderboardVirtualPool& pool,
                                                           std::optional<LeaderboardCountry> country,
                                                           std::int64_t weekStart, std::int64_t now)
{
    std::vector<std::pair<int, std::string>> ranked;
    for (int index = 0; index < pool.Count(); ++index)
    {
        // Without a country the whole pool is ranked.
        if (!country || pool[index].Country == *country)
            ranked.emplace_back(pool.LevelAt(index, weekStart, now), pool[index].UserId);
    }
    std::ranges::sort(ranked, [](const auto& a, const auto& b) {
        return LeaderboardRanking::Compare(a.first, a.second, b.first, b.second) < 0;
    });
    return ranked;
}

TEST(VirtualBoards, RankAsTheWholePoolRankedFromScratch)
{
    // Three entries in a row start on the same level, since index / 3 drops the remainder, so ties
    // are common. The growth rates differ, and some are 0, so entries overtake each other as time
    // passes.
    std::vector<LeaderboardVirtualEntry> entries;
    for (int index = 0; index < 60; ++index)
    {
        entries.push_back({.UserId = "V_" + std::to_string(index),
                           .Country = index % 3 == 0 ? LeaderboardCountry::KR : LeaderboardCountry::EN,
                           .InitialLevel = static_cast<float>(30 - index / 3),
                           .GrowthRate = index % 4 == 0 ? 0.0f : 0.001f * static_cast<float>(index % 9)});
    }
    const LeaderboardVirtualPool pool(entries, 40, 10, 0.2f);
    const std::int64_t week = DateTime(2026, 3, 2).Unix();
    for (const std::optional<LeaderboardCountry> country :
         {std::optional<LeaderboardCountry>(), {LeaderboardCountry::KR}})
    {
        // One board serves all five moments, so whatever it keeps from one scan must not spoil the
        // next, even when the clock goes from 40 hours back to 2.
        LeaderboardVirtualBoard board(pool, 5, country);
        // Through the week, a clock set back, and into the next week.
        for (const std::int64_t now : {week, week + 3600, week + 40 * 3600, week + 7200, week + SecondsPerWeek + 60})
        {
            const std::int64_t start = now < week + SecondsPerWeek ? week : week + SecondsPerWeek;
            board.Scan(start, now);
            const auto ranked = RankedFromScratch(pool, country, start, now);
            // Three places for the player: level with the third entry, where the id decides the
            // order, then at 0 near the bottom and at 99 near the top.
            for (const auto& [score, userId] : {std::pair{ranked[2].first, std::string("V_5")}, {0, "me"}, {99, "me"}})
            {
                const LeaderboardRowSnapshot me{.UserId = userId, .Score = score, .IsMe = true};
                const auto ahead = std::ranges::count_if(ranked, [&](const auto& other) {
                    return LeaderboardRanking::Compare(other.first, other.second, score, userId) < 0;
                });
                EXPECT_EQ(board.RankOf(me), ahead + 1) << userId << " at " << score << ", " << now - week;
                const std::vector<LeaderboardRowSnapshot>& rows = board.Rows(me);
                for (const LeaderboardRowSnapshot& row : rows)
                {
                    if (row.IsMe)
                        continue;
                    // Turns a rank into an index of the list without the player. With two entries
                    // ahead the player is third: rank 2 is index 1, and rank 4 is index 2, one
                    // less because the player's row is skipped.
                    const int place = row.Rank - 1 - (row.Rank > ahead + 1 ? 1 : 0);
                    EXPECT_EQ(std::pair(row.Score, row.UserId), ranked.at(place)) << row.Rank;
                }
            }
        }
    }
}

TEST(Nicknames, AShortListIsMadeUpWithNumbers)
{
    LeaderboardRandom rng(3);
    const auto catalog = LeaderboardNicknameCatalog::Parse("", "", "Ann,Bo\r\nAnn Cy");
    const std::vector<std::string> names = catalog.Pick(LeaderboardCountry::EN, 7, rng);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 7u);
    // The list holds fewer than seven different names, so the last ones picked are listed names
    // with an ending added, and all seven still differ.
    EXPECT_THAT(names.back(), ::testing::StartsWith("Ann_"));
    EXPECT_THAT(catalog.Names(LeaderboardCountry::KR), ::testing::ElementsAre("Player"));
}
} // namespace
} // namespace Pourwell::Leaderboard
