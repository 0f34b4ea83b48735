/*
 * Derives a season's dates, level, bank and payouts from its total of keys and the table stored
 * with it. Level and bank are computed on each call, so a change to totalKeys needs no further
 * update. The claim functions all go through Take, whose flags keep a tier from paying twice.
 */
#include "events/season_pass/season_pass_rules.h"

#include "base/date_time.h"
#include "base/numbers.h"

namespace Pourwell::SeasonPass::SeasonRules
{
namespace
{
constexpr int LastTier = SeasonPassConfig::TierCount - 1;
constexpr int HardKeys = 3;
constexpr int VeryHardKeys = 5;
} // namespace

SeasonPassSeasonData CreateSeason(std::int64_t instantUnix, const SeasonPassConfig& table)
{
    const DateTime instant = DateTime::FromUnix(instantUnix);
    // With a reset hour of 4, an instant at 02:00 on 1 March lies before that month's start, so it
    // falls in the season that began on 1 February at 04:00.
    DateTime start(instant.Year(), instant.Month(), 1, table.ResetHourUtc);
    if (instant < start)
        start = start.AddMonths(-1);
    return {.seasonId = start.ToString("yyyy-MM"),
            .startUnix = start.Unix(),
            .endUnix = start.AddMonths(1).Unix(),
            .config = table};
}

int KeysFor(Core::StageDifficulty difficulty)
{
    if (difficulty == Core::StageDifficulty::VeryHard)
        return VeryHardKeys;
    return difficulty == Core::StageDifficulty::Hard ? HardKeys : 1;
}

int KeysToReach(const SeasonPassSeasonData& season, int tier)
{
    int keys = 0;
    // Counting starts at 1 because tier 0 takes no keys, whatever its table entry says.
    for (int index = 1; index <= tier; ++index)
        keys = SaturatingAdd(keys, season.config.value().Tiers.at(index).RequiredKeys);
    return keys;
}

int Level(const SeasonPassSeasonData& season)
{
    int level = 0;
    while (level < LastTier && KeysToReach(season, level + 1) <= season.totalKeys)
        ++level;
    return level;
}

int BankGold(const SeasonPassSeasonData& season)
{
    const SeasonPassConfig& table = season.config.value();
    // The subtraction is done in 64 bits. Only full steps pay: 25 surplus keys with BonusKeys 10
    // and BonusCoins 50 give 25 / 10 * 50 = 100.
    const std::int64_t surplus =
        std::max<std::int64_t>(0, std::int64_t{season.totalKeys} - KeysToReach(season, LastTier));
    return std::min(table.BonusCap, ClampToInt(surplus / table.BonusKeys * table.BonusCoins));
}

int KeyCeiling(const SeasonPassSeasonData& season)
{
    const SeasonPassConfig& table = season.config.value();
    // The extra step covers a cap that the coins do not divide evenly: for a cap of 500 at 200 a
    // step, 500 / 200 + 1 = 3 steps reach it.
    return ClampToInt(KeysToReach(season, LastTier) +
                      std::int64_t{table.BonusKeys} * (table.BonusCap / table.BonusCoins + 1));
}

void AddKeys(SeasonPassSeasonData& season, int keys)
{
    season.totalKeys = std::min(KeyCeiling(season), SaturatingAdd(season.totalKeys, keys));
    // Grows by the full amount even when the ceiling holds the total back.
    season.pendingKeys = SaturatingAdd(season.pendingKeys, keys);
}

std::optional<SeasonPassReward> Take(SeasonPassSeasonData& season, int tier, bool premium)
{
    std::vector<bool>& claimed = premium ? season.premiumClaimed : season.freeClaimed;
    // Throws for a tier outside the flags. The season's level is not tested here, so that is up to
    // the caller.
    if (claimed.at(tier))
        return std::nullopt;
    claimed[tier] = true;
    const SeasonPassTier& rung = season.config.value().Tiers.at(tier);
    return premium ? rung.Premium : rung.Free;
}

SeasonPassReward ClaimUncollectedRewards(SeasonPassSeasonData& season, bool premium, int& count)
{
    SeasonPassReward sum;
    for (int tier = Level(season); tier >= 0; --tier)
    {
        if (const std::optional<SeasonPassReward> reward = Take(season, tier, premium))
        {
            sum = sum.Add(*reward);
            ++count;
        }
    }
    return sum;
}

SeasonPassReward ClaimPremiumRemainder(SeasonPassSeasonData& season, int& count)
{
    // The bank leaves no flag in the season and is not in count; a second call would pay it again,
    // so call this once for a season.
    return ClaimUncollectedRewards(season, true, count).Add({.Gold = BankGold(season)});
}
} // namespace Pourwell::SeasonPass::SeasonRules
