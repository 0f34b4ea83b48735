/*
 * Opens the daily delivery and daily reward popups through the game's UI and checks what the
 * player would see: highlights, check marks, buttons, texts and when a popup comes or goes. The
 * services supply the state, Set fills a popup from it, and object paths such as Popup/Card/Day3
 * lead to the parts under test. The lobby tests go through LobbyPresence instead, whose sync,
 * entry popup and homeSettled decide when a delivery is offered. Advance moves the calendar, while
 * RunFor lets delayed closes and timed offers happen.
 */
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "base/date_time.h"
#include "engine/canvas/canvas.h"
#include "events/daily/daily_delivery_runtime.h"
#include "events/daily/daily_reward_runtime.h"
#include "events/daily/ui/daily_delivery_popup.h"
#include "events/daily/ui/daily_feature.h"
#include "events/daily/ui/daily_reward_popup.h"
#include "localization/localize_provider.h"
#include "support/services/services_test.h"
#include "ui/kit/indicators.h"
#include "ui/ui_manager.h"

namespace Pourwell::Daily
{
namespace
{
constexpr int Unlocked = 11;

// Registers the daily screens and stores the clear level in the player's data, because the popups
// and the lobby presence are given no level by the tests, unlike the services.
struct DailyScreensTest : ServicesTest
{
    DailyScreensTest()
    {
        RegisterDailyScreens();
        PlayerData::SetClearLevel(Unlocked);
    }

    /// What the letters of a label cover on the screen.
    static Rect InkOf(const Label& label) { return label.Object().WorldMatrix().MapRect(label.LaidOut().Bounds()); }

    // Days are numbered from 1 in the object names, and the mark is found even while it is
    // inactive.
    static float CheckMarkScale(const DailyDeliveryPopup& popup, int day)
    {
        return popup.Object().Find(Format("Popup/Card/Day{0}/Card/CheckMark", day))->LocalScale().x;
    }
};

TEST_F(DailyScreensTest, AClaimPastAMissedDayShowsAndPaysTheFirstDayAgain)
{
    DailyDeliveryRuntime::Service().Sync(Unlocked);
    ASSERT_TRUE(DailyDeliveryRuntime::Service().TryClaim(Unlocked));
    Advance(SecondsPerDay);
    ASSERT_TRUE(DailyDeliveryRuntime::Service().TryClaim(Unlocked));
    Advance(SecondsPerDay);

    // Days 1 and 2 are claimed by now, so the popup opens on day 3.
    const Ref<DailyDeliveryPopup> popup = GameServices::UI().OpenPopup<DailyDeliveryPopup>();
    popup->Set();
    ASSERT_TRUE(popup->Object().Find("Popup/Card/Day3/TodayHighlight")->IsActiveSelf());

    // Left open over two midnights, the week starts again: the day paid is the first.
    Advance(2 * SecondsPerDay);
    popup->OnClaimClicked();
    EXPECT_EQ(DailyDeliveryRuntime::Service().Sync(Unlocked).ClaimedCount, 1);
    // Read before any frame runs: the mark of day 1 is still at the start of its animation. Day 3,
    // which was highlighted when the popup opened, must be neither animated nor shown as claimed.
    EXPECT_FLOAT_EQ(CheckMarkScale(*popup, 1), DailyDeliveryDayCell::CheckMarkStartScale);
    EXPECT_FLOAT_EQ(CheckMarkScale(*popup, 3), 1.0f);
    EXPECT_FALSE(popup->Object().Find("Popup/Card/Day3/Card/CheckMark")->IsActiveSelf());

    // The popup closes itself after the claim; the extra half second leaves time for the closing
    // to finish.
    RunFor(DailyDeliveryPopup::CloseDelayAfterClaim + 0.5);
    EXPECT_FALSE(GameServices::UI().GetPopup<DailyDeliveryPopup>());
}

TEST_F(DailyScreensTest, ADeliveryTheEntryHadNoRoomForComesOnceTheHomePageSettlesAndKeepsTheWeek)
{
    const Lobby::LobbyPresence lobby = MakeDailyLobbyPresence();
    // The sync also unlocks the delivery in the service, without which the claim below would be
    // refused.
    lobby.sync();
    ASSERT_TRUE(DailyDeliveryRuntime::Service().TryClaim(Unlocked));

    // The next day the entry's budget went to earlier popups: the delivery's turn never came.
    Advance(SecondsPerDay);
    lobby.sync();
    // Any open popup would do here; it keeps the page from being clear, and homeSettled is told so
    // with true.
    const Ref<DailyRewardPopup> earlier = GameServices::UI().OpenPopup<DailyRewardPopup>();
    lobby.homeSettled(true);
    EXPECT_FALSE(GameServices::UI().GetPopup<DailyDeliveryPopup>()) << "it waits for the page to be clear";
    earlier->CloseImmediate();
    lobby.homeSettled(false);
    const Ref<DailyDeliveryPopup> delivery = GameServices::UI().GetPopup<DailyDeliveryPopup>();
    ASSERT_TRUE(delivery);
    // Day 2 rather than day 1 shows that waiting behind another popup did not cost the player the
    // week.
    EXPECT_TRUE(delivery->Object().Find("Popup/Card/Day2/TodayHighlight")->IsActiveSelf());
    delivery->OnClaimClicked();
    EXPECT_EQ(DailyDeliveryRuntime::Service().Sync(Unlocked).ClaimedCount, 2);
    RunFor(DailyDeliveryPopup::CloseDelayAfterClaim + 0.5);
    lobby.homeSettled(false);
    EXPECT_FALSE(GameServices::UI().GetPopup<DailyDeliveryPopup>()) << "the day is claimed";
}

TEST_F(DailyScreensTest, ALobbyLeftOpenOffersEachNewDaysDeliveryOnceItsHomePageIsIdle)
{
    bool homeIdle = true;
    // The presence asks this lambda whether the home page is idle, so changing the local variable
    // below switches the answer while the lobby stays open.
    Lobby::LobbyControls::Current().isHomeIdle = [&homeIdle] { return homeIdle; };
    const auto deliveryShown = [] { return static_cast<bool>(GameServices::UI().GetPopup<DailyDeliveryPopup>()); };
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column");
    const Lobby::LobbyPresence lobby = MakeDailyLobbyPresence();
    // Nothing calls homeSettled until the end of this test. The offers on the following days come
    // from running time alone, with the side icon in place.
    lobby.buildSideIcon(column);
    lobby.sync();
    ASSERT_TRUE(lobby.popups.at(Lobby::LobbyEntryPopup::DailyDelivery)());
    GameServices::UI().GetPopup<DailyDeliveryPopup>()->OnClaimClicked();
    RunFor(DailyDeliveryPopup::CloseDelayAfterClaim + 2.0);
    ASSERT_FALSE(deliveryShown()) << "the day is claimed";

    // The game stays open over midnight with nothing touched.
    Advance(SecondsPerDay);
    // The offer comes by itself within a second and a half of running time after the day has
    // changed.
    RunFor(1.5);
    ASSERT_TRUE(deliveryShown());
    EXPECT_TRUE(GameServices::UI()
                    .GetPopup<DailyDeliveryPopup>()
                    ->Object()
                    .Find("Popup/Card/Day2/TodayHighlight")
                    ->IsActiveSelf());
    GameServices::UI().GetPopup<DailyDeliveryPopup>()->OnClaimClicked();
    RunFor(DailyDeliveryPopup::CloseDelayAfterClaim + 0.5);

    // The next day begins while the player is on another tab; the delivery waits for the home page.
    Advance(SecondsPerDay);
    // Set before time runs on, so the new day's offer finds the home page busy from the start.
    homeIdle = false;
    RunFor(3.0);
    EXPECT_FALSE(deliveryShown());
    homeIdle = true;
    RunFor(1.5);
    ASSERT_TRUE(deliveryShown());
    GameServices::UI().GetPopup<DailyDeliveryPopup>()->CloseImmediate();
    // Neither more running time nor a settled home page may bring back a popup the player has
    // closed today.
    RunFor(3.0);
    lobby.homeSettled(false);
    EXPECT_FALSE(deliveryShown()) << "closed unclaimed, it is not offered again that day";
    // Closing without a claim does not break the week as long as the day lasts: days 1 and 2 are
    // claimed and day 3 is still on offer.
    EXPECT_EQ(DailyDeliveryRuntime::Service().Sync(Unlocked).TodayDay, 3) << "the week goes on";
    // The shared controls must not keep a lambda that refers to a local variable of this test.
    Lobby::LobbyControls::Current() = {};
}

TEST_F(DailyScreensTest, ADeliveryOfferedOnceAndClosedUnclaimedComesAgainOnlyOnTheNextDayWhenTheHomePageSettles)
{
    const Lobby::LobbyPresence byTheEntry = MakeDailyLobbyPresence();
    byTheEntry.sync();
    ASSERT_TRUE(byTheEntry.popups.at(Lobby::LobbyEntryPopup::DailyDelivery)());
    GameServices::UI().GetPopup<DailyDeliveryPopup>()->CloseImmediate();
    byTheEntry.homeSettled(false);
    EXPECT_FALSE(GameServices::UI().GetPopup<DailyDeliveryPopup>());

    // A new presence offers the same unclaimed day again. What has been offered is remembered by
    // the presence, not by the player's data, so this second half starts afresh.
    const Lobby::LobbyPresence bySettling = MakeDailyLobbyPresence();
    bySettling.sync();
    bySettling.homeSettled(false);
    ASSERT_TRUE(GameServices::UI().GetPopup<DailyDeliveryPopup>());
    GameServices::UI().GetPopup<DailyDeliveryPopup>()->CloseImmediate();
    bySettling.homeSettled(false);
    EXPECT_FALSE(GameServices::UI().GetPopup<DailyDeliveryPopup>());

    Advance(SecondsPerDay);
    // No sync comes between the change of day and this call: settling alone has to notice the new
    // day.
    bySettling.homeSettled(false);
    EXPECT_TRUE(GameServices::UI().GetPopup<DailyDeliveryPopup>()) << "a new day's delivery";
}

TEST_F(DailyScreensTest, AClaimedPopupTakenAwayBeforeItsCloseStillClosesWhenOpenedTheNextDay)
{
    DailyDeliveryRuntime::Service().Sync(Unlocked);
    const Ref<DailyDeliveryPopup> popup = GameServices::UI().OpenPopup<DailyDeliveryPopup>();
    popup->Set();
    popup->OnClaimClicked();
    // Taken away at once, as under a change of scene's curtain; the close after the claim is still to come.
    GameServices::UI().CloseAllPopups();
    // Runs past the moment when the close after the claim was due, while the popup is already
    // gone.
    RunFor(DailyDeliveryPopup::CloseDelayAfterClaim + 0.5);

    Advance(SecondsPerDay);
    const Ref<DailyDeliveryPopup> next = GameServices::UI().OpenPopup<DailyDeliveryPopup>();
    next->Set();
    // The popup object is reused, so neither a pending close nor a closing state may carry over
    // from its last use. The Close below must work as on a new popup.
    ASSERT_FALSE(next->IsClosing()) << "the earlier opening's close came to the pooled popup";
    next->Close();
    RunFor(1.0);
    EXPECT_FALSE(GameServices::UI().GetPopup<DailyDeliveryPopup>());
}

TEST_F(DailyScreensTest, AClaimedDaysCheckMarkLeavesItsAmountReadable)
{
    DailyDeliveryRuntime::Service().Sync(Unlocked);
    ASSERT_TRUE(DailyDeliveryRuntime::Service().TryClaim(Unlocked));
    Advance(SecondsPerDay);

    const Ref<DailyDeliveryPopup> popup = GameServices::UI().OpenPopup<DailyDeliveryPopup>();
    popup->Set();
    const SceneObject& check = *popup->Object().Find("Popup/Card/Day1/Card/CheckMark");
    ASSERT_TRUE(check.IsActiveSelf());
    const Label& amount = *popup->Object().Find<Label>("Popup/Card/Day1/Card/Rewards/RewardIcon/Label");
    // An empty label would cover nothing, and the overlap check would then pass without proving
    // anything.
    ASSERT_FALSE(amount.Text().empty());
    // Compares with the area of the letters, not the label's own rectangle, which may be larger
    // than its text.
    EXPECT_FALSE(UiRect::TryOf(check)->WorldRect().Overlaps(InkOf(amount)))
        << amount.Text() << " lies under the check mark";
}

TEST_F(DailyScreensTest, TheRewardPopupShowsTheAdGrantsInOrderAndItsGaugeFollowsThem)
{
    ASSERT_TRUE(DailyRewardRuntime::Service().TryClaimFree(Unlocked));
    // Ads 0 and 1 fill AdRow1 and AdRow2, which leaves AdRow3 as the one that can be claimed and
    // AdRow4 behind its lock.
    for (int ad = 0; ad < 2; ++ad)
        ASSERT_TRUE(DailyRewardRuntime::Service().CompleteAd(DailyRewardRuntime::Service().TryBeginAd(Unlocked)));

    const Ref<DailyRewardPopup> popup = GameServices::UI().OpenPopup<DailyRewardPopup>();
    popup->Set();
    const auto button = [&](std::string_view row) {
        return popup->Object().Find<UI_Button>(Format("Popup/Card/{0}/ClaimButton", row));
    };
    EXPECT_FALSE(button("FreeRow")->IsInteractable());
    EXPECT_FALSE(button("AdRow2")->IsInteractable());
    EXPECT_TRUE(button("AdRow3")->IsInteractable());
    EXPECT_FALSE(button("AdRow4")->IsInteractable());
    EXPECT_TRUE(popup->Object().Find("Popup/Card/AdRow4/Lock")->IsActiveSelf());
    EXPECT_EQ(popup->Object().Find<Label>("Popup/Card/AdRow1/ClaimButton/Text")->Text(), "Claimed");
    // Three of the five rows are claimed, yet the value is not 0.6: the gauge is not a plain share
    // of the grants taken.
    EXPECT_FLOAT_EQ(popup->Object().GetInChildren<Kit::ProgressBar>()->Value(), 0.6927374f);
}

TEST_F(DailyScreensTest, AnAdButtonsTextKeepsClearOfItsIconInEveryLanguage)
{
    ASSERT_TRUE(DailyRewardRuntime::Service().TryClaimFree(Unlocked));
    LocalizeInitializer::Initialized();
    const Ref<DailyRewardPopup> popup = GameServices::UI().OpenPopup<DailyRewardPopup>();
    for (const char* language : {"en", "ko", "ja"})
    {
        LocalizeProvider::ApplyLocale(language);
        // Set runs again after each change of locale, so that the label is measured with that
        // language's text.
        popup->Set();
        const Label& text = *popup->Object().Find<Label>("Popup/Card/AdRow1/ClaimButton/Text");
        const Rect icon = popup->Object().Find<UiRect>("Popup/Card/AdRow1/ClaimButton/AdIcon")->WorldRect();
        // The left edge of the letters must lie beyond the right edge of the icon; merely touching
        // it fails.
        EXPECT_GT(InkOf(text).x, icon.XMax()) << language << ": " << text.Text();
    }
}
} // namespace
} // namespace Pourwell::Daily
