#pragma once

#include "ui/reward_fly/reward_fly_plan.h"

#include <functional>

namespace Pourwell
{
/// What flies for an event's reward: the gold, then the unlimited hearts, then each item that has an icon. What has
/// no icon is left out.
class EventRewardFlyRequests
{
public:
    static RewardFlyRequests For(const Reward& reward, SpritePtr coinIcon, SpritePtr heartIcon,
                                 const std::function<SpritePtr(Core::DiruItemType)>& itemIcon);
};
} // namespace Pourwell
