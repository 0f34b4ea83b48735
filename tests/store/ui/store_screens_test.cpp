/*
 * Opens the store's popups, cards and overlays on a local billing and checks what a player would
 * see and where it stands. Several tests measure the shop's list in its viewport before and after
 * a purchase, a restore or a change of language, and expect the place to be kept. Others follow a
 * purchase from its grant to the showcase that holds back the gold display until it is closed.
 * Tests that boot again have to register the screens again before they open one.
 */
#include "analytics/analytics_event_context.h"
#include "app/application_event_system.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/screen.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "freecash/free_cash_link_client.h"
#include "freecash/free_cash_runtime.h"
#include "localization/localize_provider.h"
#include "platform/sdk/sdk.h"
#include "platform/segments/player_server_props.h"
#include "store/offers/permanent_offers.h"
#include "store/play_rewards/play_reward_catalog.h"
#include "store/play_rewards/play_reward_runtime.h"
#include "store/store_hooks.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/gift_packs/black_friday_pack_popup.h"
#include "store/ui/gift_packs/season_gift_pack_popup.h"
#include "store/ui/iap_product_button.h"
#include "store/ui/promo/permanent_offer_popups.h"
#include "store/ui/promo/supply_drop_popup.h"
#include "store/ui/shop/store_popup.h"
#include "store/ui/shop/ui_lobby_store_panel.h"
#include "store/ui/shop/ui_store_product_card.h"
#include "store/ui/showcase/play_reward_notice_presenter.h"
#include "store/ui/showcase/purchase_complete_presenter.h"
#include "store/ui/store_screens.h"
#include "store/ui/ui_iap_loading.h"
#include "support/services/scripted_server_test.h"
#include "support/services/store_test.h"
#include "ui/kit/kit.h"
#include "ui/reward_fly/reward_display_hold.h"

namespace Pourwell::Store
{
namespace
{
using enum IAPProductID;
using Core::DiruItemType;

class StoreScreensTest : public StoreTest
{
protected:
    // Run once the base fixture has the store up. A test that calls Reboot or Restart loses this
    // registration and repeats it.
    StoreScreensTest()
    {
        RegisterStoreScreens();
        Analytics::AnalyticsEventContext::Suppress();
    }

    static UIManager& UI() { return GameServices::UI(); }
    // For parts that must be there, as the result is dereferenced at once. For one that may be
    // missing, use FindDescendant or TryFind and test the Ref.
    static SceneObject& Part(const Component& screen, std::string_view name)
    {
        return *screen.Object().FindDescendant(name);
    }
    static Ref<StorePopup> OpenShop() { return OpenOffer<StorePopup>(Analytics::StoreEntryPoint::SideIcon); }

    /// Each part of a tree in order: its name, whether it is on, its text and its picture.
    static std::string Look(const SceneObject& object, const std::string& indent = "")
    {
        // The part's own switch is read, not whether it shows on screen. Two cards can then be
        // compared although they sit in different shops, and a part that is off in only one of
        // them still makes a difference.
        std::string look = indent + object.Name() + (object.IsActiveSelf() ? "" : " (off)");
        if (const Ref<Label> label = object.Get<Label>())
            look += " \"" + label->Text() + "\"";
        if (const Ref<Image> image = object.Get<Image>(); image && image->GetSprite())
            look += " [" + image->GetSprite()->name + "]";
        look += "\n";
        for (const SceneObject* child : object.Children())
            look += Look(*child, indent + "  ");
        return look;
    }

    static bool IsInView(const ScrollView& list, const UiRect& rect)
    {
        // The rect is first turned into the viewport's own space, as the two have different
        // parents. What lies under the awning counts as in view here.
        return rect.RectIn(list.Viewport().Object()).Overlaps(list.Viewport().LocalRect());
    }

    // Heights grow upwards, so the awning's edge is the y of its rect. A tag passes if it lies
    // wholly below the edge or wholly behind the awning. With an edge at 300, tags from 250 to 290
    // and from 310 to 340 pass, and one from 290 to 320 fails.
    static void ExpectNoTagCutByTheAwning(const StorePopup& shop)
    {
        const SceneObject& viewport = shop.Object().GetInChildren<ScrollView>()->Viewport().Object();
        const float edge = UiRect::Of(Part(shop, "Awning")).RectIn(viewport).y;
        for (const Ref<UI_StoreProductCard>& card : shop.Object().GetAllInChildren<UI_StoreProductCard>())
        {
            // Not each card has a tag, hence TryFind. Cards that are off are not looked at, since
            // the search leaves them out unless told otherwise.
            const Ref<SceneObject> tag = card->Object().TryFind("Badge");
            if (!tag)
                continue;
            const Rect rect = UiRect::Of(*tag).RectIn(viewport);
            constexpr float Tolerance = 0.01f;
            EXPECT_TRUE(rect.YMax() <= edge + Tolerance || rect.y >= edge - Tolerance)
                << card->Object().Name() << "'s tag is cut by the awning's edge at " << edge << ": " << rect.y << " to "
                << rect.YMax();
        }
    }

    /// The cards that show below the awning, from the top, with the height of each one's top in the view.
    static std::vector<std::pair<Ref<SceneObject>, float>> CardsInView(const StorePopup& shop)
    {
        const ScrollView& list = *shop.Object().GetInChildren<ScrollView>();
        const SceneObject& viewport = list.Viewport().Object();
        const float edge = UiRect::Of(Part(shop, "Awning")).RectIn(viewport).y;
        std::vector<std::pair<Ref<SceneObject>, float>> cards;
        for (const Ref<UI_StoreProductCard>& card : shop.Object().GetAllInChildren<UI_StoreProductCard>())
        {
            const Rect rect = card->GetRect().RectIn(viewport);
            // A card counts if its bottom is below the awning's edge and its top above the bottom
            // of the view, so one that is partly covered is in the list too.
            if (rect.y < edge && rect.YMax() > list.Viewport().LocalRect().y)
                cards.emplace_back(card->Object(), rect.YMax());
        }
        // The highest top first. ExpectThePlaceKept relies on this order to pick the uppermost
        // card that is left.
        std::ranges::sort(cards, std::greater{}, &std::pair<Ref<SceneObject>, float>::second);
        return cards;
    }

    /// The first of the cards that showed and still shows is where it was.
    static void ExpectThePlaceKept(const StorePopup& shop,
                                   const std::vector<std::pair<Ref<SceneObject>, float>>& before)
    {
        const SceneObject& viewport = shop.Object().GetInChildren<ScrollView>()->Viewport().Object();
        // Cards of a section that has just gone are skipped, as they have no place to compare. The
        // first one that still shows must have its top within half a unit of the height noted
        // before.
        const auto kept =
            std::ranges::find_if(before, [](const auto& card) { return card.first->IsActiveInHierarchy(); });
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(kept, before.end()) << "No card that showed is left.";
        EXPECT_NEAR(UiRect::Of(*kept->first).RectIn(viewport).YMax(), kept->second, 0.5f)
            << kept->first->Name() << " moved.";
    }

    /// Where the coins' top stands in the shop's view.
    static float CoinsTop(const StorePopup& shop)
    {
        // Measured in the viewport and not in the list's content, so it changes if either the
        // layout or the scroll position moves without the other making up for it.
        const SceneObject& viewport = shop.Object().GetInChildren<ScrollView>()->Viewport().Object();
        return UiRect::Of(Part(shop, "CoinsSection")).RectIn(viewport).YMax();
    }
};

TEST_F(StoreScreensTest, ACardPacksItsItemsAndFliesTheOnesThatItShows)
{
    // One kind of item fills only the first slot, so the second is switched off. The 90 minutes
    // show as "1h", since only whole hours are written once there is at least one.
    const StoreProductEntry entry{.Gold = 1, .Items = {{DiruItemType::Vacuum, 2}}, .UnlimitedHeartMinutes = 90};
    UI_StoreProductCard& card = UI_StoreProductCard::Create(Canvas::Create("Shop").GetRect(), entry);
    card.Bind(entry, "", true, {});

    EXPECT_EQ(card.Object().Find<Label>("Sheet/Goods/Item0/Amount")->Text(), "x2");
    EXPECT_FALSE(Part(card, "Item1").IsActiveSelf());
    EXPECT_EQ(card.Object().Find<Label>("Sheet/Goods/UnlimitedHeart/Amount")->Text(), "1h");
    // Asks for all item types, also those the card does not carry: the rewards that fly from a
    // card need a picture for each.
    for (const DiruItemType item : Core::DiruItemTypes::All)
        EXPECT_EQ(card.IconFor(item), RewardIcons::OfItem(item));
    EXPECT_FALSE(card.IsInteractable()) << "It has no price.";
}

TEST_F(StoreScreensTest, TheShopFillsEachCardBeforeItComesIntoViewAsTheLobbysShopBuildsIt)
{
    const Ref<StorePopup> shop = OpenShop();
    ScrollView& list = *shop->Object().GetInChildren<ScrollView>();
    const auto cards = shop->Object().GetAllInChildren<UI_StoreProductCard>(Search::IncludeInactive);
    // Makes sure that there is something to test. If all cards were filled on opening, the checks
    // during the scroll would prove nothing.
    EXPECT_TRUE(std::ranges::any_of(cards, [](const auto& card) { return !card->IsFilled(); }))
        << "What lies below the view waits.";

    const auto expectFilledInView = [&](std::string_view when) {
        for (const Ref<UI_StoreProductCard>& card : cards)
        {
            if (card->Object().IsActiveInHierarchy() && IsInView(list, card->GetRect()))
                ASSERT_TRUE(card->IsFilled()) << card->Object().Name() << " " << when;
        }
    };
    for (int frame = 0; frame < 60; ++frame)
    {
        // Looks before it steps, so frame 0 is the shop exactly as it opened. From there on the
        // list moves to the coins by itself, and no empty card may come into view on the way.
        expectFilledInView(Format("on the way to the coins, frame {0}", frame));
        Step();
    }
    // 1 is the top of the list and 0 its end.
    list.SetNormalizedPosition(1.0f);
    Step();
    expectFilledInView("back at the top");

    SceneObject& lobbyShop = SceneObject::Build("LobbyShop", Canvas::Create("Lobby").Object(), [](SceneObject& root) {
        root.Add<UI_LobbyStorePanel>().BuildLayout(0.0f);
    });
    Step();
    for (const Ref<UI_StoreProductCard>& card : cards)
    {
        ASSERT_TRUE(card->IsFilled()) << card->Object().Name();
        // Cards are matched by the name of their object, so both shops have to name them alike.
        // Comparing the two looks catches a card that was filled late and came out different from
        // one that was built at once.
        const Ref<SceneObject> same = lobbyShop.FindDescendant(card->Object().Name());
        ASSERT_TRUE(same) << card->Object().Name();
        EXPECT_EQ(Look(card->Object()), Look(*same));
    }
}

TEST_F(StoreScreensTest, TheShopScrollsToItsCoinsAndKeepsItsPlaceWhenASectionGoes)
{
    const Ref<StorePopup> shop = OpenShop();
    RunFor(1.0);
    ScrollView& list = *shop->Object().GetInChildren<ScrollView>();
    // The coins are at the end of the list, so coming to rest there means a position near 0.
    EXPECT_LT(list.NormalizedPosition(), 0.05f);

    // Moves away from the resting place, where the list ends, so that cards stand both above and
    // below. The cards in view must be noted before the purchase, as that is what changes them.
    list.SetNormalizedPosition(0.6f);
    const auto shown = CardsInView(*shop);
    Pay(ktl_no_ads);
    RunFor(0.5);
    EXPECT_FALSE(Part(*shop, "NoAdsSection").IsActiveSelf());
    ExpectThePlaceKept(*shop, shown);
}

TEST_F(StoreScreensTest, TheShopComesToRestAtItsCoinsWithNoTagCutByTheAwning)
{
    for (const Vec2Int size : {Vec2Int{540, 960}, Vec2Int{720, 1280}, Vec2Int{1080, 2340}, Vec2Int{1536, 2048}})
    {
        SCOPED_TRACE(size.ToString());
        // Set before the shop opens, because the opening lays the list out and scrolls it for the
        // size it finds.
        Screen::SetSize(size.x, size.y);
        const Ref<StorePopup> shop = OpenShop();
        RunFor(1.0);
        const ScrollView& list = *shop->Object().GetInChildren<ScrollView>();
        const SceneObject& viewport = list.Viewport().Object();
        const float edge = UiRect::Of(Part(*shop, "Awning")).RectIn(viewport).y;
        const Rect view = list.Viewport().LocalRect();

        const Rect coins = UiRect::Of(Part(*shop, "CoinsSection")).RectIn(viewport);
        // Together these two mean that the whole section fits between the awning and the bottom of
        // the view, on short and on long screens alike.
        EXPECT_LE(coins.YMax(), edge) << "The coins' heading shows below the awning.";
        EXPECT_GE(coins.y, view.y) << "All the coins show.";
        ExpectNoTagCutByTheAwning(*shop);
        shop->Close();
        RunFor(1.0);
    }
}

TEST_F(StoreScreensTest, TheShopKeepsItsCoinsInPlaceWhenItChangesAboveThem)
{
    // Each change is run on each of the three sizes, twelve times in all, and each time from a new
    // player, so that no change builds on the one before.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a starter bundle bought", [this] { Pay(ktl_starter_bundle); }},
        {"ads removed", [this] { Pay(ktl_no_ads); }},
        {"coins bought", [this] { Pay(ktl_5000_coins); }},
        {"a change of language", [] { LocalizeProvider::ApplyLocale("ko"); }},
    };
    for (const Vec2Int size : {Vec2Int{480, 800}, Vec2Int{540, 960}, Vec2Int{1080, 1920}})
    {
        for (const auto& [change, make] : changes)
        {
            SCOPED_TRACE(size.ToString() + ", " + change);
            SaveController::DeleteSaveFile();
            // The ledger has to go with the save. Left behind, it would give a new player back
            // what an earlier pass bought, and the starter bundle or the ads section would be
            // missing from the start.
            std::filesystem::remove(Application::DataFolder() / "ledger.json");
            Reboot();
            RegisterStoreScreens();
            Analytics::AnalyticsEventContext::Suppress();
            LocalizeInitializer::Initialized();
            LocalizeProvider::ApplyLocale("en");
            Screen::SetSize(size.x, size.y);
            const Ref<StorePopup> shop = OpenShop();
            RunFor(1.0);
            const float before = CoinsTop(*shop);

            make();
            RunFor(1.0);
            EXPECT_NEAR(CoinsTop(*shop), before, 0.5f) << "What the player looked at stays where it was.";
            ExpectNoTagCutByTheAwning(*shop);
        }
    }
    // The language outlives the loop, whose last pass leaves it at Korean.
    LocalizeProvider::ApplyLocale("en");
}

/// A rewards app that has started and waits for the player to link, so that the shop invites them to.
class WaitingRewardsApp final : public FreeCash::IFreeCashLinkClient
{
public:
    // Eligible is the state in which the shop shows its invitation. The other answers are no, and
    // the actions do nothing, so the status never moves on by itself.
    FreeCash::FreeCashLinkStatus CurrentStatus() const override { return FreeCash::FreeCashLinkStatus::Eligible; }
    bool CanShowOffer() const override { return false; }
    bool CanShowRewardHub() const override { return false; }
    void Initialize(const FreeCash::FreeCashLinkConfig&) override
    {
        // The status is raised as well as returned, so that a listener hears of it without having
        // to ask.
        StatusChanged.Raise(FreeCash::FreeCashLinkStatus::Eligible);
    }
    void StartLinking(FreeCash::FreeCashLinkPlacement) override {}
    void ShowRewardHub() override {}
    void ShowOffer() override {}
};

TEST_F(StoreScreensTest, TheShopAtItsEndSettlesClearOfTheAwningWhenTheCoinsInvitationGoes)
{
    for (const Vec2Int size : {Vec2Int{480, 800}, Vec2Int{1080, 1920}})
    {
        SCOPED_TRACE(size.ToString());
        SaveController::DeleteSaveFile();
        std::filesystem::remove(Application::DataFolder() / "ledger.json");
        Reboot();
        RegisterStoreScreens();
        Analytics::AnalyticsEventContext::Suppress();
        PlayerData::SetClearLevel(30);
        // Installed before the runtime starts, since that is when the client gets its Initialize.
        // The shop opens a second later and finds the status already known.
        Platform::Sdk<FreeCash::IFreeCashLinkClient>::Install(std::make_shared<WaitingRewardsApp>());
        FreeCash::FreeCashRuntime::Start();
        RunFor(1.0);
        Screen::SetSize(size.x, size.y);
        const Ref<StorePopup> shop = OpenShop();
        RunFor(1.0);
        // Kept across the payment. The banner is switched off and not destroyed, so the reference
        // still holds when it is read again.
        const SceneObject& invitation = *Part(*shop, "CoinsSection").FindDescendant("FreeCashBanner");
        ASSERT_TRUE(invitation.IsActiveInHierarchy());
        ExpectNoTagCutByTheAwning(*shop);

        // A first payment makes a payer, whom the coins no longer invite.
        Pay(ktl_1000_coins);
        RunFor(1.0);
        ASSERT_FALSE(invitation.IsActiveInHierarchy());
        // With the banner gone the list is shorter, so a shop that rests at its end has to move.
        // What is checked is where it settles: no tag may be left half under the awning.
        ExpectNoTagCutByTheAwning(*shop);
    }
}

// The early shop is laid out without prices and has to adjust when they come. Its resting place is
// compared with that of a shop opened afterwards, which had the prices from its first frame.
TEST_F(StoreScreensTest, AShopThatOpenedBeforeThePricesLooksAsAFreshOneOnceTheyCome)
{
    for (const Vec2Int size : {Vec2Int{480, 800}, Vec2Int{1080, 1920}})
    {
        SCOPED_TRACE(size.ToString());
        Restart();
        RegisterStoreScreens();
        Analytics::AnalyticsEventContext::Suppress();
        Screen::SetSize(size.x, size.y);
        BeginConnect();
        const Ref<StorePopup> early = OpenShop();
        // Guards the point of the test: were the store ready by now, both shops would be built the
        // same way.
        ASSERT_FALSE(StoreRuntime::Iap().IsReady());
        ASSERT_TRUE(RunUntil([] { return StoreRuntime::Iap().IsReady(); }));
        RunFor(1.0);
        const float settled = CoinsTop(*early);
        ExpectNoTagCutByTheAwning(*early);
        early->Close();
        RunFor(1.0);

        const Ref<StorePopup> fresh = OpenShop();
        RunFor(1.0);
        EXPECT_NEAR(CoinsTop(*fresh), settled, 0.5f);
        fresh->Close();
        RunFor(1.0);
    }
}

TEST_F(StoreScreensTest, ARestoredPurchaseRefreshesTheShopAsABoughtOneDoes)
{
    for (const auto& [product, gone] :
         {std::pair(ktl_no_ads_n3, "NoAdsSection"), std::pair(ktl_no_ads_bundle_n3, "NoAdsSection"),
          std::pair(ktl_starter_bundle_t1, "ktl_starter_bundle"), std::pair(ktl_starter_bundle, "ktl_starter_bundle")})
    {
        SaveController::DeleteSaveFile();
        Reboot();
        RegisterStoreScreens();
        Analytics::AnalyticsEventContext::Suppress();
        const Ref<StorePopup> shop = OpenShop();
        RunFor(1.0);
        ASSERT_TRUE(Part(*shop, gone).IsActiveSelf()) << EnumName(product);
        ScrollView& list = *shop->Object().GetInChildren<ScrollView>();
        list.SetNormalizedPosition(0.6f);
        const auto shown = CardsInView(*shop);

        // Restored directly, without the billing. Nothing is paid in this test, so wiping the save
        // is enough and the ledger can stay.
        ASSERT_TRUE(StoreRuntime::Rewards().Restore(product)) << EnumName(product);
        RunFor(0.5);
        EXPECT_FALSE(Part(*shop, gone).IsActiveSelf()) << EnumName(product);
        ExpectThePlaceKept(*shop, shown);
    }
}

TEST_F(StoreScreensTest, AOneTimeProductWaitsInTheShopUntilItsPaymentLeftForLaterGoesThrough)
{
    const Ref<StorePopup> shop = OpenShop();
    RunFor(1.0);
    SceneObject& card = Part(*shop, "ktl_starter_bundle");
    // Looks the part up by name each time it is called, so one helper serves the card that waits
    // and the one that can still be bought.
    const auto cardOf = [&](std::string_view product) { return Part(*shop, product).Get<UI_StoreProductCard>(); };
    const auto buttonTextOf = [&](const SceneObject& screen) {
        return screen.FindDescendant("BuyButton")->GetInChildren<Label>()->Text();
    };
    // Taken while the product is for sale, to show that the button carried the price before the
    // waiting text replaced it.
    const std::string price = StoreRuntime::Iap().GetPrice(ktl_starter_bundle);
    ASSERT_TRUE(cardOf("ktl_starter_bundle")->IsInteractable());
    ASSERT_EQ(buttonTextOf(card), price);

    ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_starter_bundle, ShopLocation::Store));
    billing->Answer(BillingAnswer::Defer);
    RunFor(0.5);
    EXPECT_FALSE(cardOf("ktl_starter_bundle")->IsInteractable()) << "It would be ordered a second time.";
    EXPECT_EQ(buttonTextOf(card), "Awaiting payment") << "A button that does nothing says why.";
    EXPECT_TRUE(cardOf("ktl_5000_coins")->IsInteractable());
    EXPECT_EQ(buttonTextOf(Part(*shop, "ktl_5000_coins")), StoreRuntime::Iap().GetPrice(ktl_5000_coins));

    // Opened while the payment is already waiting. The offer has to read that state as it opens,
    // since no event will tell it.
    const Ref<StarterPackPopup> offer = OpenOffer<StarterPackPopup>("");
    RunFor(0.5);
    EXPECT_FALSE(Part(*offer, "BuyButton").Get<UI_Button>()->IsInteractable());
    EXPECT_EQ(buttonTextOf(offer->Object()), "Awaiting payment");
    LocalizeInitializer::Initialized();
    LocalizeProvider::ApplyLocale("ko");
    // Read without a frame in between, so the text has to change during ApplyLocale itself.
    EXPECT_EQ(buttonTextOf(card), "결제 대기 중") << "The card follows a change of language.";
    LocalizeProvider::ApplyLocale("en");
    offer->Close();

    // The deferral runs from the answer above. Two half seconds have passed since, so this ends
    // one second after the payment is due.
    RunFor(LocalBilling::DeferralSeconds);
    EXPECT_FALSE(card.IsActiveSelf()) << "Paid, it is owned.";
}

TEST_F(StoreScreensTest, ASeasonalPackLeavesTheOpenShopWhenItsSaleEnds)
{
    PlayerData::SetClearLevel(20);
    // The shop is looked at one second later, at 7:59:59, and again two seconds on, at 8:00:01.
    // The end of the sale has to fall between the two, with the shop open all the while.
    SetNow({2027, 1, 1, 7, 59, 58});
    const Ref<StorePopup> shop = OpenShop();
    RunFor(1.0);
    SceneObject& pack = Part(*shop, "ktl_christmas_pack_2026");
    ASSERT_TRUE(pack.IsActiveSelf());
    ScrollView& list = *shop->Object().GetInChildren<ScrollView>();
    list.SetNormalizedPosition(0.6f);
    const auto shown = CardsInView(*shop);

    RunFor(2.0);
    EXPECT_FALSE(pack.IsActiveSelf()) << "It is no longer sold.";
    ExpectThePlaceKept(*shop, shown);
}

TEST_F(StoreScreensTest, OneGrantOpensOneShowcaseAndHoldsTheGoldUntilItCloses)
{
    OpenShop();
    const Ref<StarterPackPopup> starter = OpenOffer<StarterPackPopup>("");
    // A purchase of something else must not close the starter offer, though the offer hears of
    // each grant.
    Pay(ktl_1000_coins);
    EXPECT_FALSE(starter->IsClosing()) << "That was another product.";
    UI().ClosePopups<PurchaseCompletePopup>();
    RunFor(5.0);

    Pay(ktl_starter_bundle);
    RunFor(0.3);
    EXPECT_FALSE(UI().GetPopup<StarterPackPopup>());
    // The shop and the offer are both open when the grant comes. The held amount equals the
    // bundle's gold once, so only one of them opened a showcase.
    EXPECT_EQ(RewardDisplayHold::HeldGold(), StoreRuntime::Catalog().Find(ktl_starter_bundle)->Gold);
    EXPECT_TRUE(RewardDisplayHold::HoldsUnlimitedHeart());

    // Closing the showcase without claiming has to release the hold too, or the gold display would
    // stay short of what the player owns.
    UI().CloseAllPopups();
    RunFor(5.0);
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 0);
    EXPECT_FALSE(RewardDisplayHold::HoldsUnlimitedHeart());
}

TEST_F(StoreScreensTest, TheShowcaseOfAGrantOpensInTheFrameAfterItsSave)
{
    OpenShop();
    OpenOffer<StarterPackPopup>("");
    const int goldBefore = PlayerData::Gold();
    const int gold = StoreRuntime::Catalog().Find(ktl_starter_bundle)->Gold;
    std::optional<bool> openedWithTheGrant;
    // Called during the grant, when the gold is already in and no showcase may be open yet. The
    // showcase is there once Pay has run its frames.
    StoreRuntime::Rewards().Granted.Add([&](IAPProductID) {
        EXPECT_EQ(PlayerData::Gold(), goldBefore + gold) << "Paid before anything shows it.";
        openedWithTheGrant = UI().GetPopup<PurchaseCompletePopup>().operator bool();
    });

    Pay(ktl_starter_bundle);
    // An empty value would mean that the event never came, so this is asserted before the value is
    // read.
    ASSERT_TRUE(openedWithTheGrant.has_value());
    EXPECT_FALSE(*openedWithTheGrant);
    EXPECT_TRUE(UI().GetPopup<PurchaseCompletePopup>());
    EXPECT_EQ(RewardDisplayHold::HeldGold(), gold) << "The shop and the offer share one showcase.";
}

TEST_F(StoreScreensTest, AShowcaseOverAnotherHidesItUntilItIsTaken)
{
    OpenShop();
    Pay(ktl_1000_coins);
    const Ref<PurchaseCompletePopup> first = UI().GetLatestPopup().As<PurchaseCompletePopup>();
    ASSERT_TRUE(first);
    Pay(ktl_5000_coins);
    const Ref<PurchaseCompletePopup> second = UI().GetLatestPopup().As<PurchaseCompletePopup>();
    ASSERT_TRUE(second);
    ASSERT_NE(first, second) << "Each purchase has a showcase of its own.";
    // Only the canvas is turned off. The popup stays open beneath the new one and keeps its own
    // reward to be claimed.
    EXPECT_FALSE(first->GetCanvas()->IsEnabled()) << "Behind the newest, it would only be drawn for nothing.";
    EXPECT_TRUE(second->GetCanvas()->IsEnabled());

    // Long enough for the intro to end, as a click on the dim does nothing before that.
    RunFor(0.7);
    second->OnDimClicked();
    RunFor(0.5);
    EXPECT_FALSE(second->IsActiveAndEnabled());
    EXPECT_TRUE(first->GetCanvas()->IsEnabled()) << "Shown again as the one above it is taken.";

    UI().CloseAllPopups();
    RunFor(0.5);
    // Popups are reused. One whose canvas was turned off while it lay behind another must not come
    // back invisible.
    const Ref<PurchaseCompletePopup> again = UI().OpenPopup<PurchaseCompletePopup>();
    again->Set(RewardDisplay::ForReward({.Gold = 50}), [](Vec2) {});
    EXPECT_TRUE(again->GetCanvas()->IsEnabled()) << "A pooled one comes back shown.";
}

TEST_F(StoreScreensTest, AShopThatIsGoneByTheNextFrameShowsNothing)
{
    const Ref<StorePopup> shop = OpenShop();
    // Destroys the shop in the gap between the grant and the showcase that would open a frame
    // later. The waiting step must notice that its shop is gone, and must leave no gold held, as
    // no popup would be there to release it.
    StoreRuntime::Rewards().Granted.Add([&](IAPProductID) { shop->Object().Destroy(); });

    Pay(ktl_1000_coins);
    RunFor(0.5);
    EXPECT_FALSE(shop);
    EXPECT_FALSE(UI().GetPopup<PurchaseCompletePopup>());
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 0);
}

TEST_F(StoreScreensTest, AShowcaseIsTakenOnceAndOnlyAfterItsIntro)
{
    // The first click comes during the intro and is ignored. After 0.7 seconds a click claims, but
    // only if the dim may close the popup. Closing claims what was not claimed yet, so both ways
    // end at exactly one.
    for (const bool allowDimClose : {true, false})
    {
        int claims = 0;
        const Ref<PurchaseCompletePopup> popup = UI().OpenPopup<PurchaseCompletePopup>();
        RewardDisplay display = RewardDisplay::ForReward({.Gold = 50});
        display.AllowDimClose = allowDimClose;
        popup->Set(display, [&](Vec2) { ++claims; });
        popup->OnDimClicked();
        EXPECT_EQ(claims, 0);
        RunFor(0.7);
        popup->OnDimClicked();
        EXPECT_EQ(claims, allowDimClose ? 1 : 0);
        UI().CloseAllPopups();
        RunFor(0.3);
        EXPECT_EQ(claims, 1);
    }
}

TEST_F(StoreScreensTest, AnOfferThatOpenedBeforeThePricesShowsThemWhenTheyArrive)
{
    Restart();
    RegisterStoreScreens();
    BeginConnect();
    const Ref<NoAdsPopup> offer = OpenOffer<NoAdsPopup>(Analytics::NoAdsPopupTrigger::Icon);
    // The button and its label are taken before the prices arrive, so the later checks show that
    // the open offer itself was updated and not rebuilt.
    const auto& buy = *Part(*offer, "BuyButton").Get<UI_Button>();
    const auto& price = *Part(*offer, "BuyButton").GetInChildren<Label>();
    // Holds the product's id and not the popup, and asks the service anew at each call.
    const auto priceOfOffer = [id = offer->ProductId()] { return StoreRuntime::Iap().GetPrice(id); };
    ASSERT_TRUE(priceOfOffer().empty());
    EXPECT_FALSE(buy.IsInteractable());

    ASSERT_TRUE(RunUntil([&] { return !priceOfOffer().empty(); }));
    EXPECT_EQ(price.Text(), priceOfOffer());
    EXPECT_TRUE(buy.IsInteractable());
}

TEST_F(StoreScreensTest, AnOfferThatIsOverClosesUnlessItIsAPreview)
{
    // No supply drop is running for this player, so the popup closes itself soon after it opens. A
    // preview has no sale behind it and must not be closed for that reason.
    OpenOffer<SupplyDropPopup>("icon");
    RunFor(1.5);
    EXPECT_FALSE(UI().GetPopup<SupplyDropPopup>());

    UI().OpenPopup<SupplyDropPopup>()->SetPreview(5);
    RunFor(4.0);
    ASSERT_TRUE(UI().GetPopup<SupplyDropPopup>());
    // At its full size the footer has finished its entrance, so the preview did not just stay open
    // but played to the end.
    EXPECT_EQ(Part(*UI().GetPopup<SupplyDropPopup>(), "Footer").LocalScale(), (Vec2{1, 1}));
}

TEST_F(StoreScreensTest, AnOfferHeldAsItOpensStaysHeldUntilItsBuyButtonHasComeOutAndBeenSeen)
{
    // Each of these brings its buy button out of a crate or a box after the popup itself is up.
    struct Case
    {
        std::string_view name;
        std::function<Ref<UI_Popup>()> open;
        std::string_view buyPart;
    };
    const std::vector<Case> cases{
        {"supply drop",
         [] {
             const Ref<SupplyDropPopup> popup = UI().OpenPopup<SupplyDropPopup>();
             popup->SetPreview(5);
             return popup;
         },
         "Footer"},
        {"black friday",
         [] {
             const Ref<BlackFridayPackPopup> popup = UI().OpenPopup<BlackFridayPackPopup>();
             popup->SetPreview(2);
             return popup;
         },
         "PaidBox"},
        {"season gift, with its sleigh",
         [] {
             const Ref<SeasonGiftPackPopup> popup = UI().OpenPopup<SeasonGiftPackPopup>();
             popup->SetPreview(1);
             return popup;
         },
         "PaidBox"},
    };
    constexpr float HeldSeconds = 1.2f;
    for (const Case& offerCase : cases)
    {
        SCOPED_TRACE(offerCase.name);
        const Ref<UI_Popup> offer = offerCase.open();
        // The time is meant to count from when the buy button is out, not from when the popup
        // opens. From full size on, the offer is still held after 1.0 second and free after 2.5,
        // on either side of the 1.2 asked for.
        offer->HoldInputOnceOpenFor(HeldSeconds);
        const SceneObject& buy = Part(*offer, offerCase.buyPart);

        ASSERT_TRUE(RunUntil([&] { return buy.LocalScale().x >= 1.0f; }));
        EXPECT_TRUE(offer->IsOpening());
        RunFor(HeldSeconds - 0.2);
        EXPECT_TRUE(offer->IsOpening());
        RunFor(1.5);
        EXPECT_FALSE(offer->IsOpening());
        offer->Close();
        RunFor(0.5);
    }
}

TEST_F(StoreScreensTest, AGiftBoxThatWasClosedHalfwayOpensAsNew)
{
    const auto open = [] {
        const Ref<BlackFridayPackPopup> popup = UI().OpenPopup<BlackFridayPackPopup>();
        popup->SetPreview(2);
        return popup;
    };
    const Ref<BlackFridayPackPopup> first = open();
    // Noted right after the opening, before the animation can move the box. The second opening has
    // to end at this same x.
    const Vec2 place = Part(*first, "PaidBox").LocalPosition();
    // Stops in the middle of the animation, with parts half scaled and moved. The popup is reused,
    // so anything that its next opening does not reset would show there.
    RunFor(0.7);
    first->Close();
    RunFor(0.5);

    const Ref<BlackFridayPackPopup> second = open();
    // The paid box starts from nothing again, whatever size it had when the first opening was cut
    // short.
    EXPECT_EQ(Part(*second, "PaidBox").LocalScale(), Vec2{});
    RunFor(3.0);
    EXPECT_EQ(Part(*second, "Popup").LocalScale(), (Vec2{1, 1}));
    EXPECT_NEAR(Part(*second, "PaidBox").LocalScale().x, 1.0f, 0.001f);
    EXPECT_NEAR(Part(*second, "PaidBox").LocalPosition().x, place.x, 0.01f);
    EXPECT_FALSE(Part(*second, "ClosedBox").IsActiveSelf());
}

TEST_F(StoreScreensTest, TheOverlayGivesUpTwoMinutesAfterItsFirstOpening)
{
    // Closed first, so that the count starts from the Open below even if the overlay was showing
    // already.
    UI_IapLoading::Close();
    UI_IapLoading::Open();
    RunFor(100.0);
    // A second Open must not start the two minutes again: the overlay still shows at 119 seconds
    // and is gone at 121, counted from the first.
    UI_IapLoading::Open();
    RunFor(19.0);
    EXPECT_TRUE(UI_IapLoading::IsShowing());
    RunFor(2.0);
    EXPECT_FALSE(UI_IapLoading::IsShowing());
    EXPECT_TRUE(Logged("120초"));
}

TEST_F(StoreScreensTest, APurchaseWhoseOverlayGaveUpFreesTheShopAndIsStillPaidOnceWhenItsResultComes)
{
    // Ties the overlay to the purchase, so that Buy opens it and its timeout can reach the
    // service.
    StoreHooks::Get().openLoadingOverlay = UI_IapLoading::Open;
    StoreHooks::Get().closeLoadingOverlay = UI_IapLoading::Close;
    std::vector<std::string> outcomes;
    StoreRuntime::Iap().PurchaseCompleted.Add([&] { outcomes.emplace_back("completed"); });
    StoreRuntime::Iap().PurchaseFailed.Add([&] { outcomes.emplace_back("failed"); });
    const int gold = PlayerData::Gold();

    ASSERT_TRUE(StoreRuntime::Iap().Buy(ktl_1000_coins, ShopLocation::Store));
    RunFor(UI_IapLoading::TimeoutSeconds + 1.0f);
    EXPECT_FALSE(UI_IapLoading::IsShowing());
    // Giving up lets go of the purchase, though nobody knows yet how it ended. That is why no
    // "failed" may be raised: the list below holds a single "completed", from the answer that came
    // late.
    EXPECT_FALSE(StoreRuntime::Iap().IsBusy());
    EXPECT_FALSE(ApplicationEventSystem::IsDoingIAP()) << "The app may go to the background again.";
    EXPECT_TRUE(StoreRuntime::Iap().CanPurchase(ktl_5000_coins));

    billing->Answer(BillingAnswer::Pay);
    EXPECT_TRUE(RunUntil([&] { return PlayerData::Gold() == gold + 1000; }));
    RunFor(1.0);
    EXPECT_THAT(outcomes, testing::ElementsAre("completed"));
    EXPECT_EQ(billing->UnconfirmedCount(), 0);
}

TEST_F(StoreScreensTest, AProductButtonBuysWithoutTheService)
{
    const Kit::ButtonParts parts = Kit::TextButton(Canvas::Create("Shop").GetRect(), "Buy", {}, {{}, Kit::WideButton});
    const auto& button =
        parts.button.Object().Add<IAPProductButton>(*manager, ktl_1000_coins, parts.button.GetButton(), *parts.label);
    EXPECT_EQ(parts.label->Text(), StoreRuntime::Iap().GetPrice(ktl_1000_coins));

    const int gold = PlayerData::Gold();
    button.BuyProduct();
    EXPECT_FALSE(StoreRuntime::Iap().IsBusy());
    billing->Answer(BillingAnswer::Pay);
    EXPECT_TRUE(RunUntil([&] { return PlayerData::Gold() == gold + 1000; }));
}

TEST_F(StoreScreensTest, ANoticeStaysUntilItIsClosedAndAFailedSaveSilencesTheRest)
{
    PlayRewardGrantService& service = PlayRewardRuntime::Service();
    service.Grant(ktl_playreward_profile_levelup, "first");
    service.Grant(ktl_playreward_frame_levelup, "second");
    std::function<void()> close;
    // Runs the presenter with a display that either takes the notice or declines it. A declined
    // notice stays first in line, so the next call offers the same one.
    const auto showNext = [&](bool canShow) {
        const auto show = [&](const RewardDisplay&, std::function<void()> onClosed) {
            // Moved out to the test, which decides when the player closes the notice. Only then is
            // it acknowledged and the next one comes up.
            close = std::move(onClosed);
            return canShow;
        };
        return PlayRewardNoticePresenter::TryShowNext(service, show, PlayRewardNoticePresenter::ProfileIcon);
    };

    EXPECT_FALSE(showNext(false));
    ASSERT_TRUE(showNext(true));
    close();
    EXPECT_EQ(service.TryPeekNotice()->Definition.productId, ktl_playreward_frame_levelup);

    ASSERT_TRUE(showNext(true));
    AllowErrors();
    FailSaves();
    // The acknowledgement cannot be saved, so the notice would come back at once. Instead the
    // presenter shows nothing more until its suppression is reset, even though saving works again.
    close();
    FailSaves(false);
    EXPECT_FALSE(showNext(true));
    PlayRewardNoticePresenter::ResetSessionSuppression();
    EXPECT_TRUE(showNext(true));
}

TEST_F(StoreScreensTest, ANoticeNamesTheRewardInThePlayersLanguage)
{
    PlayRewardGrantService& service = PlayRewardRuntime::Service();
    service.Grant(ktl_playreward_profile_levelup, "quest");
    // Set before the localization starts, which takes the language from the device.
    Device::Facts().languageCode = "ko";
    LocalizeInitializer::Initialized();
    const std::string body = PlayRewardNoticeText::Body(service.TryPeekNotice()->Definition);
    // Set back before the check, so that the language is restored whether or not the check passes.
    LocalizeProvider::ApplyLocale("en");

    EXPECT_EQ(body, "Google Play 퀘스트 보상으로 레벨업 아바타 획득!");
}
/// A player whom the server puts in the first tier of payers, in the band of players who are offered the cheaper
/// starter bundle.
class CheaperStarterTest : public ScriptedServerTest
{
protected:
    // Builds the store by hand, as the base brings only the scripted server. The login answer must
    // be in place before LogIn, and the tier and the switch before the shop reads its offer. The
    // billing is set before the manager that uses it is created, and the six frames let it connect
    // and fetch its products.
    CheaperStarterTest()
    {
        Answer("POST /auth/login", Json::Object({{"token", "secret-token"},
                                                 {"userId", UserIdInTheBand()},
                                                 {"segments", Json::Object({{"iap", "t1"}})},
                                                 {"segmentData", Json::Object({{"iap", Json::Object({{"tier", 1}})}})}})
                                       .Dump());
        LogIn();
        StarterOffer::SetT1Switch(true);
        billing = std::make_shared<LocalBilling>(Application::DataFolder() / "ledger.json");
        IAPManager::SetStoreController(billing);
        manager = SceneObject::Create("IAP").Add<IAPManager>();
        StoreRuntime::BindIap(*manager);
        manager->Initialized();
        Step(6);
        RegisterStoreScreens();
        Analytics::AnalyticsEventContext::Suppress();
    }

    // Tries u1, u2 and so on until an id falls into the band, both ends included. There is no
    // upper limit, so the band must be one that some id can reach.
    static std::string UserIdInTheBand()
    {
        for (int n = 1;; ++n)
        {
            const std::string id = Format("u{0}", n);
            const int bucket = Platform::PlayerServerProps::BucketOf(id);
            if (bucket >= StarterOffer::T1BucketMin && bucket <= StarterOffer::T1BucketMax)
                return id;
        }
    }

    std::shared_ptr<LocalBilling> billing;
    Ref<IAPManager> manager;
};

TEST_F(CheaperStarterTest, TheShopsStarterCardShowsWhatTheCheaperBundleGives)
{
    ASSERT_EQ(StarterOffer::ProductId(), ktl_starter_bundle_t1);
    const Ref<StorePopup> shop = OpenOffer<StorePopup>(Analytics::StoreEntryPoint::SideIcon);
    RunFor(1.0);
    // The card keeps the name of the full bundle whichever of the two is sold, so the price and
    // contents are what tell them apart.
    const Ref<SceneObject> card = shop->Object().FindDescendant("ktl_starter_bundle");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Find<Label>("BuyButton/Text")->Text(), StoreRuntime::Iap().GetPrice(ktl_starter_bundle_t1));
    const StoreProductEntry& sold = *StoreRuntime::Catalog().Find(ktl_starter_bundle_t1);
    EXPECT_EQ(card->Find<Label>("Sheet/Gold/Amount")->Text(), ToString(sold.Gold, "N0"));
    // Less than an hour on purpose: counted in whole hours it would be 0, so the card has to
    // change to minutes. The 90 minutes in the first test show as "1h".
    ASSERT_EQ(sold.UnlimitedHeartMinutes, 30);
    EXPECT_EQ(card->Find<Label>("Sheet/Goods/UnlimitedHeart/Amount")->Text(), "30m") << "Not none.";
}
} // namespace
} // namespace Pourwell::Store
