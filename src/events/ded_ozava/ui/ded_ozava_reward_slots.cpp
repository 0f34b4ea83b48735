/*
 * Turns a milestone's reward into what the player sees: labelled slots, sprites that fly to the
 * counters, and a chest on the track. Compose decides what the slots show, and Show lays its
 * entries out in slots that Create built once and that are then reused. The fly requests are built
 * from the reward itself, not from those entries, so the two have to be kept in step by hand. The
 * chest takes its look from the view given to Set, which can be repeated without restarting an
 * animation that already runs.
 */
#include "events/ded_ozava/ui/ded_ozava_reward_slots.h"

#include "base/format.h"
#include "engine/animation/ui_rig.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::DedOzava
{
namespace
{
/// The chest on the track, at a fraction of its size in the reward popup.
constexpr float ChestScale = 0.5f;
} // namespace

namespace DedOzavaRewardContent
{
// A part that gives nothing gets no entry, so an empty reward yields an empty list. The order
// decides what is seen, since Show fills the slots from the front: with gold, hearts and two
// items, the second item finds no slot.
std::vector<DedOzavaRewardEntry> Compose(const Reward& reward)
{
    std::vector<DedOzavaRewardEntry> entries;
    if (reward.Gold > 0)
        entries.push_back({DedOzavaRewardKind::Gold, Core::DiruItemType::None, ToString(reward.Gold, "N0")});
    if (reward.UnlimitedHeartMinutes > 0)
        entries.push_back(
            {DedOzavaRewardKind::UnlimitedHeart, Core::DiruItemType::None, HeartLabel(reward.UnlimitedHeartMinutes)});
    for (const ItemGrant& grant : reward.Items)
    {
        if (grant.Count > 0 && grant.Item != Core::DiruItemType::None)
            entries.push_back({DedOzavaRewardKind::Item, grant.Item, Format("x{0}", grant.Count)});
    }
    return entries;
}

// 90 gives "90m" and 120 gives "2h". Zero would read "0h", but Compose asks only for positive
// minutes.
std::string HeartLabel(int minutes)
{
    return minutes % 60 != 0 ? Format("{0}m", minutes) : Format("{0}h", minutes / 60);
}
} // namespace DedOzavaRewardContent

namespace DedOzavaRewardFlyRequests
{
// Gold and hearts each need both an amount and a sprite, and a null sprite leaves out only its own
// request.
RewardFlyRequests For(const Reward& reward, SpritePtr coin, SpritePtr heart,
                      const std::function<SpritePtr(Core::DiruItemType)>& itemIcon)
{
    RewardFlyRequests requests;
    if (reward.IsEmpty())
        return requests;
    if (reward.Gold > 0 && coin)
        requests.push_back({coin, RewardFlyPlan::SpriteCountForGold(reward.Gold), FlyTarget::Gold()});
    if (reward.UnlimitedHeartMinutes > 0 && heart)
        requests.push_back({heart, 1, FlyTarget::Heart()});
    // Calling an empty std::function throws, so the gold and heart requests gathered so far are
    // returned without the items.
    if (!itemIcon)
        return requests;
    for (const ItemGrant& grant : reward.Items)
    {
        if (const SpritePtr icon = itemIcon(grant.Item))
            requests.push_back({icon, RewardFlyPlan::SpriteCountForItem(grant.Count), FlyTarget::Item(grant.Item)});
    }
    return requests;
}
} // namespace DedOzavaRewardFlyRequests

DedOzavaRewardSlots& DedOzavaRewardSlots::Create(UiRect& parent, Vec2 position)
{
    UiRect& row = Kit::Node(parent, "RewardSlots", {position, {SlotSpacing * SlotCount, 220}});
    auto& slots = row.Add<DedOzavaRewardSlots>();
    for (int i = 0; i < SlotCount; ++i)
    {
        // The slots are not spread out here, because their places depend on how many a reward
        // fills; Show sets them.
        UiRect& root = Kit::Node(row, "Slot" + std::to_string(i), {{}, {180, 210}});
        Image& icon = Kit::Picture(root, "Icon", "common/coin", {{0, 30}, {150, 150}});
        icon.SetPreserveAspect();
        Label& label = Kit::Text(root, "Amount", {}, {{0, -80}, {190, 60}}, 50, Tone::Gold);
        slots._slots.push_back({root, icon, label});
    }
    row.SetActive(false);
    return slots;
}

SpritePtr DedOzavaRewardSlots::IconFor(const DedOzavaRewardEntry& entry) const
{
    switch (entry.Kind)
    {
    case DedOzavaRewardKind::UnlimitedHeart:
        return _heart;
    case DedOzavaRewardKind::Gold:
        return _coin;
    case DedOzavaRewardKind::Item:
        return ItemIcon(entry.Item);
    }
    // Reached only by a kind outside the enumerators, as each case above returns.
    return nullptr;
}

SpritePtr DedOzavaRewardSlots::ItemIcon(Core::DiruItemType item)
{
    return RewardIcons::OfItem(item);
}

void DedOzavaRewardSlots::Show(const Reward& reward)
{
    const std::vector<DedOzavaRewardEntry> entries = DedOzavaRewardContent::Compose(reward);
    // Walks all the slots, not just the entries, so that slots left over from a longer reward are
    // hidden again.
    for (size_t i = 0; i < _slots.size(); ++i)
    {
        const bool shown = i < entries.size();
        _slots[i].root->SetActive(shown);
        if (!shown)
            continue;
        _slots[i].icon->SetSprite(IconFor(entries[i]));
        _slots[i].label->SetText(entries[i].Label);
        // The shown slots are centred, one spacing apart.
        const float shownCount = static_cast<float>(std::min(entries.size(), _slots.size()));
        // Three entries stand at -200, 0 and 200, two at -100 and 100, and a single one at 0. The
        // count is capped at the number of slots, so surplus entries do not push the row off
        // centre.
        _slots[i].root->SetAnchoredPosition({SlotSpacing * (static_cast<float>(i) - (shownCount - 1.0f) / 2.0f), 0.0f});
    }
    SetActive(true);
}

void DedOzavaRewardSlots::Hide()
{
    SetActive(false);
}

// Goes by each slot's own active flag. Hide switches off only the row, so the slots of the last
// Show are still listed after it.
std::vector<Ref<UiRect>> DedOzavaRewardSlots::ShownSlots() const
{
    std::vector<Ref<UiRect>> shown;
    for (const Slot& slot : _slots)
    {
        if (slot.root->Object().IsActiveSelf())
            shown.push_back(slot.root);
    }
    return shown;
}

DedOzavaMilestoneChest& DedOzavaMilestoneChest::Create(UiRect& parent, std::string name, Vec2 position)
{
    UiRect& root = Kit::Node(parent, std::move(name), {position, {150, 170}});
    auto& chest = root.Add<DedOzavaMilestoneChest>();
    UiRect& picture = Kit::Node(root, "Chest", {{0, 20}, {140, 125}});
    // The rig hangs under a picture node of its own, so the bounce can scale the picture and reset
    // it to 1 without touching the rig's ChestScale.
    UiRect& rig = Kit::Node(picture, "Rig", {{0, -58}, {}});
    rig.Object().SetLocalScale(ChestScale);
    chest._chest = picture;
    chest._chestRig = rig.Add<UiRig>(Rig);
    chest._check = Kit::Picture(root, "Check", "common/check", {{40, 0}, {70, 70}}).GetRect();
    chest._wins = Kit::Badge(root, "Wins", {}, {{0, -60}, {70, 52}}, Tone::Blue);
    chest._button = Kit::MakeButton(root);
    chest._button->SetEvent(&chest, &DedOzavaMilestoneChest::OnClicked);
    return chest;
}

void DedOzavaMilestoneChest::Set(const DedOzavaMilestoneView& view, std::function<void()> onTap)
{
    _onTap = std::move(onTap);
    _wins->SetText(std::to_string(view.Wins));
    const bool claimed = view.State == DedOzavaMilestoneState::Claimed;
    _check->SetActive(claimed);
    // An index outside Skins leaves the skin as it is. Equal neighbours, such as milestones 1 and
    // 2, need no change either.
    if (view.Index >= 0 && view.Index < static_cast<int>(Skins.size()) && _chestRig->SkinName() != Skins[view.Index])
        _chestRig->SetSkin(Skins[view.Index]);
    // A claimed chest stands open.
    if (claimed && _chestRig->ClipName() != OpenIdle)
        _chestRig->Play(OpenIdle, true, 0.0f);
    else if (!claimed && !_chestRig->ClipName().empty())
        _chestRig->Stop();
    // Repeating Set on a claimable chest does not restart the bounce, since SetBounce ignores a
    // state that already holds.
    SetBounce(view.State == DedOzavaMilestoneState::Claimable);
}

// Also called with false when the component is disabled, so a chest that is enabled again stays
// still until Set or SetBounce starts it anew.
void DedOzavaMilestoneChest::SetBounce(bool on)
{
    if (!_chest || _bounce.IsActive() == on)
        return;
    _bounce.Kill();
    // The tween can be killed in mid-swing, at a scale between 1 and 1.12, so the picture is
    // brought back to its full size here.
    _chest->Object().SetLocalScale(1.0f);
    if (on)
        _bounce = Tween::Scale(_chest->Object(), 1.12f, 0.45f)
                      .Ease(Ease::InOutSine)
                      .Loops(Tween::Forever, LoopType::Yoyo)
                      .Unscaled();
    else
        _bounce = {};
}

void DedOzavaMilestoneChest::OnClicked()
{
    if (_onTap)
        _onTap();
}
} // namespace Pourwell::DedOzava
