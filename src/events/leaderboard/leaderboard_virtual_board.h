#pragma once

#include "events/leaderboard/leaderboard_snapshot.h"
#include "events/leaderboard/leaderboard_virtual_pool.h"

namespace Pourwell::Leaderboard
{
/// The pool, or one country of it, ranked by level. It looks at the pool once a minute, and keeps what it has worked
/// out from that for as long as the player's row stays the same.
class LeaderboardVirtualBoard
{
public:
    /// The pool must outlive it.
    LeaderboardVirtualBoard(const LeaderboardVirtualPool& pool, int displayCount,
                            std::optional<LeaderboardCountry> country);

    void Scan(std::int64_t periodStart, std::int64_t now);
    int RankOf(const LeaderboardRowSnapshot& me);
    /// The best rows, with the player's among them or else after them.
    const std::vector<LeaderboardRowSnapshot>& Rows(const LeaderboardRowSnapshot& me);

private:
    /// An entry's level, and where it is in the pool.
    struct Standing
    {
        int score = 0;
        int index = 0;
    };

    void ForgetUnlessFor(const LeaderboardRowSnapshot& me);
    /// Below 0 when the first ranks ahead of the second. The ids are read only between equal levels.
    int Compare(const Standing& standing, int score, std::string_view userId) const;
    LeaderboardRowSnapshot RowOf(const Standing& standing, int rank) const;

    const LeaderboardVirtualPool& _pool;
    int _displayCount;
    /// The indices in the pool of those on this board.
    std::vector<int> _members;
    /// The week and the minute.
    std::optional<std::pair<std::int64_t, std::int64_t>> _scannedAt;
    std::vector<Standing> _standings;
    bool _isSorted = false;
    std::optional<LeaderboardRowSnapshot> _me;
    std::optional<int> _myRank;
    std::vector<LeaderboardRowSnapshot> _rows;
};
} // namespace Pourwell::Leaderboard
