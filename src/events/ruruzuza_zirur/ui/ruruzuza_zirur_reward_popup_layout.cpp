#include "base/format.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_groups.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_content_lift.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_reward_popup.h"
#include "ui/kit/kit.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
constexpr float ChestScale = 0.8f;
/// Where the rewards spring from, in the chest's own pixels.
constexpr Vec2 ChestMouth{0.0f, 220.0f};
constexpr float SlotSpacing = 30.0f;
/// Under the rewards' row and their counts.
constexpr float TapToClaimY = -410.0f;
/// The lobby's play buttons, a difficulty's tag on top, and its tab bar reach this high above the safe area's bottom;
/// the hint stays a little above them.
constexpr float LobbyControlsClearance = 600.0f;
/// Just under the chest's feet: the rewards grow there to a larger size, and their counts stand below them, clear of
/// the hint.
constexpr float RowY = -180.0f;
} // namespace

void RuruzuzaZirurRewardPopup::BuildLayout()
{
    _icons = RuruzuzaZirurRewardIcons::Standard();
    UiRect& body = Kit::Fill(RootRect(), "Popup");
    _tapArea = Kit::MakeButton(Kit::Fill(body, "ClaimButton"));
    _title = Kit::Ribbon(body, "Title", {}, {{0, 560}, {860, 170}}, Tone::Violet);
    _steps.emplace_back(_title->GetRect().Parent()->Object());
    UiRect& safeArea = Kit::SafeArea(body);
    UiRect& content = Kit::Fill(body, "Content");
    UiRect& light = Kit::Rays(content, {0, 120}, 760).GetRect();
    _light = light;
    _lightGroup = light.Object().GetOrAdd<GroupAlpha>();
    // It comes with the title, before the rewards land on it.
    _shelf = Kit::Card(content, "Shelf", {{0, RowY}, {}}, Tone::Blue);
    _steps.emplace_back(_shelf->Object());
    UiRect& hero = Kit::Node(content, "Hero", {{0, 120}, {320, 320}});
    _hero = hero;
    // The chest stands in the box's place and takes over from it when it opens; its feet are below the middle.
    UiRect& chest = Kit::Node(hero, "Chest", {{0, -140}, {}});
    chest.Object().SetLocalScale(ChestScale);
    _chest = chest.Add<UiRig>("reward_chest");
    _chestGroup = chest.Object().GetOrAdd<GroupAlpha>();
    _chestMouth = ChestMouth;
    _heroIcon = Kit::Picture(hero, "Icon", {}, {{}, {300, 300}});
    Label& count = Kit::Text(hero, "Count", {}, {{0, -220}, {500, 130}}, 110, Tone::Gold);
    _heroCount = count;
    _countGroup = count.Object().GetOrAdd<GroupAlpha>();
    UiRect& row = Kit::Node(content, "Row", {{0, RowY}, {1000, 220}});
    _rewardPopTarget = row;
    _slotLayout = row.Add<RowLayout>(StackOptions{.spacing = SlotSpacing});
    for (int index = 0; index < SlotCount; ++index)
        _rewards.emplace_back(RuruzuzaZirurRewardIcon::Create(row, Format("Reward_{0}", index), {{}, {170, 200}}));
    _tapToClaim =
        Kit::Text(content, "TapToClaim", Kit::Key("Common_TapToClaim"), {{0, TapToClaimY}, {800, 100}}, 64).GetRect();
    content.Add<RuruzuzaZirurContentLift>(RuruzuzaZirurContentLift::Placement{
        .safeArea = safeArea, .lowest = _tapToClaim, .clearance = LobbyControlsClearance});
}
} // namespace Pourwell::RuruzuzaZirur
