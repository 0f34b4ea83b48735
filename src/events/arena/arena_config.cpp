/*
 * Maps the league's rules to JSON keys, checks them, and looks up what a rank is paid. Validate
 * runs all its checks and gathers a message for each failure instead of stopping at the first, so
 * an empty list means that the rules passed. The helpers add to that one list through ReportIf.
 * RewardForRank does not check the brackets itself and relies on these rules for one clear answer
 * per rank.
 */
#include "events/arena/arena_config.h"

#include "base/format.h"
#include "events/arena/arena_save_data.h"

#include <set>

namespace Pourwell::Arena
{
namespace
{
using Messages = std::vector<std::string>;

constexpr int LastHour = 23;

// The message is a plain argument, so callers build it even when nothing is wrong.
void ReportIf(bool isWrong, std::string message, Messages& messages)
{
    if (isWrong)
        messages.push_back(std::move(message));
}

void ValidateRivals(const ArenaConfig& config, Messages& messages)
{
    // Wider than the counts, so that a sum of large ones cannot overflow before it is compared.
    std::int64_t total = 0;
    bool hasNegative = false;
    std::set<Leaderboard::LeaderboardCountry> countries;
    for (const Leaderboard::LeaderboardCountryQuota& quota : config.CountryQuota)
    {
        total += quota.Count;
        hasNegative = hasNegative || quota.Count < 0;
        countries.insert(quota.Country);
    }
    ReportIf(config.BotCount != ArenaSaveData::BotCount,
             Format("Bot count must equal ArenaSaveData.BotCount ({0}).", ArenaSaveData::BotCount), messages);
    ReportIf(total != config.BotCount, "Country quota counts must sum to bot count.", messages);
    // A right sum does not rule this out: 12 and -2 also make 10.
    ReportIf(hasNegative, "Country quota count cannot be negative.", messages);
    // The set holds each country once, so three quotas for two countries give 2 against 3.
    ReportIf(countries.size() != config.CountryQuota.size(), "Country quota must not repeat a country.", messages);
    ReportIf(config.BotSourceCount < 1, "Bot source count must be positive.", messages);
}

// Takes a copy of the brackets because it sorts them, while the order in the config decides which
// one RewardForRank finds first.
void ValidateBrackets(std::vector<ArenaRankReward> brackets, Messages& messages)
{
    constexpr int RoomSize = ArenaSaveData::MaxRank;
    for (const ArenaRankReward& bracket : brackets)
    {
        const std::string ranks = Format("{0}..{1}", bracket.MinRank, bracket.MaxRank);
        ReportIf(bracket.MinRank < 1 || bracket.MaxRank < bracket.MinRank, Format("Invalid rank bracket {0}.", ranks),
                 messages);
        ReportIf(bracket.MaxRank > RoomSize, Format("Rank bracket {0} exceeds room size {1}.", ranks, RoomSize),
                 messages);
        ReportIf(bracket.Gold < 0, "Rank reward gold cannot be negative.", messages);
        for (const ItemGrant& grant : bracket.Items)
        {
            ReportIf(!grant.IsValid(),
                     Format("Rank {0} has an invalid item reward ({1} x{2}).", ranks, grant.Item, grant.Count),
                     messages);
        }
    }
    // Once sorted by first rank, overlaps show between neighbours: 1..3 and 3..5 are reported, as
    // 3 >= 3. Gaps are allowed: 1..3 and 5..10 pass, and rank 4 then earns nothing.
    std::ranges::stable_sort(brackets, {}, &ArenaRankReward::MinRank);
    for (std::size_t i = 1; i < brackets.size(); ++i)
        ReportIf(brackets[i - 1].MaxRank >= brackets[i].MinRank, "Rank reward brackets overlap.", messages);
}

void ValidateCoefficients(const ArenaConfig& config, Messages& messages)
{
    // These may be zero, unlike SlotsPerHour and MedalsPerSlot, which are tested on their own
    // below.
    const std::array factors{config.ActivityMin,   config.ActivitySpan, config.VariationMin,
                             config.VariationSpan, config.DailyMultMin, config.DailyMultSpan};
    const auto isFinite = [](double value) { return std::isfinite(value); };
    const bool allFinite =
        std::ranges::all_of(factors, isFinite) && isFinite(config.SlotsPerHour) && isFinite(config.MedalsPerSlot);
    ReportIf(std::ranges::any_of(factors, [](double value) { return value < 0.0; }),
             "Medal coefficients cannot be negative.", messages);
    // Needed besides the sign tests, since NaN is neither below nor equal to zero and would pass
    // them.
    ReportIf(!allFinite, "Medal coefficients must be finite.", messages);
    ReportIf(config.SlotsPerHour <= 0.0 || config.MedalsPerSlot <= 0.0,
             "Slots per hour and medals per slot must be positive.", messages);
}
} // namespace

void ArenaRankReward::Fields(JsonFields& fields)
{
    fields("minRank", MinRank);
    fields("maxRank", MaxRank);
    fields("gold", Gold);
    fields("items", Items);
}

Reward ArenaConfig::RewardForRank(int rank) const
{
    for (const ArenaRankReward& bracket : RankRewards)
    {
        // Both ends count, so a bracket 4..10 pays rank 4 and rank 10 alike.
        if (rank >= bracket.MinRank && rank <= bracket.MaxRank)
            return {.Gold = bracket.Gold, .Items = bracket.Items};
    }
    return {};
}

std::vector<std::string> ArenaConfig::Validate() const
{
    Messages messages;
    ReportIf(!IsDefined(ResetDay), "Reset day must be a day of week.", messages);
    ReportIf(ResetHourUtc < 0 || ResetHourUtc > LastHour, "Reset hour (UTC) must be 0..23.", messages);
    ReportIf(FallbackMainLastLevel < 1, "Fallback main last level must be positive.", messages);
    ValidateRivals(*this, messages);
    ValidateBrackets(RankRewards, messages);
    ValidateCoefficients(*this, messages);
    return messages;
}

// The strings are the keys in the config's JSON: a member can be renamed freely, but a changed key
// no longer matches existing data.
void ArenaConfig::Fields(JsonFields& fields)
{
    fields("resetDay", ResetDay);
    fields("resetHourUtc", ResetHourUtc);
    fields("fallbackMainLastLevel", FallbackMainLastLevel);
    fields("botCount", BotCount);
    fields("countryQuota", CountryQuota);
    fields("botSourceCount", BotSourceCount);
    fields("rankRewards", RankRewards);
    fields("activityMin", ActivityMin);
    fields("activitySpan", ActivitySpan);
    fields("variationMin", VariationMin);
    fields("variationSpan", VariationSpan);
    fields("slotsPerHour", SlotsPerHour);
    fields("medalsPerSlot", MedalsPerSlot);
    fields("dailyMultMin", DailyMultMin);
    fields("dailyMultSpan", DailyMultSpan);
}
} // namespace Pourwell::Arena
