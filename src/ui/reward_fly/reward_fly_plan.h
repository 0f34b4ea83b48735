#pragma once

#include "engine/render/sprite.h"
#include "events/common/reward.h"
#include "ui/reward_fly/fly_target.h"

namespace Pourwell
{
/// So many copies of one icon, bound for one counter.
struct RewardFlyRequest
{
    SpritePtr Icon;
    int SpriteCount = 0;
    FlyTarget Target;
};

using RewardFlyRequests = std::vector<RewardFlyRequest>;

/// The pictures that a reward flies as: the common art, unless set otherwise.
struct RewardIcons
{
    /// Null for what is no real item.
    static SpritePtr OfItem(Core::DiruItemType item);

    SpritePtr coin = Sprites::Find("common/coin");
    std::function<SpritePtr(Core::DiruItemType)> item = OfItem;
    SpritePtr heart = Sprites::Find("common/heart_unlimited");
};

/// Turns a reward into requests: gold, then items, then hearts. What has no icon is left out.
class RewardFlyPlan
{
public:
    static constexpr int GoldPerSprite = 500;
    static constexpr int MinGoldSprites = 5;
    static constexpr int MaxGoldSprites = 15;
    static constexpr int MaxItemSprites = 10;
    static constexpr int UnlimitedHeartSprites = 1;

    static int SpriteCountForGold(int gold) { return Clamp(gold / GoldPerSprite, MinGoldSprites, MaxGoldSprites); }
    static int SpriteCountForItem(int count) { return Clamp(count, 1, MaxItemSprites); }

    static RewardFlyRequests ForRewardDisplay(const Reward& display, const RewardIcons& icons = {});
    static RewardFlyRequests ForHeart(int count, SpritePtr icon);
    static RewardFlyRequests ForItem(Core::DiruItemType item, int count, SpritePtr icon);

    /// For an entry of the store's catalog: anything with Gold, UnlimitedHeartMinutes and GetItemCount(item).
    template <typename Product>
    static RewardFlyRequests ForStoreProduct(const Product& entry, const RewardIcons& icons = {})
    {
        Reward reward{entry.Gold, entry.UnlimitedHeartMinutes};
        for (const Core::DiruItemType item : Core::DiruItemTypes::All)
        {
            if (const int count = entry.GetItemCount(item); count > 0)
                reward.Items.push_back({item, count});
        }
        return ForRewardDisplay(reward, icons);
    }
};
} // namespace Pourwell
