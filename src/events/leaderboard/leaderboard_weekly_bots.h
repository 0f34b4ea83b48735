#pragma once

#include "events/leaderboard/leaderboard_save_data.h"
#include "events/leaderboard/leaderboard_virtual_pool.h"

#include <set>

namespace Pourwell::Leaderboard
{
struct LeaderboardWeeklyRoster
{
    static std::vector<LeaderboardBotSaveData> Create(const LeaderboardConfig& config, LeaderboardRandom& rng,
                                                      const LeaderboardNicknameCatalog& nicknames,
                                                      const StreakCompetitionProfileCatalog& cosmetics);
    /// An id that is not in the set yet, to which it is added.
    static std::string NextUserId(LeaderboardRandom& rng, std::set<std::string>& used);
};

struct LeaderboardWeeklyBotSimulator
{
    /// Beyond so many intervals one normal draw stands for them all.
    static constexpr int ExactTrialThreshold = 100;

    static void Simulate(std::vector<LeaderboardBotSaveData>& bots, int intervals, LeaderboardRandom& rng,
                         const LeaderboardConfig& config, const StreakCompetitionProfileCatalog& cosmetics);
};
} // namespace Pourwell::Leaderboard
