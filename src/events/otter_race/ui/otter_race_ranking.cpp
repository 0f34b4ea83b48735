/*
 * Finds a rank by counting: it is 1 plus the number of lanes that stand ahead, with Beats settling
 * equal wins.
 */
#include "events/otter_race/ui/otter_race_ranking.h"

namespace Pourwell
{
int OtterRaceRanking::RankOf(std::span<const int> wins, int lane)
{
    const int count = static_cast<int>(wins.size());
    if (lane < 0 || lane >= count)
        return 1;
    int rank = 1;
    for (int other = 0; other < count; ++other)
    {
        if (other == lane)
            continue;
        // For wins {2, 3, 2} lane 1 is first, lane 0 second by its tie, and lane 2 third.
        if (wins[other] > wins[lane] || (wins[other] == wins[lane] && Beats(other, lane)))
            ++rank;
    }
    return rank;
}

bool OtterRaceRanking::Beats(int other, int lane)
{
    // Meant for two different lanes; RankOf skips the lane itself before asking.
    return other == 0 || (lane != 0 && other < lane);
}

std::vector<int> OtterRaceRanking::Ranks(std::span<const int> wins)
{
    std::vector<int> ranks;
    ranks.reserve(wins.size());
    for (int lane = 0; lane < static_cast<int>(wins.size()); ++lane)
        ranks.push_back(RankOf(wins, lane));
    return ranks;
}

int OtterRaceRanking::LeaderLane(std::span<const int> wins)
{
    for (int lane = 0; lane < static_cast<int>(wins.size()); ++lane)
    {
        if (RankOf(wins, lane) == 1)
            return lane;
    }
    return 0;
}
} // namespace Pourwell
