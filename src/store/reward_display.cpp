/*
 * Turns rewards from different sources into one display form, and that form into labelled slots
 * with grid positions. The factories all go through ForReward, which filters the amounts, and some
 * then add what a plain reward lacks, such as ad removal or popup texts. Build reads the finished
 * display, so bonus gold has to be added before it is called.
 */
#include "store/reward_display.h"

#include "base/format.h"
#include "base/numbers.h"
#include "localization/loc.h"
#include "store/offers/black_friday_offer.h"
#include "store/play_rewards/play_reward_catalog.h"

namespace Pourwell::Store
{
RewardDisplay RewardDisplay::ForReward(const Reward& reward, const std::vector<std::string>& profileItemIds,
                                       const ProfileIconResolver& profileIcon)
{
    RewardDisplay display;
    display.Gold = std::max(reward.Gold, 0);
    display.UnlimitedHeartMinutes = std::max(reward.UnlimitedHeartMinutes, 0);
    std::ranges::copy_if(reward.Items, std::back_inserter(display.Items), &ItemGrant::IsValid);
    for (const std::string& id : profileItemIds)
    {
        // Without a resolver each id yields an empty key, so no profile icon is shown at all.
        if (std::string icon = profileIcon ? profileIcon(id) : std::string(); !icon.empty())
            display.ProfileIcons.push_back(std::move(icon));
    }
    return display;
}

RewardDisplay RewardDisplay::FromStoreEntry(const StoreProductEntry& entry, const ProfileIconResolver& profileIcon)
{
    RewardDisplay display = ForReward(entry.ToReward(), entry.ProfileItemIds, profileIcon);
    display.AdsRemove = entry.GrantsAdsRemove;
    return display;
}

RewardDisplay RewardDisplay::ForBlackFridayFree(const BlackFridayTier& tier)
{
    return ForReward(tier.FreeReward());
}

RewardDisplay RewardDisplay::ForSeasonGift(const Reward& reward, const std::vector<std::string>& profileItemIds,
                                           const ProfileIconResolver& profileIcon)
{
    return ForReward(reward, profileItemIds, profileIcon);
}

RewardDisplay RewardDisplay::ForPlayReward(const PlayRewardDefinition& definition,
                                           const ProfileIconResolver& profileIcon)
{
    RewardDisplay display = ForReward(definition.ToReward(), definition.profileItemIds, profileIcon);
    // Both functions capture copies, since a popup may call them long after the definition passed
    // in here is gone.
    display.Title = [source = definition.source] { return PlayRewardNoticeText::Title(source); };
    display.Message = [definition] { return PlayRewardNoticeText::Body(definition); };
    display.AllowDimClose = false;
    return display;
}

bool RewardDisplay::IsEmpty() const
{
    // Title and Message do not count: a display with texts but nothing granted is still empty.
    return Reward::IsEmpty() && !AdsRemove && ProfileIcons.empty();
}

RewardDisplay& RewardDisplay::WithBonusGold(int bonusGold)
{
    // A negative bonus counts as zero, and a sum too large for an int stops at the limit instead
    // of wrapping round.
    Gold = SaturatingAdd(Gold, std::max(bonusGold, 0));
    return *this;
}

std::vector<PurchaseCompleteSlot> PurchaseCompleteSlots::Build(const RewardDisplay& display)
{
    using Kind = PurchaseCompleteSlotKind;
    // The order of these steps is the order of the slots, which Position then takes by index.
    std::vector<PurchaseCompleteSlot> slots;
    if (display.Gold > 0)
        slots.push_back({.Kind = Kind::Gold, .Label = Format("{0:N0}", display.Gold)});
    for (const ItemGrant& grant : display.Items)
        slots.push_back({.Kind = Kind::Item, .Item = grant.Item, .Label = Format("x{0}", grant.Count)});
    if (display.UnlimitedHeartMinutes > 0)
        slots.push_back({.Kind = Kind::UnlimitedHeart, .Label = FormatMinutes(display.UnlimitedHeartMinutes)});
    if (display.AdsRemove)
        slots.push_back({.Kind = Kind::NoAds, .Label = Loc::Get("Common_NoAds")});
    for (const std::string& icon : display.ProfileIcons)
        slots.push_back({.Kind = Kind::Profile, .Icon = icon});
    return slots;
}

std::vector<PurchaseCompleteSlot> PurchaseCompleteSlots::Build(const StoreProductEntry& entry)
{
    // Passes no icon resolver, so the entry's profile items get no slots here.
    return Build(RewardDisplay::FromStoreEntry(entry));
}

std::string PurchaseCompleteSlots::FormatMinutes(int minutes)
{
    constexpr int MinutesPerHour = 60;
    return minutes % MinutesPerHour == 0 ? Format("{0}h", minutes / MinutesPerHour) : Format("{0}m", minutes);
}

Vec2 PurchaseCompleteSlots::Position(int index, int count, float step)
{
    // Four slots form two rows of two, not three and one. The lower bound of one keeps a count of
    // zero from dividing by zero below.
    const int columns = count == 4 ? 2 : Clamp(count, 1, 3);
    const int row = index / columns;
    const int inThisRow = std::min(columns, count - row * columns);
    const int rows = CeilDivide(count, columns);
    // Doubled first, so that half steps survive the integer arithmetic. For index 4 of 5 with step
    // 100 there are 3 columns, row 1 holds 2 slots, and x is (2 * 1 - 1) / 2 = 0.5 and y is (2 - 1
    // - 2) / 2 = -0.5, which gives (50, -50).
    const float x = static_cast<float>(2 * (index % columns) - (inThisRow - 1)) / 2.0f;
    const float y = static_cast<float>(rows - 1 - 2 * row) / 2.0f;
    return {x * step, y * step};
}
} // namespace Pourwell::Store
