/*
 * Builds the widgets of the bottle popup: a scene with the otter and the timer, a row of three
 * cards, and a wide bundle card below. Each card appends its slot to one list, so the popup's
 * logic treats the bundle like a single bottle.
 */
#include "localization/loc.h"
#include "store/ui/common/offer_kit.h"
#include "store/ui/promo/message_bottle_otter_view.h"
#include "store/ui/promo/message_bottle_popup.h"

namespace Pourwell::Store
{
namespace
{
// The distance between card centres. Cards 298 wide leave gaps of 14, and the row spans 2 * 312 +
// 298 = 922, the width of the bundle card.
constexpr float BottlePitch = 312.0f;
} // namespace

void MessageBottlePopup::BuildLayout()
{
    UiRect& body = Kit::Panel(RootRect(), "Popup", {{0, -20}, {1010, 1620}});
    UiRect& scene = Kit::Picture(body, "Scene", "store/backdrop/shore", {{0, -96}, {930, 380}, Anchor::Top}).GetRect();
    UiRect& otter = Kit::Node(scene, "Otter", {{-270, -172}, {}});
    otter.Object().SetLocalScale(0.6f);
    // The rig is added first, because the view takes a reference to it.
    otter.Add<MessageBottleOtterView>(otter.Add<UiRig>("otter_items"));
    Kit::Text(scene, "Desc", Kit::Key(LocKey::MessageBottle_OnePurchase), {{170, 50}, {520, 100}}, 56, Tone::Blue);
    _timerText = OfferKit::Timer(scene, {184, -50});

    BuildBottle(body, IAPProductID::ktl_bottle_01, -BottlePitch, "store/bottle_green");
    BuildBottle(body, IAPProductID::ktl_bottle_02, 0, "store/bottle_violet");
    BuildBottle(body, IAPProductID::ktl_bottle_03, BottlePitch, "store/bottle_gold");
    BuildBundle(body);

    Kit::Ribbon(body, "Title", Kit::Key(LocKey::MessageBottle_Title), {{0, 84}, {870, 180}, Anchor::Top});
    _closeButton = Kit::CloseButton(body, {22, 34});
    _busyBlocker = OfferKit::BusyBlocker(RootRect());
}

void MessageBottlePopup::BuildBottle(UiRect& body, IAPProductID id, float x, std::string_view pictureKey)
{
    UiRect& card = Kit::Card(body, EnumName(id), {{x, -494}, {298, 700}, Anchor::Top});
    // The bottle rises out of the water, so nothing of it may show below that.
    UiRect& water = Kit::Node(card, "Water", {{0, 30}, {270, 290}, Anchor::Top});
    water.Add<RectClip>();
    // The pose is recorded while the bottle stands at its final place, since the intro moves it
    // back there and the release restores it.
    _introBottles.push_back(RestPose::Of(OfferKit::Deco(water, pictureKey, {0, -14}, 240, -10)));
    // A child of the card and not of the water, so the clip does not cut it. Being added later, it
    // is drawn in front of the rising bottle.
    Kit::Picture(card, "Wave", "store/wave", {{0, -210}, {270, 70}, Anchor::Top});

    const RewardLabels rewards =
        RewardLabels::Create(card, {{0, -6}, {250, 150}}, {{0, -146}, {280, 124}}, {124, 120}, 2);
    // The button starts without text; Refresh passes its label to ShowPrice.
    const Kit::ButtonParts buy = Kit::TextButton(card, "BuyButton", {}, {{0, 24}, {258, 108}, Anchor::Bottom});
    _slots.push_back({id, buy, buy.label, rewards});
}

void MessageBottlePopup::BuildBundle(UiRect& body)
{
    constexpr IAPProductID Id = IAPProductID::ktl_bottle_all;
    UiRect& card = Kit::Card(body, EnumName(Id), {{0, 56}, {922, 352}, Anchor::Bottom}, Tone::Gold);
    UiRect& sheet = Kit::Card(card, "Sheet", {{0, -18}, {886, 196}, Anchor::Top});
    const RewardLabels rewards =
        RewardLabels::Create(sheet, {{-310, 4}, {230, 176}}, {{116, 4}, {630, 150}}, {126, 146}, 5);
    Kit::Text(card, "Title", Kit::Key(LocKey::MessageBottle_BuyAll), {{40, 30}, {480, 96}, Anchor::BottomLeft}, 68,
              Tone::Gold)
        .SetAlign(TextAlign::Left);
    const Kit::ButtonParts buy = Kit::TextButton(card, "BuyButton", {}, {{-24, 22}, {330, 110}, Anchor::BottomRight});
    // No rest pose is recorded for the bundle, so the intro leaves it where it is.
    _slots.push_back({Id, buy, buy.label, rewards});
}
} // namespace Pourwell::Store
