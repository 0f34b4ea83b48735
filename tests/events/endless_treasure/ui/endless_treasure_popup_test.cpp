/*
 * Opens the ladder's popup, its offer and its lobby icon on real screens and checks what a player
 * sees and can press. The fixture registers the screens, unlocks the ladder and claims the free
 * cells, so opening the ladder leads on to the offer for its first paid cell. Most offer tests
 * share one path: open the ladder, wait for the offer to appear by itself, let it settle, then
 * look at its card or its buy button. Other tests change the screen, the clock or the player's
 * level first, since those decide the layout and what may be shown.
 */
#include "analytics/analytics_event_context.h"
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/animation/ui_rig.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/render/screen.h"
#include "events/endless_treasure/endless_treasure_runtime.h"
#include "events/endless_treasure/ui/endless_treasure_feature.h"
#include "events/endless_treasure/ui/endless_treasure_lobby_icon.h"
#include "events/endless_treasure/ui/endless_treasure_offer_popup.h"
#include "events/endless_treasure/ui/endless_treasure_popup.h"
#include "localization/loc.h"
#include "store/ui/promo/message_bottle_otter_view.h"
#include "support/engine/canvas_test.h"
#include "support/services/store_test.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::EndlessTreasure
{
namespace
{
/// This week's basic ladder with its free cells claimed, so that its first paid cell stands at the front.
class EndlessTreasurePopupTest : public StoreTest
{
protected:
    EndlessTreasurePopupTest()
    {
        // The screens have to be registered before a test opens one by its type. The claims come
        // last, because ResetWeek would put the ladder back at its first free cell.
        RegisterEndlessTreasureScreens();
        Analytics::AnalyticsEventContext::SetCurrentLevel(70);
        Dev().Unlock();
        Service().Sync();
        Dev().ResetWeek(EndlessTreasureLadderKind::Basic);
        Dev().ClaimAllOpen();
    }

    static EndlessTreasureService& Service() { return EndlessTreasureRuntime::Service(); }
    static EndlessTreasureDevActions Dev() { return EndlessTreasureRuntime::CreateDevActions(); }

    /// Opens the ladder, with or without its otter, and waits for the front cell's offer to open by itself.
    Ref<EndlessTreasureOfferPopup> OpenUntilTheOffer(bool withOtter)
    {
        popup = GameServices::UI().OpenPopup<EndlessTreasurePopup>();
        otter = popup->Object().GetInChildren<Store::MessageBottleOtterView>()->Object().Get<UiRig>();
        // The otter is switched on or off before Set starts the popup, so that its run already
        // finds the otter present or missing.
        otter->Object().SetActive(withOtter);
        popup->Set();
        // The wait ends after five seconds even when no offer came. The returned reference is then
        // empty, so the callers assert it before using it.
        RunUntil([] { return bool(GameServices::UI().GetPopup<EndlessTreasureOfferPopup>()); }, 5.0);
        return GameServices::UI().GetPopup<EndlessTreasureOfferPopup>();
    }

    Ref<EndlessTreasurePopup> popup;
    Ref<UiRig> otter;
};

TEST_F(EndlessTreasurePopupTest, TheOtterCelebratesOnceThePathIsInAndWhatTheOfferSellsFliesToIt)
{
    const Ref<EndlessTreasureOfferPopup> offer = OpenUntilTheOffer(true);
    ASSERT_TRUE(offer);
    EXPECT_EQ(otter->ClipName(), EndlessTreasurePopup::OtterCelebrate);
    EXPECT_TRUE(otter->IsLooping());
    EXPECT_EQ(offer->FlyTarget().Get(), otter->Object().Get<UiRect>().Get());
}

TEST_F(EndlessTreasurePopupTest, WithoutItsOtterWhatTheOfferSellsFliesToTheCounters)
{
    const Ref<EndlessTreasureOfferPopup> offer = OpenUntilTheOffer(false);
    ASSERT_TRUE(offer);
    // An empty target stands for the counters: with the otter switched off there is nothing on the
    // ladder to fly to.
    EXPECT_FALSE(offer->FlyTarget());
}

TEST_F(EndlessTreasurePopupTest, TheLadderFitsAndCentresWithinTheSafeAreaOfEveryPhone)
{
    // On a tall phone sized from the whole screen, the ribbon rose under the notch and the close button touched it.
    // On a short phone with a deep notch the safe area is lower than the ladder at its least: the ladder shrinks
    // there, and only there.
    struct Phone
    {
        ScreenWithInsets screen;
        bool shrinks = false;
    };
    // The last phone keeps 1280 - 90 - 60 = 1130 of safe height for a width of 720, about 1.57
    // times the width. The others keep 1.78, 2.01 and 1.96 times theirs, so the ladder fits them
    // at full size.
    const std::vector<Phone> phones{
        {{{540, 960}}}, {{{540, 1170}, 60, 24}}, {{{720, 1560}, 90, 60}}, {{{720, 1280}, 90, 60}, true}};
    for (const auto& [phone, shrinks] : phones)
    {
        // The screen is set before the popup opens, so that the popup is laid out for this phone
        // from its first frame.
        UseScreen(phone);
        popup = GameServices::UI().OpenPopup<EndlessTreasurePopup>();
        ASSERT_TRUE(popup);
        popup->Set();
        RunFor(0.5);
        const Rect safe = Screen::SafeArea();
        const std::string where = std::to_string(phone.size.y) + " tall, " + std::to_string(phone.topInset) + " top";
        const Ref<SceneObject> body = popup->Object().FindDescendant("Popup");
        ASSERT_TRUE(body);
        for (const char* part : {"Title", "CloseButton"})
        {
            const Rect drawn = UiRect::Of(*body->FindDescendant(part)).ScreenRect();
            // Cutting a rectangle down to the safe area leaves it unchanged only when it lies
            // wholly inside, so a part that sticks out on any side fails here.
            EXPECT_EQ(safe.Intersection(drawn), drawn) << where << ": " << part;
        }
        const Rect panel = UiRect::Of(*body).ScreenRect();
        EXPECT_NEAR(panel.Center().y, safe.Center().y, 1.0f) << where;
        EXPECT_EQ(body->LocalScale().y < 1.0f, shrinks) << where;
        // The popup is closed and given time to go, so the next phone gets a popup of its own and
        // not this one.
        GameServices::UI().ClosePopup(popup);
        RunFor(0.5);
    }
}

TEST_F(EndlessTreasurePopupTest, AChestOfGoldAloneFillsACardOfItsSizeWithNoEmptyBand)
{
    const Ref<EndlessTreasureOfferPopup> offer = OpenUntilTheOffer(true);
    ASSERT_TRUE(offer);
    // The offer has just opened; its rectangles are measured once it has had time to come to rest.
    RunFor(1.0);
    const auto rectOf = [&](std::string_view path) { return UiRect::Of(*offer->Object().Find(path)).WorldRect(); };
    const Rect card = rectOf("Popup/Card");
    const Rect chest = rectOf("Popup/Card/Chest");
    const Rect gold = rectOf("Popup/Card/Tile0");
    ASSERT_TRUE(offer->Object().Find("Popup/Card/Tile0")->IsActiveSelf());
    ASSERT_FALSE(offer->Object().Find("Popup/Card/Tile1")->IsActiveSelf()) << "the ladder's chests sell gold alone";

    // y grows upwards, so YMax is an upper edge and y a lower one. From the top, the checks bound
    // the gap above the chest, the gap between chest and gold, and the gap under the gold, which
    // must be neither cramped nor an empty band.
    EXPECT_LE(card.YMax() - chest.YMax(), 40.0f);
    EXPECT_LE(chest.y - gold.YMax(), 100.0f) << "between the chest and its gold";
    EXPECT_GE(gold.y - card.y, 30.0f);
    EXPECT_LE(gold.y - card.y, 100.0f) << "under the gold";
}

TEST_F(EndlessTreasurePopupTest, AnOfferLeftOpenIntoTheNextWeekNoLongerOffersToBuy)
{
    const Ref<EndlessTreasureOfferPopup> offer = OpenUntilTheOffer(true);
    ASSERT_TRUE(offer);
    RunFor(1.0);
    const Ref<UI_Button> buy = offer->Object().Find<UI_Button>("Popup/Footer/BuyButton");
    ASSERT_TRUE(buy);
    ASSERT_TRUE(buy->IsInteractable());

    // Five seconds into the next week. The test does not sync the service itself, so the open
    // offer has to notice the change while it runs.
    Advance(Service().Snapshot().RemainingSeconds + 5);
    RunFor(1.5);
    EXPECT_FALSE(buy->IsInteractable()) << "Last week's cell is no longer the front of a ladder.";
}

TEST_F(EndlessTreasurePopupTest, AnOfferWhosePaymentWasLeftForLaterSaysSoUntilItIsPaid)
{
    const Ref<EndlessTreasureOfferPopup> offer = OpenUntilTheOffer(true);
    ASSERT_TRUE(offer);
    RunFor(1.0);
    const Ref<UI_Button> buy = offer->Object().Find<UI_Button>("Popup/Footer/BuyButton");
    ASSERT_TRUE(buy);
    const Ref<Label> price = buy->Object().GetInChildren<Label>();
    ASSERT_TRUE(price);
    // Kept so that the last check can tell the waiting text from the price that stood there
    // before.
    const std::string shownPrice = price->Text();

    buy->GetButton().Click();
    ASSERT_TRUE(Store::StoreRuntime::Iap().IsBusy()) << "the purchase sheet is up";
    // The store must already be busy with this purchase, or there would be nothing to answer.
    // Defer leaves it neither paid nor refused, so the button has to stay off and stop showing a
    // price.
    billing->Answer(Store::BillingAnswer::Defer);
    RunFor(1.0);
    EXPECT_FALSE(buy->IsInteractable());
    EXPECT_EQ(price->Text(), Loc::Get(LocKey::Store_AwaitingPayment)) << "not a price that a tap would not buy";
    EXPECT_NE(price->Text(), shownPrice);
}

TEST_F(EndlessTreasurePopupTest, AnIconHiddenWhileTheLadderIsLockedShowsItselfOnceItOpens)
{
    // The fixture has unlocked the ladder already; going back to level 10 locks it again.
    PlayerData::SetClearLevel(10);
    // Built as the lobby builds its icons, before its page is shown.
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column");
    column.SetActive(false);
    EndlessTreasureLobbyIcon& icon = EndlessTreasureLobbyIcon::Create(column);
    column.SetActive(true);
    RunFor(1.5);
    ASSERT_FALSE(icon.Object().IsActiveSelf());

    Dev().Unlock();
    RunFor(1.5);
    // The icon's own object was inactive when the ladder opened. A check that ran only while the
    // icon is active would never bring it back.
    EXPECT_TRUE(icon.Object().IsActiveSelf());
}

TEST_F(EndlessTreasurePopupTest, TheWeeksFirstLobbyEntryOpensTheLadderAndRecordsThatOnceItIsShown)
{
    ASSERT_EQ(Service().GetLobbyPopup(), EndlessTreasureLobbyPopup::WeeklyFirst);
    EXPECT_TRUE(EndlessTreasureLobbyIcon::TryAutoOpenForLobbyEntry());
    const Ref<EndlessTreasurePopup> shown = GameServices::UI().GetPopup<EndlessTreasurePopup>();
    ASSERT_TRUE(shown);
    Step();
    // Opening alone does not use up the week's entry: it is recorded one frame later, when the
    // ladder is really on screen.
    EXPECT_EQ(Service().GetLobbyPopup(), EndlessTreasureLobbyPopup::None) << "recorded from the frame after";

    shown->Close();
    // The closed popup needs time to leave, or the last check would still find it and take it for
    // a newly opened one.
    RunFor(1.0);
    EXPECT_FALSE(EndlessTreasureLobbyIcon::TryAutoOpenForLobbyEntry()) << "the next entry of the week";
    EXPECT_FALSE(GameServices::UI().GetPopup<EndlessTreasurePopup>());
}
} // namespace
} // namespace Pourwell::EndlessTreasure
