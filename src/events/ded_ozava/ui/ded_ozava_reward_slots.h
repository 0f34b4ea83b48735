#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "events/common/reward.h"
#include "events/ded_ozava/ded_ozava_snapshot.h"
#include "ui/reward_fly/reward_fly_plan.h"

#include <array>
#include <functional>
#include <vector>

namespace Pourwell
{
class Image;
class Label;
class UI_Button;
class UiRig;
} // namespace Pourwell

namespace Pourwell::DedOzava
{
POURWELL_ENUM(DedOzavaRewardKind, Gold, UnlimitedHeart, Item);

/// One thing that a milestone gives, as a slot shows it.
struct DedOzavaRewardEntry
{
    DedOzavaRewardKind Kind = DedOzavaRewardKind::Gold;
    Core::DiruItemType Item = Core::DiruItemType::None;
    std::string Label;
};

namespace DedOzavaRewardContent
{
/// Gold, then the unlimited hearts, then the items.
std::vector<DedOzavaRewardEntry> Compose(const Reward& reward);
/// "{0}m", or "{0}h" for whole hours.
std::string HeartLabel(int minutes);
} // namespace DedOzavaRewardContent

namespace DedOzavaRewardFlyRequests
{
RewardFlyRequests For(const Reward& reward, SpritePtr coin, SpritePtr heart,
                      const std::function<SpritePtr(Core::DiruItemType)>& itemIcon);
} // namespace DedOzavaRewardFlyRequests

/// A row of slots, each an icon over its label, that shows what a reward gives.
class DedOzavaRewardSlots final : public UiComponent
{
public:
    static constexpr int SlotCount = 3;
    static constexpr float SlotSpacing = 200.0f;

    /// Builds a hidden row.
    static DedOzavaRewardSlots& Create(UiRect& parent, Vec2 position);

    SpritePtr CoinSprite() const { return _coin; }
    SpritePtr HeartSprite() const { return _heart; }
    SpritePtr IconFor(const DedOzavaRewardEntry& entry) const;
    static SpritePtr ItemIcon(Core::DiruItemType item);
    /// Fills the slots and shows the row at once; slots beyond the entries are hidden.
    void Show(const Reward& reward);
    void Hide();
    /// The shown slots, in order.
    std::vector<Ref<UiRect>> ShownSlots() const;

private:
    struct Slot
    {
        Ref<UiRect> root;
        Ref<Image> icon;
        Ref<Label> label;
    };

    std::vector<Slot> _slots;
    SpritePtr _coin = Sprites::Find("common/coin");
    SpritePtr _heart = Sprites::Find("common/heart_unlimited");
};

/// One chest on the milestone track: the wins it needs, a tick once claimed, and a bounce while it can be claimed.
class DedOzavaMilestoneChest final : public UiComponent
{
public:
    /// The rig of the milestones' chests, here and in the reward popup.
    static constexpr std::string_view Rig = "milestone_chest";
    /// The chest's colour for each milestone.
    static constexpr std::array<std::string_view, 4> Skins{"Red", "Orange", "Orange", "Blue"};
    static constexpr std::string_view OpenIdle = "D_open_idle";

    static DedOzavaMilestoneChest& Create(UiRect& parent, std::string name, Vec2 position);

    void Set(const DedOzavaMilestoneView& view, std::function<void()> onTap);
    void SetBounce(bool on);
    UiRect& ChestRect() const { return *_chest; }

private:
    void OnDisable() override { SetBounce(false); }
    void OnClicked();

    Ref<UI_Button> _button;
    Ref<UiRect> _chest;
    Ref<UiRig> _chestRig;
    Ref<UiRect> _check;
    Ref<Label> _wins;
    std::function<void()> _onTap;
    Tween _bounce;
};
} // namespace Pourwell::DedOzava
