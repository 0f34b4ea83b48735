/*
 * Maps the leaderboard rules to JSON, checks them and answers lookups on them. Quotas and tiers
 * are lists of a value with a count: the weekly ones are expanded to one entry per bot, while the
 * virtual pattern is repeated over the whole pool without being expanded. Validate only reports
 * and corrects nothing, so the expanded lists are sure to match the weekly bot count only when it
 * returns no messages.
 */
#include "events/leaderboard/leaderboard_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/common/config_findings.h"
#include "events/leaderboard/leaderboard_save_data.h"

namespace Pourwell::Leaderboard
{
namespace
{
// The message in ValidateRoom spells this number out, so the two have to change together.
constexpr int MostBots = 99;

template <typename Entry>
int TotalCount(const std::vector<Entry>& entries)
{
    // Saturates so that huge counts cannot wrap round to a total that looks valid. Negative counts
    // are added as they are: 10 and -1 give 9, which is why ValidateRoom also checks the single
    // counts.
    int total = 0;
    for (const Entry& entry : entries)
        total = SaturatingAdd(total, entry.Count);
    return total;
}

template <typename Entry, typename Value>
std::vector<Value> Expand(const std::vector<Entry>& entries, Value Entry::* value)
{
    std::vector<Value> values;
    for (const Entry& entry : entries)
        values.insert(values.end(), std::max(entry.Count, 0), entry.*value);
    return values;
}

bool IsShare(float value)
{
    // Both ends are allowed. NaN fails both comparisons and is rejected.
    return value >= 0.0f && value <= 1.0f;
}

void ValidateRoom(const LeaderboardConfig& config, ConfigFindings& findings)
{
    const int bots = config.WeeklyBotCount;
    findings.Require(bots >= 1 && bots <= MostBots, "Weekly bot count must be 1..99.");
    // Changing the number of bots in the config alone is therefore reported; the save data's
    // constant has to change with it.
    findings.Require(
        bots == LeaderboardSaveData::BotCount,
        Format("Weekly bot count must equal LeaderboardSaveData.BotCount ({0}).", LeaderboardSaveData::BotCount));
    findings.Require(TotalCount(config.CountryQuota) == bots, "Country quota counts must sum to weekly bot count.");
    findings.Require(std::ranges::all_of(config.CountryQuota, [](const auto& quota) { return quota.Count >= 0; }),
                     "Country quota count cannot be negative.");
    // The default tiers give 3 + 4 + 2 = 9, the same nine bots that the country quota has to
    // cover.
    findings.Require(TotalCount(config.GrowthTiers) == bots, "Growth tier counts must sum to weekly bot count.");
    for (const LeaderboardGrowthTier& tier : config.GrowthTiers)
    {
        findings.Require(tier.Count >= 0, "Growth tier count cannot be negative.");
        findings.Require(IsShare(tier.Rate), "Growth tier rate must be in [0, 1].");
    }
    findings.Require(config.SimulateIntervalSeconds >= 1, "Simulate interval must be positive.");
    findings.Require(config.WeeklyHeadStartSeconds >= 0, "Weekly head start cannot be negative.");

    const std::vector<int>& rewards = config.RankRewardsGold;
    findings.Require(!rewards.empty(), "At least one rank reward is required.");
    for (int index = 0; index < CountOf(rewards); ++index)
    {
        findings.Require(rewards[index] >= 0, Format("Rank reward {0} cannot be negative.", index + 1));
        // The first test keeps index 0 from reading before the start of the list. Equal neighbours
        // pass; only a reward higher than the one for the rank above it is reported.
        findings.Require(index == 0 || rewards[index] <= rewards[index - 1], "Rank rewards must be descending.");
    }
    findings.Require(IsShare(config.CosmeticSwapChance), "Cosmetic swap chance must be in [0, 1].");
}

void ValidatePool(const LeaderboardConfig& config, ConfigFindings& findings)
{
    findings.Require(config.DisplayCount >= 1, "Display count must be positive.");
    // Strictly less: a pool of 1000 with 1000 displayed is reported.
    findings.Require(config.DisplayCount < config.VirtualPoolSize, "Virtual pool size must exceed display count.");
    // The minimum has to be above 0, and equal bounds are allowed, which gives a fixed ratio.
    findings.Require(config.VirtualInitialRatioMin > 0.0f &&
                         config.VirtualInitialRatioMin <= config.VirtualInitialRatioMax &&
                         config.VirtualInitialRatioMax <= 1.0f,
                     "Virtual initial ratio must satisfy 0 < min <= max <= 1.");
    findings.Require(config.VirtualGrowthRateMin >= 0.0f && config.VirtualGrowthRateMin <= config.VirtualGrowthRateMax,
                     "Virtual growth rate must satisfy 0 <= min <= max.");
    findings.Require(config.HellZoneDepth >= 0, "Hell zone depth cannot be negative.");
    findings.Require(IsShare(config.HellZoneEfficiency), "Hell zone efficiency must be in [0, 1].");
    findings.Require(config.FallbackMaxLevel >= 1, "Fallback max level must be positive.");
    findings.Require(config.VirtualPatternLength() >= 1, "Virtual country pattern must have at least one slot.");
}
} // namespace

void LeaderboardGrowthTier::Fields(JsonFields& fields)
{
    fields("rate", Rate);
    fields("count", Count);
}

void LeaderboardCountryQuota::Fields(JsonFields& fields)
{
    fields("country", Country);
    fields("count", Count);
}

int LeaderboardConfig::VirtualPatternLength() const
{
    // The default pattern counts 2 + 2 + 16 = 20, so the countries repeat every 20 virtual
    // players.
    return TotalCount(VirtualCountryPattern);
}

int LeaderboardConfig::RewardForRank(int rank) const
{
    // Ranks count from 1. With the default rewards rank 1 gets 1000 and rank 3 gets 250, while
    // rank 4, 0 or a negative one gets 0 without touching the list.
    return rank >= 1 && rank <= CountOf(RankRewardsGold) ? RankRewardsGold[rank - 1] : 0;
}

std::vector<LeaderboardCountry> LeaderboardConfig::ExpandWeeklyCountries() const
{
    // The default quota becomes KR, JP and then seven times EN.
    return Expand(CountryQuota, &LeaderboardCountryQuota::Country);
}

std::vector<float> LeaderboardConfig::ExpandGrowthRates() const
{
    // The default tiers become three times 0.05, four times 0.03 and twice 0.01, in that order.
    return Expand(GrowthTiers, &LeaderboardGrowthTier::Rate);
}

LeaderboardCountry LeaderboardConfig::VirtualCountryAt(int index) const
{
    const int length = VirtualPatternLength();
    // An empty pattern would otherwise mean a division by zero in the remainder below.
    if (length < 1)
        return LeaderboardCountry::EN;
    // Index 43 leaves 3 with the default pattern. That is past the two KR places, so 2 is taken
    // off, and the remaining 1 falls within the two JP places.
    int place = index % length;
    for (const LeaderboardCountryQuota& quota : VirtualCountryPattern)
    {
        if (place < quota.Count)
            return quota.Country;
        place -= quota.Count;
    }
    // The remainder is smaller than the sum of the counts, so the loop has returned by now unless
    // that sum was capped.
    return LeaderboardCountry::EN;
}

std::vector<std::string> LeaderboardConfig::Validate() const
{
    // Collects every failed rule instead of stopping at the first; an empty result means that all
    // of them hold.
    ConfigFindings findings;
    findings.Require(UnlockClearLevel >= 0, "Unlock clear level cannot be negative.");
    ValidateRoom(*this, findings);
    ValidatePool(*this, findings);
    return findings.messages;
}

void LeaderboardConfig::Fields(JsonFields& fields)
{
    // The strings are the names in the JSON: a member can be renamed freely, but a changed string
    // no longer matches existing data. A new member needs a line here to take part.
    fields("unlockClearLevel", UnlockClearLevel);
    fields("weeklyBotCount", WeeklyBotCount);
    fields("countryQuota", CountryQuota);
    fields("growthTiers", GrowthTiers);
    fields("simulateIntervalSeconds", SimulateIntervalSeconds);
    fields("rankRewardsGold", RankRewardsGold);
    fields("cosmeticSwapChance", CosmeticSwapChance);
    fields("virtualPoolSize", VirtualPoolSize);
    fields("displayCount", DisplayCount);
    fields("virtualInitialRatioMin", VirtualInitialRatioMin);
    fields("virtualInitialRatioMax", VirtualInitialRatioMax);
    fields("virtualGrowthRateMin", VirtualGrowthRateMin);
    fields("virtualGrowthRateMax", VirtualGrowthRateMax);
    fields("hellZoneDepth", HellZoneDepth);
    fields("hellZoneEfficiency", HellZoneEfficiency);
    fields("fallbackMaxLevel", FallbackMaxLevel);
    fields("virtualCountryPattern", VirtualCountryPattern);
    fields("nicknameShuffleSeed", NicknameShuffleSeed);
    fields("virtualBotSeedOffset", VirtualBotSeedOffset);
    fields("weeklyHeadStartSeconds", WeeklyHeadStartSeconds);
}
} // namespace Pourwell::Leaderboard
