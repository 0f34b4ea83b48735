#pragma once

#include "events/common/reward.h"
#include "ui/kit/basics.h"

namespace Pourwell::Store
{
/// A picture of something that is given, over its amount.
struct RewardTile
{
    static RewardTile Create(UiRect& parent, std::string name, SpritePtr icon, const Kit::Box& box);
    /// With gold letters, and no picture yet.
    static RewardTile CreateForGold(UiRect& parent, const Kit::Box& box);

    void Show(const std::string& text, bool visible = true) const;
    void Hide() const { root->SetActive(false); }

    Ref<UiRect> root;
    Ref<Image> icon;
    Ref<Label> amount;
};

/// The tiles of an offer's gold, items and unlimited hearts. What the offer lacks is hidden.
struct RewardLabels
{
    /// The other tiles are centred in a grid of that many columns.
    static RewardLabels Create(UiRect& parent, const Kit::Box& goldBox, const Kit::Box& gridBox, Vec2 cell,
                               int columns);

    void Bind(const Reward& reward) const;
    /// The gold, the items, the hearts.
    std::vector<RewardTile> Tiles() const;

    RewardTile Gold;
    /// In the order of DiruItemTypes::All.
    std::vector<RewardTile> Items;
    RewardTile UnlimitedHeart;
};
} // namespace Pourwell::Store
