#pragma once

#include "base/json.h"
#include "events/leaderboard/leaderboard_country.h"

namespace Pourwell::Leaderboard
{
struct LeaderboardGrowthTier
{
    /// The chance of gaining a point in one interval.
    float Rate = 0.0f;
    int Count = 0;

    void Fields(JsonFields& fields);
};

struct LeaderboardCountryQuota
{
    LeaderboardCountry Country = LeaderboardCountry::EN;
    int Count = 0;

    void Fields(JsonFields& fields);
};

/// The rules of the weekly room and of the virtual players. The defaults are those in production.
struct LeaderboardConfig
{
    int UnlockClearLevel = 39;
    int WeeklyBotCount = 9;
    std::vector<LeaderboardCountryQuota> CountryQuota = {
        {LeaderboardCountry::KR, 1}, {LeaderboardCountry::JP, 1}, {LeaderboardCountry::EN, 7}};
    std::vector<LeaderboardGrowthTier> GrowthTiers = {{0.05f, 3}, {0.03f, 4}, {0.01f, 2}};
    int SimulateIntervalSeconds = 300;
    std::vector<int> RankRewardsGold = {1000, 500, 250};
    /// That a bot which scores changes its avatar and frame.
    float CosmeticSwapChance = 0.05f;
    int VirtualPoolSize = 20000;
    int DisplayCount = 1000;
    /// Where the virtual players start each week, as shares of the highest level.
    float VirtualInitialRatioMin = 0.5f;
    float VirtualInitialRatioMax = 0.9f;
    /// In hundreds of levels an hour.
    float VirtualGrowthRateMin = 0.004f;
    float VirtualGrowthRateMax = 0.02f;
    /// So many levels below the highest, they slow down to that share of their speed.
    int HellZoneDepth = 50;
    float HellZoneEfficiency = 0.2f;
    int FallbackMaxLevel = 188;
    std::vector<LeaderboardCountryQuota> VirtualCountryPattern = {
        {LeaderboardCountry::KR, 2}, {LeaderboardCountry::JP, 2}, {LeaderboardCountry::EN, 16}};
    int NicknameShuffleSeed = 31415;
    int VirtualBotSeedOffset = 12345;
    /// How long the bots of a new room have played already.
    int WeeklyHeadStartSeconds = 43200;

    static LeaderboardConfig Default() { return {}; }

    int VirtualPatternLength() const;
    /// 0 for a rank without a reward.
    int RewardForRank(int rank) const;
    std::vector<LeaderboardCountry> ExpandWeeklyCountries() const;
    std::vector<float> ExpandGrowthRates() const;
    LeaderboardCountry VirtualCountryAt(int index) const;
    std::vector<std::string> Validate() const;
    void Fields(JsonFields& fields);
};
} // namespace Pourwell::Leaderboard
