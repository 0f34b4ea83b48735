/*
 * Ranks the pool's members of one board by their level at a given minute and fits one player's row
 * among them. The constructor fixes who belongs, Scan computes the standings, and RankOf and Rows
 * answer from them, so Scan has to come first: before it the standings are empty and the player
 * ranks 1. Two caches are at work, the standings keyed by period and minute, and the rank and rows
 * keyed by the player's row.
 */
#include "events/leaderboard/leaderboard_virtual_board.h"

#include "base/numbers.h"

namespace Pourwell::Leaderboard
{
LeaderboardVirtualBoard::LeaderboardVirtualBoard(const LeaderboardVirtualPool& pool, int displayCount,
                                                 std::optional<LeaderboardCountry> country)
    : _pool(pool), _displayCount(displayCount)
{
    for (int index = 0; index < _pool.Count(); ++index)
    {
        if (!country || _pool.CountryAt(index) == *country)
            _members.push_back(index);
    }
    _standings.reserve(_members.size());
}

void LeaderboardVirtualBoard::Scan(std::int64_t periodStart, std::int64_t now)
{
    const std::pair moment(periodStart, now / SecondsPerMinute);
    // The exchange stores the new key and compares the old one in a single step. A second call
    // within the same minute leaves everything as it is, so the levels are those of the first
    // call's second.
    if (std::exchange(_scannedAt, moment) == moment)
        return;
    _standings.clear();
    const float hours = LeaderboardVirtualPool::ElapsedHours(periodStart, now);
    for (const int index : _members)
        _standings.push_back({_pool.LevelAfter(index, hours), index});
    _isSorted = false;
    // An empty _me equals no row, so the next RankOf or Rows drops the rank and rows that came
    // from the old standings.
    _me.reset();
}

int LeaderboardVirtualBoard::RankOf(const LeaderboardRowSnapshot& me)
{
    ForgetUnlessFor(me);
    if (!_myRank)
    {
        // One more than the number of standings ahead. This needs no sorted order, so it works
        // before and after the partial sort.
        _myRank = 1;
        for (const Standing& other : _standings)
            *_myRank += Compare(other, me.Score, me.UserId) < 0 ? 1 : 0;
    }
    return *_myRank;
}

const std::vector<LeaderboardRowSnapshot>& LeaderboardVirtualBoard::Rows(const LeaderboardRowSnapshot& me)
{
    LeaderboardRowSnapshot myRow = me;
    myRow.Rank = RankOf(me);
    // Finished rows hold at least the player's own, even on a board without members, so empty
    // means not built yet.
    if (!_rows.empty())
        return _rows;

    const int count = std::min(_displayCount, CountOf(_standings));
    if (!std::exchange(_isSorted, true))
    {
        // Puts just the first count places in order; those behind them stay unsorted and must not
        // be read by rank.
        std::ranges::partial_sort(_standings, _standings.begin() + count, [this](const Standing& a, const Standing& b) {
            return a.score != b.score ? a.score > b.score : Compare(a, b.score, _pool[b.index].UserId) < 0;
        });
    }
    // The player takes a place of their own, so later ranks read one standing earlier. With count
    // 3 and the player at 2, rank 1 is standing 0, rank 2 the player and rank 3 standing 1.
    for (int rank = 1; rank <= count; ++rank)
        _rows.push_back(rank == myRow.Rank ? myRow : RowOf(_standings[rank - (rank > myRow.Rank ? 2 : 1)], rank));
    if (myRow.Rank > count)
        _rows.push_back(myRow);
    return _rows;
}

void LeaderboardVirtualBoard::ForgetUnlessFor(const LeaderboardRowSnapshot& me)
{
    if (_me == me)
        return;
    _me = me;
    _myRank.reset();
    _rows.clear();
}

int LeaderboardVirtualBoard::Compare(const Standing& standing, int score, std::string_view userId) const
{
    const std::string_view ownId = standing.score == score ? std::string_view(_pool[standing.index].UserId) : "";
    return LeaderboardRanking::Compare(standing.score, ownId, score, userId);
}

LeaderboardRowSnapshot LeaderboardVirtualBoard::RowOf(const Standing& standing, int rank) const
{
    const LeaderboardVirtualEntry& entry = _pool[standing.index];
    return {.Rank = rank,
            .UserId = entry.UserId,
            .Nickname = entry.Nickname,
            .AvatarId = entry.AvatarId,
            .FrameId = entry.FrameId,
            .Score = standing.score,
            .Country = entry.Country};
}
} // namespace Pourwell::Leaderboard
