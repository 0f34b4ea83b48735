#pragma once

#include "events/season_pass/season_pass_save_data.h"
#include "levels/model/stage_difficulty.h"

namespace Pourwell::SeasonPass
{
/// What follows from a season's keys and its own table, which it must have.
namespace SeasonRules
{
/// From the first of the month at the table's reset hour to the first of the next.
SeasonPassSeasonData CreateSeason(std::int64_t instantUnix, const SeasonPassConfig& table);
int KeysFor(Core::StageDifficulty difficulty);

/// All the keys that it takes to reach that tier.
int KeysToReach(const SeasonPassSeasonData& season, int tier);
int Level(const SeasonPassSeasonData& season);
/// What the keys beyond the last tier have earned. Only a premium season pays it.
int BankGold(const SeasonPassSeasonData& season);
int KeyCeiling(const SeasonPassSeasonData& season);
void AddKeys(SeasonPassSeasonData& season, int keys);

/// Marks the reward as taken and gives it; nothing when it was taken before.
std::optional<SeasonPassReward> Take(SeasonPassSeasonData& season, int tier, bool premium);
/// Takes all that is left on a track up to the season's level, and adds their number to count.
SeasonPassReward ClaimUncollectedRewards(SeasonPassSeasonData& season, bool premium, int& count);
/// The same for the premium track, with the bank.
SeasonPassReward ClaimPremiumRemainder(SeasonPassSeasonData& season, int& count);
} // namespace SeasonRules
} // namespace Pourwell::SeasonPass
