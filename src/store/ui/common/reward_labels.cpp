/*
 * Lays out and fills the tiles that show what an offer gives. RewardTile::Create makes one picture
 * with its amount, and RewardLabels::Create places a gold tile apart from a grid of item and heart
 * tiles. Bind later writes a Reward into those same tiles and hides the ones whose amount is zero,
 * so it can be called again for another reward.
 */
#include "store/ui/common/reward_labels.h"

#include "base/format.h"
#include "store/reward_display.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/reward_fly_plan.h"

namespace Pourwell::Store
{
namespace
{
// Shares of a tile's height.
constexpr float PictureShare = 0.72f;
// Together with PictureShare this exceeds 1, so the amount overlaps the picture: a tile 200 high
// has a picture of 144 and an amount of 72, which share 16.
constexpr float AmountShare = 0.36f;
constexpr float FontShare = 0.3f;
constexpr float LargestFontSize = 68.0f;
} // namespace

RewardTile RewardTile::Create(UiRect& parent, std::string name, SpritePtr icon, const Kit::Box& box)
{
    const Vec2 size = box.size;
    UiRect& root = Kit::Node(parent, std::move(name), box);
    Image& picture = Kit::Picture(root, "Icon", {}, {{}, {size.x, size.y * PictureShare}, Anchor::Top});
    picture.SetSprite(std::move(icon));
    const Kit::Box amountBox{{}, {size.x, size.y * AmountShare}, Anchor::Bottom};
    // The font grows with the tile up to the cap: height 200 gives 60, while 300 would give 90 and
    // is held to 68.
    return {root, picture, Kit::Text(root, "Amount", {}, amountBox, std::min(size.y * FontShare, LargestFontSize))};
}

RewardTile RewardTile::CreateForGold(UiRect& parent, const Kit::Box& box)
{
    RewardTile tile = Create(parent, "Gold", nullptr, box);
    // The picture stays empty until Bind picks a coin pile to suit the amount of gold.
    tile.amount->SetColor(Color::Hex(0xffe066));
    return tile;
}

void RewardTile::Show(const std::string& text, bool visible) const
{
    amount->SetText(text);
    root->SetActive(visible);
}

RewardLabels RewardLabels::Create(UiRect& parent, const Kit::Box& goldBox, const Kit::Box& gridBox, Vec2 cell,
                                  int columns)
{
    RewardLabels labels;
    labels.Gold = RewardTile::CreateForGold(parent, goldBox);
    UiRect& grid = Kit::Node(parent, "Goods", gridBox);
    grid.Add<GridLayout>(
        GridOptions{.cellSize = cell, .columns = columns, .alignment = Anchor::Center, .alignLastRow = true});
    // One tile is made for each entry of All, in that order, because Bind pairs tiles and items by
    // index alone.
    for (const Core::DiruItemType item : Core::DiruItemTypes::All)
        labels.Items.push_back(RewardTile::Create(grid, EnumName(item), RewardIcons::OfItem(item), {{}, cell}));
    labels.UnlimitedHeart = RewardTile::Create(grid, "UnlimitedHeart", RewardIcons().heart, {{}, cell});
    return labels;
}

void RewardLabels::Bind(const Reward& reward) const
{
    Gold.icon->SetSpriteKey(Kit::CoinPileKey(reward.Gold));
    Gold.Show(ToString(reward.Gold, "N0"), reward.Gold > 0);
    UnlimitedHeart.Show(PurchaseCompleteSlots::FormatMinutes(reward.UnlimitedHeartMinutes),
                        reward.UnlimitedHeartMinutes > 0);
    // An item that the reward lacks has count 0, which hides its tile.
    for (int index = 0; index < CountOf(Items); ++index)
    {
        const int count = reward.GetItemCount(Core::DiruItemTypes::All[index]);
        Items[index].Show(Format("x{0}", count), count > 0);
    }
}

std::vector<RewardTile> RewardLabels::Tiles() const
{
    std::vector<RewardTile> tiles{Gold};
    tiles.insert(tiles.end(), Items.begin(), Items.end());
    tiles.push_back(UnlimitedHeart);
    return tiles;
}
} // namespace Pourwell::Store
