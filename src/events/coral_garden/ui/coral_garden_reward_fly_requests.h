#pragma once

#include "events/common/ui/event_reward_fly_requests.h"

namespace Pourwell::CoralGarden
{
/// What flies from a claimed chest into the submarine: the gold, the unlimited hearts, then the items with an icon.
class CoralGardenRewardFlyRequests
{
public:
    static RewardFlyRequests For(const Reward& reward, SpritePtr coinIcon, SpritePtr heartIcon,
                                 const std::function<SpritePtr(Core::DiruItemType)>& itemIcon)
    {
        return EventRewardFlyRequests::For(reward, std::move(coinIcon), std::move(heartIcon), itemIcon);
    }
};
} // namespace Pourwell::CoralGarden
