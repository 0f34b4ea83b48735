/*
 * Works out what the player's economy becomes with a mail's rewards, without touching the player.
 * Rewards are checked and summed by item, then each sum is added to a copy of the economy, so an
 * exception midway leaves the caller's values as they were. Overflow is reported with the same
 * exception type as a bad reward.
 */
#include "mailbox/mailbox_reward_plan.h"

#include "base/date_time.h"
#include "base/numbers.h"

#include <algorithm>
#include <map>

namespace Pourwell::Mailbox::MailboxRewardPlan
{
namespace
{
std::map<MailItem, std::int64_t> SumByItem(std::span<const MailReward> rewards)
{
    std::map<MailItem, std::int64_t> sums;
    for (const MailReward& reward : rewards)
    {
        // Unsupported numbers are passed over before their value is looked at, so a zero amount
        // there does not refuse the whole mail.
        if (!IsSupported(reward.Item))
            continue;
        if (reward.Value <= 0)
            throw MailboxRewardException("Reward value must be positive.");
        const auto item = static_cast<MailItem>(reward.Item);
        sums[item] += reward.Value;
        // Counts are ints, so their sum must fit one. Minutes end up in a 64-bit time and are
        // checked in Grant instead.
        if (item != MailItem::UnlimitedHeartMinutes && sums[item] > MaxInt)
            throw MailboxRewardException("Reward amount exceeds the supported range.");
    }
    return sums;
}

void Grant(MailboxEconomy& economy, MailItem item, std::int64_t amount, std::int64_t grantedAtUnix)
{
    // The sum fits an int by now, but the player's count plus the sum may not, which CheckedAdd
    // turns into an OverflowError.
    const auto add = [amount](int& count) { count = CheckedAdd(count, amount); };
    switch (item)
    {
    case MailItem::Gold:
        return add(economy.Gold);
    case MailItem::FreezeTimer:
        return add(economy.FreezeTimer);
    case MailItem::Split:
        return add(economy.Split);
    case MailItem::FocusedFill:
        return add(economy.FocusedFill);
    case MailItem::Vacuum:
        return add(economy.Vacuum);
    case MailItem::UnlimitedHeartMinutes:
        // Running hearts are extended and expired ones start at the grant. For 10 minutes granted
        // at 1600, an end of 1000 becomes 1600 + 600 = 2200, and an end of 2000 becomes 2600.
        economy.HeartEndsAtUnix =
            CheckedAdd(std::max(economy.HeartEndsAtUnix, grantedAtUnix), CheckedMultiply(amount, SecondsPerMinute));
        return;
    case MailItem::SeasonPassPremium:
        // Without a running season there is no pass to give: the mail waits for one rather than be taken for nothing.
        if (!economy.SeasonPassActive)
            throw MailboxRewardException("No season pass season is running.");
        economy.SeasonPassPremium = true;
        return;
    case MailItem::AdsRemove:
        economy.AdsRemoved = true;
        return;
    }
}
} // namespace

MailboxEconomy Calculate(std::span<const MailReward> rewards, MailboxEconomy current, std::int64_t grantedAtUnix)
{
    try
    {
        for (const auto& [item, amount] : SumByItem(rewards))
            Grant(current, item, amount, grantedAtUnix);
        return current;
    }
    catch (const OverflowError&)
    {
        throw MailboxRewardException("Reward calculation overflowed.");
    }
}

bool WaitsForASeason(std::span<const MailReward> rewards, const MailboxEconomy& economy)
{
    return !economy.SeasonPassActive && std::ranges::any_of(rewards, [](const MailReward& reward) {
        return reward.Item == static_cast<int>(MailItem::SeasonPassPremium);
    });
}
} // namespace Pourwell::Mailbox::MailboxRewardPlan
