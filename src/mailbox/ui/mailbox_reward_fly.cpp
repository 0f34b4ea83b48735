/*
 * Turns the rewards of a receipt into flight requests, each with a sprite, a sprite count and the
 * counter to fly to. The catalog gives the icon, and the item id gives the target.
 */
#include "mailbox/ui/mailbox_reward_fly.h"

#include "mailbox/mailbox_reward_plan.h"

namespace Pourwell::Mailbox
{
namespace
{
// An id outside the enum is allowed: it reaches the default case and gives no target, so the
// reward is paid without a flight.
std::optional<FlyTarget> TargetOf(int item)
{
    using Core::DiruItemType;
    switch (static_cast<MailItem>(item))
    {
    case MailItem::Gold:
        return FlyTarget::Gold();
    case MailItem::UnlimitedHeartMinutes:
        return FlyTarget::Heart();
    case MailItem::FreezeTimer:
        return FlyTarget::Item(DiruItemType::FreezeTimer);
    case MailItem::Split:
        return FlyTarget::Item(DiruItemType::Split);
    case MailItem::FocusedFill:
        return FlyTarget::Item(DiruItemType::FocusedFill);
    case MailItem::Vacuum:
        return FlyTarget::Item(DiruItemType::Vacuum);
    default:
        return std::nullopt;
    }
}

// Gold and items scale with the amount by rules of their own. A heart reward is a single sprite
// however many minutes it brings, as its value is a time and not a number of hearts.
int SpriteCount(const FlyTarget& target, int value)
{
    switch (target.Kind)
    {
    case FlyTargetKind::Gold:
        return RewardFlyPlan::SpriteCountForGold(value);
    case FlyTargetKind::Heart:
        return 1;
    default:
        return RewardFlyPlan::SpriteCountForItem(value);
    }
}
} // namespace

// A missing receipt, reward list or catalog gives an empty list. The requests keep the order of
// the rewards, and a skipped reward does not stop those after it.
RewardFlyRequests MailboxRewardFly::Build(const MailboxReceipt* receipt, const MailboxRewardCatalogSO* catalog)
{
    RewardFlyRequests requests;
    if (!receipt || !receipt->Rewards || !catalog)
        return requests;
    for (const MailReward& reward : *receipt->Rewards)
    {
        const MailboxRewardDefinition* definition = catalog->Find(reward.Item);
        const std::optional<FlyTarget> target = TargetOf(reward.Item);
        if (!definition || definition->Icon.empty() || reward.Value < 1 || !target)
            continue;
        requests.push_back({Sprites::Find(definition->Icon), SpriteCount(*target, reward.Value), *target});
    }
    return requests;
}
} // namespace Pourwell::Mailbox
