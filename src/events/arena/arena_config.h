#pragma once

#include "base/date_time.h"
#include "events/common/reward.h"
#include "events/leaderboard/leaderboard_config.h"

namespace Pourwell::Arena
{
/// What the ranks from MinRank to MaxRank are paid.
struct ArenaRankReward
{
    int MinRank = 0;
    int MaxRank = 0;
    int Gold = 0;
    std::vector<ItemGrant> Items;

    void Fields(JsonFields& fields);
};

/// The rules of the weekly medal league.
struct ArenaConfig
{
    static constexpr std::string_view ResourcePath = "Settings/ArenaConfig";

    DayOfWeek ResetDay = DayOfWeek::Monday;
    int ResetHourUtc = 0;
    /// For when no list of the main levels is at hand.
    int FallbackMainLastLevel = 0;
    int BotCount = 0;
    std::vector<Leaderboard::LeaderboardCountryQuota> CountryQuota;
    /// Rivals are drawn from the first so many virtual players.
    int BotSourceCount = 0;
    std::vector<ArenaRankReward> RankRewards;

    // A rival's medals an hour are its activity, by its place in the pool, times its own variation, times these two,
    // times each day's multiplier.
    double SlotsPerHour = 0.0;
    double MedalsPerSlot = 0.0;
    double ActivityMin = 0.0;
    double ActivitySpan = 0.0;
    double VariationMin = 0.0;
    double VariationSpan = 0.0;
    double DailyMultMin = 0.0;
    double DailyMultSpan = 0.0;

    /// That of the first bracket that holds the rank; empty when none does.
    Reward RewardForRank(int rank) const;
    std::vector<std::string> Validate() const;
    void Fields(JsonFields& fields);
};
} // namespace Pourwell::Arena
