/*
 * Turns a reward into a list of flights, in a fixed order the caller can rely on. Gold and hearts
 * need a positive amount and an icon, items just an icon.
 */
#include "events/common/ui/event_reward_fly_requests.h"

namespace Pourwell
{
RewardFlyRequests EventRewardFlyRequests::For(const Reward& reward, SpritePtr coinIcon, SpritePtr heartIcon,
                                              const std::function<SpritePtr(Core::DiruItemType)>& itemIcon)
{
    RewardFlyRequests requests;
    if (reward.IsEmpty())
        return requests;
    if (reward.Gold > 0 && coinIcon)
        requests.push_back({coinIcon, RewardFlyPlan::SpriteCountForGold(reward.Gold), FlyTarget::Gold()});
    // One sprite flies whatever the duration: 30 and 120 minutes look alike.
    if (reward.UnlimitedHeartMinutes > 0 && heartIcon)
        requests.push_back({heartIcon, 1, FlyTarget::Heart()});
    // Calling an empty std::function throws, so the list ends here.
    if (!itemIcon)
        return requests;
    for (const ItemGrant& grant : reward.Items)
    {
        if (SpritePtr icon = itemIcon(grant.Item))
            requests.push_back({icon, RewardFlyPlan::SpriteCountForItem(grant.Count), FlyTarget::Item(grant.Item)});
    }
    return requests;
}
} // namespace Pourwell
