/*
 * Decides how many copies of which icon fly for a reward, and to which counter. The store and
 * display paths both end in ForRewardDisplay, while ForHeart and ForItem build a single request
 * from an icon the caller supplies. An empty list is a normal result and means that nothing flies.
 */
#include "ui/reward_fly/reward_fly_plan.h"

namespace Pourwell
{
SpritePtr RewardIcons::OfItem(Core::DiruItemType item)
{
    switch (item)
    {
    case Core::DiruItemType::FreezeTimer:
        return Sprites::Find("common/item_freeze");
    case Core::DiruItemType::Split:
        return Sprites::Find("common/item_hammer");
    case Core::DiruItemType::FocusedFill:
        return Sprites::Find("common/item_magnet");
    case Core::DiruItemType::Vacuum:
        return Sprites::Find("common/item_vacuum");
    case Core::DiruItemType::None:
        break;
    }
    return nullptr;
}

RewardFlyRequests RewardFlyPlan::ForRewardDisplay(const Reward& display, const RewardIcons& icons)
{
    RewardFlyRequests requests;
    // 4000 gold gives 8 copies; 100 gold divides to 0 and is raised to 5, and 10000 is cut from 20
    // to 15.
    if (display.Gold > 0 && icons.coin)
        requests.push_back({icons.coin, SpriteCountForGold(display.Gold), FlyTarget::Gold()});
    for (const ItemGrant& grant : display.Items)
    {
        // Calling an empty std::function would throw, hence the test before the call.
        if (SpritePtr icon = icons.item ? icons.item(grant.Item) : nullptr)
            requests.push_back({std::move(icon), SpriteCountForItem(grant.Count), FlyTarget::Item(grant.Item)});
    }
    if (display.UnlimitedHeartMinutes > 0 && icons.heart)
        requests.push_back({icons.heart, UnlimitedHeartSprites, FlyTarget::Heart()});
    return requests;
}

RewardFlyRequests RewardFlyPlan::ForHeart(int count, SpritePtr icon)
{
    if (count < 1 || !icon)
        return {};
    return {{std::move(icon), SpriteCountForItem(count), FlyTarget::Heart()}};
}

RewardFlyRequests RewardFlyPlan::ForItem(Core::DiruItemType item, int count, SpritePtr icon)
{
    if (item == Core::DiruItemType::None || !icon)
        return {};
    return {{std::move(icon), SpriteCountForItem(count), FlyTarget::Item(item)}};
}
} // namespace Pourwell
