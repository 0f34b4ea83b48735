/*
 * Shows what a reward holds in a speech bubble, and supplies the race's fly requests and the gift
 * on its start button. Compose turns the reward into a list of entries, Show lays them into the
 * slots that Build made beforehand, and IconFor picks a sprite for each. Build also looks up the
 * sprites once and leaves the bubble hidden until Show.
 */
#include "events/otter_race/ui/otter_race_reward_widgets.h"

#include "events/common/ui/event_reward_fly_requests.h"

#include "base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/item_icon_set.h"
#include "ui/kit/kit.h"

namespace Pourwell
{
namespace
{
constexpr Vec2 BubbleSize{560.0f, 190.0f};
constexpr float SlotWidth = 130.0f;
constexpr float IconSide = 84.0f;
} // namespace

std::vector<OtterRaceTooltipEntry> OtterRaceRewardTooltipContent::Compose(const Reward& reward)
{
    // The order of the entries is the order of the slots: gold, then unlimited hearts, then items
    // as the reward lists them. Amounts of 0 or less make no entry, so an empty reward gives an
    // empty list.
    std::vector<OtterRaceTooltipEntry> entries;
    if (reward.Gold > 0)
        entries.push_back({OtterRaceTooltipIcon::Gold, Core::DiruItemType::None, std::to_string(reward.Gold)});
    if (reward.UnlimitedHeartMinutes > 0)
    {
        entries.push_back({OtterRaceTooltipIcon::UnlimitedHeart, Core::DiruItemType::None,
                           Format("{0}m", reward.UnlimitedHeartMinutes)});
    }
    for (const ItemGrant& grant : reward.Items)
    {
        if (grant.Count > 0 && grant.Item != Core::DiruItemType::None)
            entries.push_back({OtterRaceTooltipIcon::Item, grant.Item, Format("x{0}", grant.Count)});
    }
    return entries;
}

OtterRaceRewardTooltip& OtterRaceRewardTooltip::Build(UiRect& parent, std::string name, Vec2 position, float tailX)
{
    UiRect& bubble = Kit::SpeechBubble(parent, std::move(name), {position, BubbleSize}, tailX);
    auto& tooltip = bubble.Add<OtterRaceRewardTooltip>();
    tooltip._root = bubble;
    // Centres the row on the bubble: three slots, for example, would stand at -130, 0 and 130.
    const float firstX = -0.5f * SlotWidth * (SlotCount - 1);
    for (int index = 0; index < SlotCount; ++index)
    {
        UiRect& slot =
            Kit::Node(bubble, Format("Slot{0}", index), {{firstX + SlotWidth * index, 10.0f}, {SlotWidth, 170.0f}});
        Image& icon = Kit::Picture(slot, "Icon", "", {{0.0f, 30.0f}, {IconSide, IconSide}});
        Label& label = Kit::Text(slot, "Label", {}, {{0.0f, -45.0f}, {SlotWidth, 56.0f}}, 44.0f);
        tooltip._slots.push_back({slot, icon, label});
    }
    tooltip._coinSprite = Sprites::Find("common/coin");
    tooltip._heartSprite = Sprites::Find("common/heart_unlimited");
    tooltip._freezeTimerSprite = RewardIcons::OfItem(Core::DiruItemType::FreezeTimer);
    tooltip._splitSprite = RewardIcons::OfItem(Core::DiruItemType::Split);
    tooltip._focusedFillSprite = RewardIcons::OfItem(Core::DiruItemType::FocusedFill);
    tooltip._vacuumSprite = RewardIcons::OfItem(Core::DiruItemType::Vacuum);
    // Starts hidden, so a tooltip can be built along with its screen and appear only on Show.
    bubble.Object().SetActive(false);
    return tooltip;
}

bool OtterRaceRewardTooltip::IsShown() const
{
    return _root && _root->Object().IsActiveSelf();
}

void OtterRaceRewardTooltip::Show(const Reward& reward)
{
    if (!_root)
        return;
    const std::vector<OtterRaceTooltipEntry> entries = OtterRaceRewardTooltipContent::Compose(reward);
    for (std::size_t index = 0; index < _slots.size(); ++index)
    {
        const Slot& slot = _slots[index];
        if (!slot.root)
            continue;
        // Entries fill the slots from the left, and slots left over are switched off, so nothing
        // of a longer reward shown before remains. Entries beyond the last slot aren't shown.
        const bool hasEntry = index < entries.size();
        slot.root->Object().SetActive(hasEntry);
        if (!hasEntry)
            continue;
        if (slot.icon)
            slot.icon->SetSprite(IconFor(entries[index]));
        if (slot.label)
            slot.label->SetText(entries[index].Label);
    }
    // Switched on last, when the slots already hold the new reward. It also runs for an empty
    // reward, which shows the bubble without entries.
    _root->Object().SetActive(true);
}

void OtterRaceRewardTooltip::Hide()
{
    if (_root)
        _root->Object().SetActive(false);
}

SpritePtr OtterRaceRewardTooltip::IconFor(const OtterRaceTooltipEntry& entry) const
{
    switch (entry.Icon)
    {
    case OtterRaceTooltipIcon::Gold:
        return _coinSprite;
    case OtterRaceTooltipIcon::UnlimitedHeart:
        return _heartSprite;
    case OtterRaceTooltipIcon::Item:
        break;
    }
    // Only item entries get here; gold and hearts carry the item None and have returned their own
    // sprites above.
    return ItemIconSet{_freezeTimerSprite, _splitSprite, _focusedFillSprite, _vacuumSprite}.For(entry.Item);
}

RewardFlyRequests OtterRaceRewardFlyRequests::For(const Reward& reward, SpritePtr coinIcon, SpritePtr heartIcon,
                                                  const std::function<SpritePtr(Core::DiruItemType)>& itemIcon)
{
    // The race adds no rule of its own: the shared event code builds the requests, and the two
    // sprites are moved on to it.
    return EventRewardFlyRequests::For(reward, std::move(coinIcon), std::move(heartIcon), itemIcon);
}

UiRect& AddOtterRaceStartGiftBadge(UiRect& button)
{
    constexpr float GiftTilt = 12.0f;
    // Its middle a little inside the corner, so that half of it stands out over the button's rim.
    Image& gift = Kit::Picture(button, "Gift", "common/gift", {{28, 28}, {96, 96}, Anchor::TopRight});
    // The picture lies over the button's corner, so it must not take the taps meant for the
    // button.
    gift.SetHitTarget(false);
    gift.Object().SetLocalRotation(-GiftTilt);
    return gift.GetRect();
}
} // namespace Pourwell
