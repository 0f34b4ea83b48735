/*
 * Builds the widgets of the popups that sell one product. BuildFrame makes what they share and
 * stores the buy button, price label, close button and blocker in members that the popup's logic
 * uses later. Each BuildLayout then fills the scene and the tray and attaches its own entrance
 * effect, which is kept for the end of the opening. A layout must be built before Set, which works
 * on these members.
 */
#include "engine/animation/ui_rig.h"
#include "localization/loc.h"
#include "store/store_runtime.h"
#include "store/ui/common/offer_kit.h"
#include "store/ui/promo/message_bottle_otter_view.h"
#include "store/ui/promo/permanent_offer_popups.h"
#include "store/ui/promo/seasonal_pack_popups.h"
#include "store/ui/promo/supply_crate_intro.h"
#include "store/ui/promo/supply_drop_popup.h"
#include "store/ui/showcase/play_reward_notice_presenter.h"
#include "ui/effects/ambient_motions.h"
#include "ui/effects/popup_entrances.h"

// The templates of the popups that sell one product.
namespace Pourwell::Store
{
namespace
{
using OfferKit::Deco;

constexpr Vec2 PopupSize{920.0f, 1360.0f};
// Scene and tray share a width and hang from opposite edges of the card: 24 + 560 from the top and
// 30 + 340 from the bottom, 954 in all.
constexpr Vec2 SceneSize{784.0f, 560.0f};
constexpr Vec2 TraySize{784.0f, 340.0f};
constexpr Color RayColor = Color::Hex(0xfff3b8, 0.9f);

/// Along the scene's lower edge.
Label& SceneTimer(UiRect& scene)
{
    return OfferKit::Timer(scene, {14, 16}, Anchor::Bottom);
}

UiRect& Centrepiece(UiRect& scene, std::string_view spriteKey, Vec2 position, float side)
{
    // The rays are created first, so they are drawn behind the piece, and they take no part in its
    // bobbing.
    Kit::Rays(scene, position, 540, RayColor);
    UiRect& piece = Deco(scene, spriteKey, position, side);
    piece.Add<UI_FloatBob>(8.0f);
    return piece;
}

void AddProfileItems(UiRect& grid, IAPProductID product)
{
    const StoreProductEntry* entry = StoreRuntime::Catalog().Find(product);
    // A product missing from the catalog adds no icons, and the rest of the popup is still built.
    if (!entry)
        return;
    // The grid arranges the outer node, so the icon inside keeps its own size of 128 by 128.
    for (const std::string& id : entry->ProfileItemIds)
        Kit::Picture(Kit::Node(grid, id, {}), "Icon", PlayRewardNoticePresenter::ProfileIcon(id), {{}, {128, 128}});
}
} // namespace

PromoOfferPopup::Frame PromoOfferPopup::BuildFrame(const std::string& titleKey, std::string_view sceneKey, Tone tone,
                                                   Tone titleTone)
{
    const Kit::PopupFrame frame =
        Kit::Popup(RootRect(), {.title = Kit::Key(titleKey), .size = PopupSize, .tone = tone, .titleTone = titleTone});
    // The tray is created before the scene and so is drawn below it. The supply drop popup
    // reverses this for its flying tiles.
    UiRect& tray = Kit::Well(frame.card, "Tray", {{0, 30}, TraySize, Anchor::Bottom});
    UiRect& scene = Kit::Picture(frame.card, "Scene", sceneKey, {{0, -24}, SceneSize, Anchor::Top}).GetRect();
    const Kit::ButtonParts buy = Kit::TextButton(frame.footer, "BuyButton", {}, {{}, Kit::WideButton});
    _buyButton = buy;
    _priceText = buy.label;
    _closeButton = frame.closeButton;
    _busyBlocker = OfferKit::BusyBlocker(RootRect());
    return {frame.body, scene, tray};
}

void PromoOfferPopup::BuildRewards(UiRect& tray)
{
    // Until this has run the optional is empty and Set binds no rewards, which is how the no-ads
    // popup does without tiles.
    _rewards = RewardLabels::Create(tray, {{-240, 0}, {270, 270}}, {{136, 0}, {480, 310}}, {158, 152}, 3);
}

void NoAdsPopup::BuildLayout()
{
    const Frame frame = BuildFrame(LocKey::NoAds_Title, "store/backdrop/sky", Tone::Violet);
    UiRect& sign = Centrepiece(frame.scene, "common/no_ads", {0, 10}, 380);
    // The braced list is evaluated from left to right, so the decorations are created, and drawn,
    // in the order written.
    _decoBurst = Object().Add<UI_PopupDecoBurst>(
        sign, std::vector<Ref<UiRect>>{Deco(frame.scene, "common/star", {-270, 150}, 110, 16),
                                       Deco(frame.scene, "common/star", {280, 170}, 84, -12),
                                       Deco(frame.scene, "common/heart", {-270, -130}, 100, -14),
                                       Deco(frame.scene, "common/star", {266, -120}, 120, -20)});

    Kit::Text(frame.tray, "Headline", Kit::Key(LocKey::NoAds_Desc), {{0, 80}, {730, 110}}, 62, Tone::Violet);
    Kit::Picture(frame.tray, "Check", "common/check", {{-300, -60}, {100, 100}});
    // The check ends at -300 + 50 = -250 and this text, 580 wide around 60, begins at -230, which
    // leaves a gap of 20.
    Kit::Paragraph(frame.tray, "Desc", Kit::Key(LocKey::Store_RemoveAdsDesc), {{60, -60}, {580, 150}}, 50)
        .SetAlign(TextAlign::Left);
}

void StarterPackPopup::BuildLayout()
{
    // No product is set here, because this popup's Set chooses it.
    const Frame frame = BuildFrame(LocKey::Starter_Title, "store/backdrop/sea", Tone::Blue);
    BuildRewards(frame.tray);
    UiRect& chest = Centrepiece(frame.scene, "common/chest_open", {0, -40}, 400);
    Label& tag = Kit::Sticker(frame.scene, "Sticker", Kit::Key(LocKey::Common_BestValue), {{-310, 190}, {200, 200}});
    _decoBurst = Object().Add<UI_PopupDecoBurst>(
        chest,
        std::vector<Ref<UiRect>>{Deco(frame.scene, "common/item_freeze", {-280, -40}, 140, 12),
                                 Deco(frame.scene, "common/item_hammer", {-90, 190}, 140, 18),
                                 Deco(frame.scene, "common/heart_unlimited", {110, 190}, 130, -10),
                                 Deco(frame.scene, "common/item_magnet", {280, 90}, 140, -6),
                                 Deco(frame.scene, "common/item_vacuum", {290, -110}, 140, -8)},
        tag.GetRect().Parent());
}

void HalloweenPackPopup::BuildLayout()
{
    // Chosen this early because AddProfileItems below already asks for the product, and the
    // popup's Set does not choose one.
    SetProduct(IAPProductID::ktl_halloween_pack_2026);
    const Frame frame = BuildFrame(LocKey::Halloween_Title, "store/backdrop/night", Tone::Violet);
    BuildRewards(frame.tray);
    // BuildRewards must come first, since the optional is dereferenced here. The heart's tile only
    // serves to reach its parent, where the icons join the other tiles.
    AddProfileItems(*_rewards->UnlimitedHeart.root->Parent(), ProductId());
    UiRect& pumpkin = Centrepiece(frame.scene, "store/pumpkin", {0, -10}, 380);
    _decoBurst = Object().Add<UI_PopupDecoBurst>(
        pumpkin, std::vector<Ref<UiRect>>{Deco(frame.scene, "store/candy_red", {-270, -60}, 140, 24),
                                          Deco(frame.scene, "store/candy_green", {270, -30}, 130, -28),
                                          Deco(frame.scene, "common/coin", {-250, -190}, 90),
                                          Deco(frame.scene, "common/coin", {260, -170}, 100)});
    // Kept apart from the candy burst, because OnOpenComplete starts the two effects separately.
    _batFlyIn = Object().Add<UI_PopupFlyIn>(std::vector<Ref<UiRect>>{
        Deco(frame.scene, "store/bat", {-260, 160}, 190, 12), Deco(frame.scene, "store/bat", {-70, 210}, 120, -6),
        Deco(frame.scene, "store/bat", {250, 140}, 160, -14)});
    _timerText = SceneTimer(frame.scene);
}

void ChristmasPackPopup::BuildLayout()
{
    SetProduct(IAPProductID::ktl_christmas_pack_2026);
    const Frame frame = BuildFrame(LocKey::Christmas_Title, "store/backdrop/winter", Tone::Red, Tone::Green);
    BuildRewards(frame.tray);
    // The drop-in and the burst are given the stand, so the otter's own scale of 0.7 stays out of
    // their motion.
    UiRect& stand = Kit::Node(frame.scene, "OtterStand", {{0, -190}, {}});
    UiRect& otter = Kit::Node(stand, "Otter", {});
    otter.Object().SetLocalScale(0.7f);
    // The view's defaults belong to the bottle popup, so this rig names its own loop and passes no
    // item skin.
    otter.Add<MessageBottleOtterView>(otter.Add<UiRig>("otter_christmas"), "", "A_idle1");
    _otterDropIn = Object().Add<UI_PopupDropIn>(stand);
    _decoBurst = Object().Add<UI_PopupDecoBurst>(
        stand, std::vector<Ref<UiRect>>{Deco(frame.scene, "store/gift_green", {-260, -140}, 190, 8),
                                        Deco(frame.scene, "store/gift_red", {270, -150}, 170, -8),
                                        Deco(frame.scene, "store/bell", {-260, 130}, 140, 16),
                                        Deco(frame.scene, "store/candy_red", {270, 120}, 140, -24)});
    _timerText = SceneTimer(frame.scene);
}

void SupplyDropPopup::BuildLayout()
{
    const Frame frame = BuildFrame(LocKey::SupplyDrop_Title, "store/backdrop/sky", Tone::Blue);
    // The crate falls in from above the picture's edge.
    UiRect& window = Kit::Fill(frame.scene, "Window", {.top = 4});
    window.Add<RectClip>();
    auto& crate = Kit::Node(window, "Crate", {{0, -190}, {}}).Add<UiRig>("supply_crate");
    // Added after the window, so the timer is drawn over the falling crate.
    _timerText = SceneTimer(frame.scene);

    // The tiles fly by their own positions, so no layout group may hold them; and they fly over the picture.
    BuildRewards(frame.tray);
    frame.tray.Object().SetAsLastSibling();
    // The rebuild needs the grid still enabled: it moves the tiles to their final places, which
    // the intro's constructor then records as their rest positions. Swapping these steps would
    // record places that were never arranged.
    UiLayout::Rebuild(frame.tray.Object());
    // Inactive objects are searched too, so the grid is found even when the popup is built hidden.
    frame.tray.Object().GetInChildren<GridLayout>(Search::IncludeInactive)->SetEnabled(false);
    // The button's parent is passed, so the intro scales that whole group in and out of sight.
    _intro = Object().Add<SupplyCrateIntro>(crate, _rewards->Tiles(), _buyButton->Object().Parent());
}
} // namespace Pourwell::Store
