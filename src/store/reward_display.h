#pragma once

#include "base/vectors.h"
#include "store/store_catalog.h"

namespace Pourwell::Store
{
struct BlackFridayTier;
struct PlayRewardDefinition;

/// What a reward popup shows of something that has been granted already.
struct RewardDisplay : Reward
{
    /// The sprite key of a profile item, or the empty text. It may be absent.
    using ProfileIconResolver = std::function<std::string(const std::string& profileItemId)>;

    bool AdsRemove = false;
    /// Sprite keys.
    std::vector<std::string> ProfileIcons;
    /// Words made in the language of the moment, so that a popup can make them again when it changes.
    using Words = std::function<std::string()>;

    /// None keeps the popup's own title.
    Words Title;
    Words Message;
    bool AllowDimClose = true;

    /// Leaves out negative amounts, empty grants and profile items without an icon.
    static RewardDisplay ForReward(const Reward& reward, const std::vector<std::string>& profileItemIds = {},
                                   const ProfileIconResolver& profileIcon = {});
    static RewardDisplay FromStoreEntry(const StoreProductEntry& entry, const ProfileIconResolver& profileIcon = {});
    static RewardDisplay ForBlackFridayFree(const BlackFridayTier& tier);
    static RewardDisplay ForSeasonGift(const Reward& reward, const std::vector<std::string>& profileItemIds,
                                       const ProfileIconResolver& profileIcon);
    static RewardDisplay ForPlayReward(const PlayRewardDefinition& definition, const ProfileIconResolver& profileIcon);

    bool IsEmpty() const;
    RewardDisplay& WithBonusGold(int bonusGold);
};

POURWELL_ENUM(PurchaseCompleteSlotKind, Gold, Item, UnlimitedHeart, NoAds, Profile);

struct PurchaseCompleteSlot
{
    PurchaseCompleteSlotKind Kind{};
    Core::DiruItemType Item = Core::DiruItemType::None;
    std::string Label;
    /// Only a profile slot brings its own icon.
    std::string Icon;
};

/// The slots of the reward showcase.
namespace PurchaseCompleteSlots
{
std::vector<PurchaseCompleteSlot> Build(const RewardDisplay& display);
std::vector<PurchaseCompleteSlot> Build(const StoreProductEntry& entry);
/// "2h" for whole hours, else "90m".
std::string FormatMinutes(int minutes);
/// In a centred grid of up to three columns, whose short last row is centred too.
Vec2 Position(int index, int count, float step);
} // namespace PurchaseCompleteSlots
} // namespace Pourwell::Store
