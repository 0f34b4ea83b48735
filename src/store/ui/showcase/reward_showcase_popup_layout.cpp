/*
 * Builds the widgets that the popup's Set fills and its intro animates, and makes reward slots one
 * at a time when AddSlot runs out of them.
 */
#include "localization/loc.h"
#include "store/ui/showcase/reward_showcase_popup.h"
#include "store/ui/showcase/showcase_fireworks.h"
#include "ui/kit/kit.h"

namespace Pourwell::Store
{
void RewardShowcasePopup::BuildLayout()
{
    // A second shade, so that a busy shop behind does not compete with the rewards.
    Kit::Fill(RootRect(), "Shade").Add<Image>(Color::Hex(0x0b1030, 0.85f)).SetHitTarget(false);
    UiRect& body = Kit::Node(RootRect(), "Popup", {{}, {1080, 1600}});
    _rays = Kit::Node(body, "Rays", {{}, {1300, 1300}}).Add<UiRaysGraphic>();
    _rays->Configure(0.7f, 14, 0.3f, Color::Hex(0xffd966), 0.0f);
    _fireworks = Kit::Fill(body, "Fireworks").Add<ShowcaseFireworks>();

    _titleText = Kit::Ribbon(body, "Title", {}, {{0, 600}, {940, 200}});
    // The label's parent is kept as well, because the intro scales that whole node and not just
    // the text.
    _title = _titleText->GetRect().Parent();
    _message = Kit::Text(body, "Message", {}, {{0, 430}, {900, 130}}, 50).SetWrap(true);
    _rewardArea = Kit::Node(body, "RewardArea", {{0, -10}, {700, 880}});
    _claimButton = Kit::TextButton(body, "ClaimButton", Kit::Key(LocKey::Common_Claim), {{0, -600}, Kit::WideButton});
}

RewardShowcasePopup::Slot RewardShowcasePopup::BuildSlot() const
{
    // The icon's 18 must match IconHeight, the height around which OnUpdate bobs it; otherwise the
    // icon would jump on the first update. The glow is wider than the slot and reaches under its
    // neighbours.
    UiRect& root = Kit::Node(*_rewardArea, "Slot", {{}, {SlotSize, SlotSize}});
    auto& glow = Kit::Node(root, "Glow", {{0, 18}, {300, 300}}).Add<UiRaysGraphic>();
    Image& icon = Kit::Picture(root, "RewardIcon", {}, {{0, 18}, {164, 164}});
    return {root, icon, Kit::Text(root, "Amount", {}, {{0, -76}, {208, 70}}, 58), glow};
}
} // namespace Pourwell::Store
