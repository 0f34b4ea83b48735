/*
 * Holds the rules for reading, checking and querying the ladder's settings. Validate gathers every
 * finding in one list instead of stopping at the first, while the queries tolerate empty lists and
 * indexes out of range by clamping or by returning a neutral value. The service can therefore ask
 * about a completed ladder, whose current step equals the step count, without a check of its own.
 */
#include "events/ruruzuza_zirur/ruruzuza_zirur_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "events/common/config_findings.h"
#include "server/time/managed_time_zones.h"

#include <algorithm>

namespace Pourwell::RuruzuzaZirur
{
namespace
{
// Messages use the number passed in, which Validate counts from 1. One step can add several
// messages, and one for each faulty reward.
void ValidateStep(const RuruzuzaZirurStepConfig& step, int number, std::vector<std::string>& messages)
{
    const auto report = [&](std::string_view problem) { messages.push_back(Format("Step {0}: {1}", number, problem)); };
    if (step.RequiredXP < 1)
        report("required XP must be at least 1.");
    if (CountOf(step.Rewards) > RuruzuzaZirurConfig::MaxRewardsPerStep)
        report(Format("at most {0} rewards.", RuruzuzaZirurConfig::MaxRewardsPerStep));
    for (const RuruzuzaZirurRewardEntry& reward : step.Rewards)
    {
        if (reward.Amount < 1)
            report("reward amount must be positive.");
        if (reward.Kind == RuruzuzaZirurRewardKind::Item && reward.Item == Core::DiruItemType::None)
            report("item None is not allowed.");
    }
}
} // namespace

Reward RuruzuzaZirurRewardEntry::ToReward() const
{
    switch (Kind)
    {
    case RuruzuzaZirurRewardKind::Gold:
        return {.Gold = Amount};
    case RuruzuzaZirurRewardKind::UnlimitedHeart:
        return {.UnlimitedHeartMinutes = Amount};
    case RuruzuzaZirurRewardKind::Item:
        return {.Items = {{Item, Amount}}};
    }
    // Reached when Kind holds a value outside the enum; the reward is then empty.
    return {};
}

void RuruzuzaZirurRewardEntry::Fields(JsonFields& fields)
{
    // The kind goes before the item because the condition below depends on it.
    fields("kind", Kind);
    if (Kind == RuruzuzaZirurRewardKind::Item)
        fields("item", Item);
    fields("amount", Amount);
}

void RuruzuzaZirurStepConfig::Fields(JsonFields& fields)
{
    fields("requiredXP", RequiredXP);
    fields("rewards", Rewards);
    fields("isBox", IsBox);
}

bool RuruzuzaZirurConfig::IsKnownTimeZone(std::string_view timeZoneId)
{
    return !IsBlank(timeZoneId) && (Core::ManagedTimeZones::IsManaged(timeZoneId) || TimeZone::Find(timeZoneId));
}

// With the default list, a streak of 0 gives 1, a streak of 3 gives 25, and 4 or more gives 100.
// An empty list gives 1.
int RuruzuzaZirurConfig::GetMultiplier(int streak) const
{
    return StreakMultipliers.empty() ? 1 : StreakMultipliers[Clamp(streak, 0, CountOf(StreakMultipliers) - 1)];
}

int RuruzuzaZirurConfig::GetRequiredXP(int step) const
{
    return Steps.empty() ? 1 : std::max(1, Steps[Clamp(step, 0, StepCount() - 1)].RequiredXP);
}

// With boxes at steps 2 and 5, step 2 gives 0 and step 5 gives 1, since the box itself is not in
// the counted range.
int RuruzuzaZirurConfig::BoxOrdinal(int step) const
{
    if (!IsBoxStep(step))
        return -1;
    return static_cast<int>(std::ranges::count_if(std::span(Steps).first(step), &RuruzuzaZirurStepConfig::IsBox));
}

// The span views the config's own list, so it must not outlive the config or a change to its
// steps.
std::span<const RuruzuzaZirurRewardEntry> RuruzuzaZirurConfig::GetRewards(int step) const
{
    if (!HasStep(step))
        return {};
    return Steps[step].Rewards;
}

// Searches down from the top and so relies on ascending marks. With 1, 5, 10, 25, 100, a
// multiplier of 30 stops at 25, index 3. An empty list starts at -1, which the final max raises to
// 0.
int RuruzuzaZirurConfig::GetMultiplierStepIndex(int multiplier) const
{
    int index = CountOf(MultiplierSteps) - 1;
    while (index > 0 && MultiplierSteps[index] > multiplier)
        --index;
    return std::max(0, index);
}

// If the first two steps need 10 and 20, step 2 with 5 XP gives 35. Steps past the ladder's end
// add nothing, and the sum saturates instead of overflowing.
int RuruzuzaZirurConfig::TotalXP(int step, int xp) const
{
    for (int passed = 0; passed < std::min(step, StepCount()); ++passed)
        xp = SaturatingAdd(xp, GetRequiredXP(passed));
    return xp;
}

std::vector<std::string> RuruzuzaZirurConfig::Validate() const
{
    ConfigFindings findings;
    findings.Require(UnlockClearLevel >= 0, "Unlock clear level cannot be negative.");
    findings.Require(BaseXP >= 1, "Base XP must be at least 1.");
    findings.Require(!StreakMultipliers.empty(), "Streak multipliers are empty.");
    // An empty list passes this test, which is why emptiness has its own finding above.
    findings.Require(std::ranges::all_of(StreakMultipliers, [](int multiplier) { return multiplier >= 1; }),
                     "Streak multipliers must be at least 1.");
    findings.Require(!MultiplierSteps.empty(), "Multiplier steps are empty.");
    for (int index = 1; index < CountOf(MultiplierSteps); ++index)
        findings.Require(MultiplierSteps[index - 1] < MultiplierSteps[index],
                         "Multiplier steps must be strictly ascending.");
    findings.Require(IsKnownTimeZone(TimeZoneId), Format("Unknown time zone '{0}'.", TimeZoneId));
    findings.Require(!Steps.empty(), "At least one step is required.");
    for (int index = 0; index < StepCount(); ++index)
        ValidateStep(Steps[index], index + 1, findings.messages);
    return findings.messages;
}

void RuruzuzaZirurConfig::Fields(JsonFields& fields)
{
    fields("contentEnabled", Enabled);
    fields("unlockClearLevel", UnlockClearLevel);
    fields("baseXP", BaseXP);
    fields("streakMultipliers", StreakMultipliers);
    fields("multiplierSteps", MultiplierSteps);
    fields("timeZoneId", TimeZoneId);
    fields("steps", Steps);
}
} // namespace Pourwell::RuruzuzaZirur
