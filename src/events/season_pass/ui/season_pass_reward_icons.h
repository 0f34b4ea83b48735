#pragma once

#include "engine/render/sprite.h"
#include "events/season_pass/season_pass_config.h"
#include "ui/reward_fly/reward_fly_plan.h"

#include <string>
#include <utility>
#include <vector>

namespace Pourwell::SeasonPass
{
POURWELL_ENUM(SeasonPassCellState, Locked, Future, Claimable, Claimed);

class SeasonPassCellPolicy
{
public:
    /// A premium card is locked until the pass is bought, whatever its tier.
    static SeasonPassCellState Resolve(int tier, int unlockedTier, bool premium, bool purchased, bool claimed);
};

/// The pictures of the pass's rewards.
struct SeasonPassRewardIcons
{
    using Entry = std::pair<SpritePtr, std::string>;

    SpritePtr Gold = Sprites::Find("common/coin");
    SpritePtr UnlimitedHeart = Sprites::Find("common/heart_unlimited");
    SpritePtr FreezeTimer = RewardIcons::OfItem(Core::DiruItemType::FreezeTimer);
    SpritePtr Split = RewardIcons::OfItem(Core::DiruItemType::Split);
    SpritePtr FocusedFill = RewardIcons::OfItem(Core::DiruItemType::FocusedFill);
    SpritePtr Vacuum = RewardIcons::OfItem(Core::DiruItemType::Vacuum);
    SpritePtr FreeChest = Sprites::Find("common/chest");
    SpritePtr PremiumChest = Sprites::Find("season_pass/chest_premium");
    SpritePtr PremiumHeart = Sprites::Find("season_pass/heart_plus");
    SpritePtr Profile = Sprites::Find("season_pass/crown");
    /// Successive free rewards of several kinds show these in turn; the last stays.
    std::vector<SpritePtr> FreeChests;

    /// Each kind that the reward holds: gold, the unlimited hearts, then the items.
    std::vector<Entry> Describe(const SeasonPassReward& reward) const;
    SpritePtr FreeChestFor(const SeasonPassConfig* config, int tier) const;
    RewardFlyRequests Flights(const SeasonPassReward& reward) const;
};
} // namespace Pourwell::SeasonPass
