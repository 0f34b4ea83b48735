/*
 * Holds the pass's default table, the checks that a table must pass and the arithmetic on reward
 * bundles. Validate gathers messages instead of throwing, and an empty list means a valid table;
 * the cloud decoder and the remote config adapter both turn away a table that brings any. The
 * reward methods spell out their fields one by one, so a new kind of reward has to be added to
 * each of them and to the cloud stream's list.
 */
#include "events/season_pass/season_pass_config.h"

#include "base/format.h"
#include "base/numbers.h"

#include <algorithm>

namespace Pourwell::SeasonPass
{
namespace
{
constexpr int MaxBonusCap = 100000;
constexpr int MaxTierKeys = 10000;

/// A table may not move the unlock level or the reset hour.
bool HasValidLimits(const SeasonPassConfig& config)
{
    // A default-built config supplies the two fixed values, 35 and 8, from its member
    // initialisers. Changing those initialisers also makes every table that carries the old values
    // invalid, stored seasons included.
    const SeasonPassConfig fixed;
    return config.UnlockClearLevel == fixed.UnlockClearLevel && config.ResetHourUtc == fixed.ResetHourUtc &&
           config.BonusCap >= 0 && config.BonusCap <= MaxBonusCap && config.BonusKeys >= 1 && config.BonusCoins >= 1 &&
           config.TableVersion >= 0;
}

bool IsValidTier(const SeasonPassTier& tier, int index)
{
    // Tier 0 is free and each later tier costs at least one key, so the total needed rises with
    // every tier. A tier may have empty rewards, as the default's first premium one does.
    const bool keysFit =
        index == 0 ? tier.RequiredKeys == 0 : tier.RequiredKeys >= 1 && tier.RequiredKeys <= MaxTierKeys;
    return keysFit && tier.Free.IsValid() && tier.Premium.IsValid();
}
} // namespace

bool SeasonPassReward::IsValid() const
{
    // The smallest amount is at least zero exactly when all of them are.
    return std::min({Gold, UnlimitedHeartMinutes, FreezeTimer, Split, FocusedFill, Vacuum}) >= 0;
}

SeasonPassReward SeasonPassReward::Add(const SeasonPassReward& other) const
{
    return {
        .Gold = CheckedAdd(Gold, other.Gold),
        .UnlimitedHeartMinutes = CheckedAdd(UnlimitedHeartMinutes, other.UnlimitedHeartMinutes),
        .FreezeTimer = CheckedAdd(FreezeTimer, other.FreezeTimer),
        .Split = CheckedAdd(Split, other.Split),
        .FocusedFill = CheckedAdd(FocusedFill, other.FocusedFill),
        .Vacuum = CheckedAdd(Vacuum, other.Vacuum),
    };
}

Reward SeasonPassReward::ToReward() const
{
    using Item = Core::DiruItemType;
    std::vector<ItemGrant> items{{Item::FreezeTimer, FreezeTimer},
                                 {Item::Split, Split},
                                 {Item::FocusedFill, FocusedFill},
                                 {Item::Vacuum, Vacuum}};
    // The list starts with all four items whatever their amounts; only grants that ItemGrant
    // itself counts as valid stay in the reward.
    std::erase_if(items, [](const ItemGrant& grant) { return !grant.IsValid(); });
    return {Gold, UnlimitedHeartMinutes, std::move(items)};
}

SeasonPassConfig SeasonPassConfig::Default()
{
    SeasonPassConfig config;
    // Tells this table from one that was given no version, which has 0.
    config.TableVersion = 1;
    // The first number is the step from the tier below, not a running total: tiers 1 to 4 ask 1,
    // 1, 2 and 3 keys, so tier 4 is reached with 7, and the last tier with 600.
    config.Tiers = {
        {0, {.UnlimitedHeartMinutes = 15}, {}},
        {1, {.FreezeTimer = 1}, {.Split = 1}},
        {1, {.UnlimitedHeartMinutes = 15}, {.UnlimitedHeartMinutes = 30}},
        {2, {.Split = 1}, {.FreezeTimer = 1}},
        {3, {.Gold = 200}, {.Gold = 500}},
        {3, {.UnlimitedHeartMinutes = 30, .FreezeTimer = 1}, {.UnlimitedHeartMinutes = 45, .Split = 1}},
        {4, {.FocusedFill = 1}, {.FocusedFill = 1}},
        {4, {.UnlimitedHeartMinutes = 15}, {.Split = 1}},
        {5, {.Split = 1}, {.Gold = 500}},
        {6, {.Gold = 200}, {.FocusedFill = 1}},
        {7, {.UnlimitedHeartMinutes = 30, .Split = 1}, {.UnlimitedHeartMinutes = 60, .FocusedFill = 1}},
        {11, {.FreezeTimer = 1}, {.Split = 1}},
        {13, {.Split = 1}, {.Gold = 500}},
        {15, {.Gold = 300}, {.Split = 1}},
        {18, {.FreezeTimer = 1}, {.Vacuum = 1}},
        {18, {.UnlimitedHeartMinutes = 30, .Split = 1}, {.UnlimitedHeartMinutes = 60, .FocusedFill = 1}},
        {20, {.FocusedFill = 1}, {.Gold = 500}},
        {20, {.Split = 1}, {.FreezeTimer = 1}},
        {22, {.Gold = 300}, {.Vacuum = 1}},
        {24, {.FreezeTimer = 1}, {.FocusedFill = 1}},
        {27, {.UnlimitedHeartMinutes = 30, .Split = 1}, {.UnlimitedHeartMinutes = 60, .Vacuum = 1}},
        {27, {.Split = 1}, {.Gold = 500}},
        {29, {.FreezeTimer = 1}, {.FreezeTimer = 1}},
        {31, {.Gold = 400}, {.UnlimitedHeartMinutes = 45}},
        {33, {.Split = 1}, {.Gold = 500}},
        {36, {.UnlimitedHeartMinutes = 30, .FocusedFill = 1}, {.FreezeTimer = 1, .Vacuum = 1}},
        {38, {.FreezeTimer = 1}, {.FreezeTimer = 1}},
        {42, {.FocusedFill = 1}, {.UnlimitedHeartMinutes = 30}},
        {44, {.UnlimitedHeartMinutes = 45}, {.FreezeTimer = 1}},
        {47, {.Gold = 500}, {.Gold = 750}},
        {49, {.FocusedFill = 1, .Vacuum = 1}, {.UnlimitedHeartMinutes = 60, .FocusedFill = 1, .Vacuum = 1}},
    };
    return config;
}

std::vector<std::string> SeasonPassConfig::Validate() const
{
    std::vector<std::string> messages;
    if (!HasValidLimits(*this))
        messages.emplace_back("Invalid season limits.");
    if (CountOf(Tiers) != TierCount)
    {
        messages.emplace_back("Exactly 31 tiers required.");
        // The loop below indexes all 31 tiers and would run past the end of a shorter list.
        return messages;
    }
    for (int index = 0; index < TierCount; ++index)
    {
        if (!IsValidTier(Tiers[index], index))
            messages.push_back(Format("Invalid tier {0}", index));
    }
    return messages;
}
} // namespace Pourwell::SeasonPass
