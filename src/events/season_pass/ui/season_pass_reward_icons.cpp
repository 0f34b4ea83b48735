/*
 * Turns a tier's reward into what the screens show: the state of its card, its icons with amounts,
 * its chest picture and the sprites that fly on a claim. FreeChestFor builds on Describe, counting
 * its entries to find rewards of several kinds. Describe and Flights go through the kinds in the
 * same order and skip amounts of zero or less.
 */
#include "events/season_pass/ui/season_pass_reward_icons.h"

#include "base/format.h"

namespace Pourwell::SeasonPass
{
namespace
{
std::string HeartText(int minutes)
{
    // Whole hours read as hours, anything else as minutes: 120 gives 2h, 90 gives 90m.
    return minutes % 60 == 0 ? Format("{0}h", minutes / 60) : Format("{0}m", minutes);
}
} // namespace

SeasonPassCellState SeasonPassCellPolicy::Resolve(int tier, int unlockedTier, bool premium, bool purchased,
                                                  bool claimed)
{
    // The order matters: an unbought premium card is Locked even at a tier already reached, and
    // the claimed flag counts only once the tier is reached. At level 3, tier 4 is Future and an
    // unclaimed free tier 3 is Claimable.
    if (premium && !purchased)
        return SeasonPassCellState::Locked;
    if (unlockedTier < tier)
        return SeasonPassCellState::Future;
    return claimed ? SeasonPassCellState::Claimed : SeasonPassCellState::Claimable;
}

std::vector<SeasonPassRewardIcons::Entry> SeasonPassRewardIcons::Describe(const SeasonPassReward& reward) const
{
    std::vector<Entry> entries;
    if (reward.Gold > 0)
        entries.emplace_back(Gold, Format("{0:N0}", reward.Gold));
    if (reward.UnlimitedHeartMinutes > 0)
        entries.emplace_back(UnlimitedHeart, HeartText(reward.UnlimitedHeartMinutes));
    const std::pair<const SpritePtr&, int> items[] = {{FreezeTimer, reward.FreezeTimer},
                                                      {Split, reward.Split},
                                                      {FocusedFill, reward.FocusedFill},
                                                      {Vacuum, reward.Vacuum}};
    for (const auto& [sprite, count] : items)
    {
        if (count > 0)
            entries.emplace_back(sprite, Format("x{0}", count));
    }
    return entries;
}

SpritePtr SeasonPassRewardIcons::FreeChestFor(const SeasonPassConfig* config, int tier) const
{
    if (FreeChests.empty() || !config)
        return FreeChest;
    int multiKind = 0;
    for (int below = 0; below < tier && below < static_cast<int>(config->Tiers.size()); ++below)
    {
        // Two kinds is also where a card switches to a chest, as
        // SeasonPassRewardCell::MaxVisibleItems is 1; the two limits have to change together.
        if (Describe(config->Tiers[below].Free).size() >= 2)
            ++multiKind;
    }
    // With three pictures, no earlier chest gives the first, one gives the second, and two or more
    // give the last.
    return FreeChests[std::min<std::size_t>(multiKind, FreeChests.size() - 1)];
}

RewardFlyRequests SeasonPassRewardIcons::Flights(const SeasonPassReward& reward) const
{
    RewardFlyRequests requests;
    if (reward.Gold > 0)
        requests.push_back({Gold, RewardFlyPlan::SpriteCountForGold(reward.Gold), FlyTarget::Gold()});
    if (reward.UnlimitedHeartMinutes > 0)
        requests.push_back({UnlimitedHeart, 1, FlyTarget::Heart()});
    const std::tuple<const SpritePtr&, int, Core::DiruItemType> items[] = {
        {FreezeTimer, reward.FreezeTimer, Core::DiruItemType::FreezeTimer},
        {Split, reward.Split, Core::DiruItemType::Split},
        {FocusedFill, reward.FocusedFill, Core::DiruItemType::FocusedFill},
        {Vacuum, reward.Vacuum, Core::DiruItemType::Vacuum}};
    for (const auto& [sprite, count, item] : items)
    {
        if (count > 0 && sprite)
            requests.push_back({sprite, RewardFlyPlan::SpriteCountForItem(count), FlyTarget::Item(item)});
    }
    return requests;
}
} // namespace Pourwell::SeasonPass
