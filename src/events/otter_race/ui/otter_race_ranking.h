#pragma once

#include <span>
#include <vector>

namespace Pourwell
{
/// Ranks the racers by their wins. The order is total: the player, in lane 0, wins every tie, and among the others the
/// lower lane does, so that exactly one lane is first and no rank repeats.
class OtterRaceRanking
{
public:
    /// From 1; 1 for a lane outside the list.
    static int RankOf(std::span<const int> wins, int lane);
    /// Whether lane other wins a tie against lane.
    static bool Beats(int other, int lane);
    /// The rank of every lane.
    static std::vector<int> Ranks(std::span<const int> wins);
    /// The first lane that ranks first; 0 for no racers.
    static int LeaderLane(std::span<const int> wins);
};
} // namespace Pourwell
