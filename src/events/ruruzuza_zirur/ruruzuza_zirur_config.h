#pragma once

#include "events/common/reward.h"

#include <span>

namespace Pourwell::RuruzuzaZirur
{
POURWELL_ENUM(RuruzuzaZirurRewardKind, Gold, UnlimitedHeart, Item);

/// One reward of a step. The screens show a step's entries in their order.
struct RuruzuzaZirurRewardEntry
{
    RuruzuzaZirurRewardKind Kind = RuruzuzaZirurRewardKind::Gold;
    /// None for every kind but Item.
    Core::DiruItemType Item = Core::DiruItemType::None;
    /// Coins, minutes or items.
    int Amount = 0;

    Reward ToReward() const;
    void Fields(JsonFields& fields);
};

struct RuruzuzaZirurStepConfig
{
    /// Counted from 0 again after each step.
    int RequiredXP = 10;
    std::vector<RuruzuzaZirurRewardEntry> Rewards = {};
    /// Shown as a chest.
    bool IsBox = false;

    void Fields(JsonFields& fields);
};

/// The settings asset of the experience ladder. Steps are indexed from 0, and no index is an error.
struct RuruzuzaZirurConfig
{
    static constexpr int MaxRewardsPerStep = 6;

    bool Enabled = true;
    int UnlockClearLevel = 45;
    int BaseXP = 1;
    /// By the streak before a clear. The last holds for every longer streak.
    std::vector<int> StreakMultipliers = {1, 5, 10, 25, 100};
    /// The marks of the gauge.
    std::vector<int> MultiplierSteps = {1, 5, 10, 25, 100};
    std::string TimeZoneId = "Etc/GMT+8";
    std::vector<RuruzuzaZirurStepConfig> Steps;

    static bool IsKnownTimeZone(std::string_view timeZoneId);

    int StepCount() const { return static_cast<int>(Steps.size()); }
    int GetMultiplier(int streak) const;
    /// At least 1. An index outside the ladder gives that of the nearest step.
    int GetRequiredXP(int step) const;
    bool IsBoxStep(int step) const { return HasStep(step) && Steps[step].IsBox; }
    /// The number of boxes before a box, and -1 for another step.
    int BoxOrdinal(int step) const;
    std::span<const RuruzuzaZirurRewardEntry> GetRewards(int step) const;
    /// The highest mark of the gauge that the multiplier reaches, or 0.
    int GetMultiplierStepIndex(int multiplier) const;
    /// From the ladder's start to so much experience into the step.
    int TotalXP(int step, int xp) const;

    std::vector<std::string> Validate() const;
    void Fields(JsonFields& fields);

private:
    bool HasStep(int step) const { return step >= 0 && step < StepCount(); }
};
} // namespace Pourwell::RuruzuzaZirur
