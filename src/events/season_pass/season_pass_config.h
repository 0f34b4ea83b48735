#pragma once

#include "base/json.h"
#include "events/common/reward.h"

#include <string>
#include <vector>

namespace Pourwell::SeasonPass
{
/// One bundle of pass rewards.
struct SeasonPassReward
{
    int Gold = 0;
    int UnlimitedHeartMinutes = 0;
    int FreezeTimer = 0;
    int Split = 0;
    int FocusedFill = 0;
    int Vacuum = 0;

    bool IsEmpty() const { return *this == SeasonPassReward{}; }
    /// No amount is negative.
    bool IsValid() const;
    /// The sum of both. Throws OverflowError when an amount does not fit.
    SeasonPassReward Add(const SeasonPassReward& other) const;
    Reward ToReward() const;

    bool operator==(const SeasonPassReward&) const = default;
    POURWELL_JSON_FIELDS(Gold, UnlimitedHeartMinutes, FreezeTimer, Split, FocusedFill, Vacuum)
};

/// One rung of the pass, with the keys needed to climb to it from the one below.
struct SeasonPassTier
{
    int RequiredKeys = 0;
    SeasonPassReward Free;
    SeasonPassReward Premium;

    bool operator==(const SeasonPassTier&) const = default;
    POURWELL_JSON_FIELDS(RequiredKeys, Free, Premium)
};

/// The table of a season. A stored season keeps its own copy.
struct SeasonPassConfig
{
    static constexpr int TierCount = 31;

    int UnlockClearLevel = 35;
    /// The most gold that the bank holds. It gains BonusCoins for every BonusKeys beyond the last tier.
    int BonusCap = 5000;
    int BonusKeys = 50;
    int BonusCoins = 500;
    int ResetHourUtc = 8;
    int TableVersion = 0;
    std::vector<SeasonPassTier> Tiers;

    static SeasonPassConfig Default();

    /// What is wrong with the table; nothing when it is valid.
    std::vector<std::string> Validate() const;

    bool operator==(const SeasonPassConfig&) const = default;
    POURWELL_JSON_FIELDS(UnlockClearLevel, BonusCap, BonusKeys, BonusCoins, ResetHourUtc, TableVersion, Tiers)
};
} // namespace Pourwell::SeasonPass
