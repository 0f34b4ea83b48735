#include "events/leaderboard/leaderboard_virtual_board.h"

#include "base/numbers.h"

namespace Pourwell::Leaderboard
{
LeaderboardVirtualBoard::LeaderboardVirtualBoard(const LeaderboardVirtualPool& pool, int displayCount,
                                                 std::optional<LeaderboardCountry> country)
    : _pool(pool), _displayCount(displayCount), _country(country)
{
}

void LeaderboardVirtualBoard::Scan(std::int64_t periodStart, std::int64_t now)
{
    const std::pair moment(periodStart, now / SecondsPerMinute);
    if (std::exchange(_scannedAt, moment) == moment)
        return;
    _standings.clear();
    for (int index = 0; index < _pool.Count(); ++index)
    {
        if (!_country || _pool[index].Country == *_country)
            _standings.push_back({_pool.LevelAt(index, periodStart, now), _pool[index].UserId, index});
    }
    _isSorted = false;
    _me.reset();
}

int LeaderboardVirtualBoard::RankOf(const LeaderboardRowSnapshot& me)
{
    ForgetUnlessFor(me);
    if (!_myRank)
        _myRank = LeaderboardRanking::RankOf(me.Score, me.UserId, _standings);
    return *_myRank;
}

const std::vector<LeaderboardRowSnapshot>& LeaderboardVirtualBoard::Rows(const LeaderboardRowSnapshot& me)
{
    LeaderboardRowSnapshot myRow = me;
    myRow.Rank = RankOf(me);
    if (!_rows.empty())
        return _rows;

    const int count = std::min(_displayCount, CountOf(_standings));
    if (!std::exchange(_isSorted, true))
    {
        std::ranges::partial_sort(_standings, _standings.begin() + count, [](const Standing& a, const Standing& b) {
            return LeaderboardRanking::Compare(a.score, a.userId, b.score, b.userId) < 0;
        });
    }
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
