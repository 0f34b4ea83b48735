#include "account/ui/setting_popup.h"
#include "app/economy/game_continue_handler.h"
#include "app/economy/heart_system.h"
#include "app/economy/item_shop.h"
#include "app/economy/level_economy.h"
#include "app/feature/stage_participant.h"
#include "app/root/game_services.h"
#include "base/log.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game_scene/hud/stage_hud.h"
#include "game_scene/root/stage_dev_actions.h"
#include "game_scene/root/stage_starter.h"
#include "game_scene/ui/exit/game_exit_chain_factory.h"
#include "game_scene/ui/exit/game_exit_confirm_popup.h"
#include "game_scene/ui/fail/stage_failed_popup.h"
#include "game_scene/ui/hud/ui_game_hud.h"
#include "game_scene/ui/popups/heart_refill_popup.h"
#include "game_scene/ui/popups/item_purchase_popup.h"
#include "game_scene/ui/popups/notice_popups.h"
#include "game_scene/ui/popups/stage_cleared_popup.h"
#include "game_scene/ui/stage_looks.h"
#include "game_scene/ui/stage_screen_hooks.h"
#include "game_scene/ui/tutorial_rules.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "platform/ads/policy/ads_policy.h"
#include "platform/ads/sdk_manager.h"
#include "store/rewards/store_reward_router.h"
#include "store/store_runtime.h"
#include "store/ui/common/offer_opening.h"
#include "store/ui/promo/permanent_offer_popups.h"
#include "support/engine/canvas_test.h"
#include "support/scenes/bottom_banner_host.h"
#include "support/scenes/stage_test.h"
#include "ui/banner_ad_space.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Game
{
namespace
{
using Core::DiruItemType;

class StagePopupsTest : public StageTest
{
protected:
    StagePopupsTest()
    {
        // Records where the store was asked for and opens nothing, so a test can check the request
        // while its own popup stays on top.
        StageScreenHooks::Get().openStore = [this](Analytics::StoreEntryPoint entry) {
            _storeEntry = entry;
            return nullptr;
        };
        Play(3);
        // Starts the run without a touch on the board, so the timer and the heart are already in
        // play when the test body begins.
        Stage().Get<StageStarter>().StartGame();
    }

    // Finds the first name of the path at any depth, then the last name at any depth below it;
    // names between the two are ignored. "OutOfTimePanel/CloseButton" thus picks that panel's own
    // close button. Without a slash both look-ups use the whole name, as npos + 1 wraps round to
    // 0. A name that is not found ends in a null dereference, not in a failed expectation.
    void Click(const Component& screen, std::string_view path)
    {
        screen.Object()
            .FindDescendant(path.substr(0, path.find('/')))
            ->FindDescendant(path.substr(path.rfind('/') + 1))
            ->Get<Button>()
            ->Click();
        // Half a second lets the popup change its cards and take presses again; the exit
        // confirmation ignores a second press that comes after only 0.25.
        RunFor(0.5);
    }

    /// Of the object named first in the path, wherever it lies, or of the rest of the path below it.
    static Rect RectOf(const Component& screen, std::string_view path)
    {
        const std::string_view first = path.substr(0, path.find('/'));
        Ref<SceneObject> object = screen.Object().FindDescendant(first);
        // From here on the path is exact: "Offers/Carousel/Dots" finds Offers anywhere and then
        // "Carousel/Dots" directly below it.
        if (first.size() < path.size())
            object = object->Find(path.substr(first.size() + 1));
        return UiRect::Of(*object).ScreenRect();
    }

    // Compares the whole text of a label, so "Level 3" is not found in "Level 30".
    static bool Shows(const Component& screen, std::string_view text)
    {
        return std::ranges::any_of(screen.Object().GetAllInChildren<Label>(),
                                   [&](const Ref<Label>& label) { return label->Text() == text; });
    }

    // Ends the stage as a failure and waits for the popup to open. The reference is good only
    // while that popup exists, so a test that revives the run has to call this again for the next
    // one.
    StageFailedPopup& TimeOut()
    {
        Session().DebugForceFail();
        RunFor(0.5);
        return *GameServices::UI().GetPopup<StageFailedPopup>();
    }

    // A stake that warns every time, words its card with its own step name and counts each loss.
    // The message lambda keeps only a view of the name, so the characters must outlive the
    // content; the step constants and string literals do.
    ExitContent StakeContent(std::string_view step)
    {
        return {[] { return true; },
                [step](int, StageExitIntent) {
                    // The counter is raised before it is compared, so the result is true from the
                    // first loss on.
                    return ContentExitWarningPresentation{.Message = std::string(step), .ConfirmLabel = "Go"};
                },
                [this](StageExitIntent, const std::string&) { return ++_losses > 0; }};
    }

    void AddStake(std::string_view step) { GameExitChainFactory::SetContent(step, StakeContent(step)); }

    // Empty until something asks for the store.
    std::optional<Analytics::StoreEntryPoint> _storeEntry;
    int _losses = 0;
};

TEST_F(StagePopupsTest, ShortOfGoldTheContinueOpensTheStoreAndSpendsNothing)
{
    // Not enough for the continue, so the press must lead to the store and leave the gold as it
    // is.
    PlayerData::SetGold(899);
    Click(TimeOut(), "OutOfTimePanel/ContinueButton");
    EXPECT_EQ(_storeEntry, Analytics::StoreEntryPoint::InsufficientGold);
    EXPECT_EQ(PlayerData::Gold(), 899);
    EXPECT_TRUE(Stage().IsFinished());
}

TEST_F(StagePopupsTest, AnOfferRevivesTheRunOnlyUntilThePlayerHasGivenUp)
{
    TimeOut();
    // Bought while the time-out is still open, the offer continues the run by itself. It does not
    // go through the counted continue, so the count stays at 0.
    Store::StoreRuntime::Rewards().Purchase(Store::IAPProductID::ktl_fail_offer, "in time");
    RunFor(0.5);
    EXPECT_FALSE(Stage().IsFinished());
    EXPECT_EQ(GameContinueHandler::ContinueCount(), 0);

    StageFailedPopup& popup = TimeOut();
    Click(popup, "OutOfTimePanel/CloseButton");
    // The first close only leads to the give-up card; this one gives up for good and brings the
    // Level Failed screen.
    Click(popup, "GiveUpPanel/CloseButton");
    const int gold = PlayerData::Gold();
    Store::StoreRuntime::Rewards().Purchase(Store::IAPProductID::ktl_fail_offer, "late");
    RunFor(0.5);
    // A purchase that comes too late still pays its gold, but it must not revive a run that the
    // player has given up.
    EXPECT_GT(PlayerData::Gold(), gold);
    EXPECT_TRUE(Stage().IsFinished());
    EXPECT_TRUE(Shows(popup, "Level Failed"));
}

TEST_F(StagePopupsTest, GivingUpARunBegunWithUnlimitedHeartsWarnsOfNoHeartLostAfterTheyHaveRunOut)
{
    HeartSystem::AddHeartUnlimitedTime(15);
    // The fixture's own run began without unlimited hearts, so the level is started again now that
    // they are on.
    Play(3);
    Stage().Get<StageStarter>().StartGame();
    // The unlimited time ends in the middle of the run, and the refresh makes the heart system
    // take note. What counts for the warning is how the run began, not the state at its end.
    PlayerData::SetHeartUnlimitedTime(0);
    HeartSystem::RefreshHeart();
    ASSERT_FALSE(HeartSystem::IsUnlimited());
    const int hearts = PlayerData::Heart();

    StageFailedPopup& popup = TimeOut();
    Click(popup, "OutOfTimePanel/CloseButton");
    EXPECT_FALSE(Shows(popup, "You will lose 1 Life"));
    EXPECT_TRUE(Shows(popup, "Do you really want to quit?"));
    Click(popup, "GiveUpPanel/CloseButton");
    EXPECT_TRUE(Shows(popup, "Level Failed"));
    EXPECT_EQ(PlayerData::Heart(), hearts);
}

TEST_F(StagePopupsTest, GivingUpARunThatTookAHeartWarnsOfLosingIt)
{
    StageFailedPopup& popup = TimeOut();
    Click(popup, "OutOfTimePanel/CloseButton");
    EXPECT_TRUE(Shows(popup, "You will lose 1 Life"));

    // The card follows a change of language while it is shown, as the rest of the popup does.
    LocalizeInitializer::Initialized();
    LocalizeProvider::ApplyLocale("ko");
    RunFor(0.1);
    EXPECT_TRUE(Shows(popup, "하트 1개를 잃게 돼요"));
    EXPECT_FALSE(Shows(popup, "You will lose 1 Life"));
    // English is put back because the tests look for English texts.
    LocalizeProvider::ApplyLocale("en");
}

TEST_F(StagePopupsTest, TheWarningsOfLiveEventsFollowAChangeOfLanguageWhileTheyAreShown)
{
    using namespace GameExitChainFactory;
    // The key is looked up each time the warning is worded, not once when it is registered. That
    // is what lets the card follow the language; a text fetched here would stay in English.
    const auto worded = [](std::string key) {
        return [key](int, StageExitIntent intent) { return MakeExitWarning(intent, Loc::Get(key), Loc::Get(key)); };
    };
    SetContent(DedOzavaStep, {[] { return true; }, worded("Fail_LoseStreak"), [this](auto&&...) { return ++_losses; }});
    SetContent(CoralGardenStep,
               {[] { return true; }, worded("Fail_FireworkReset"), [this](auto&&...) { return ++_losses; }});
    LocalizeInitializer::Initialized();
    // Switches to Korean, checks the texts and switches back. The expected text is looked up while
    // Korean is on, so it is the translation of the key, and the return to English lets the next
    // step look for English words again.
    const auto inKorean = [this](const Component& popup, std::vector<std::string> keys) {
        LocalizeProvider::ApplyLocale("ko");
        RunFor(0.1);
        for (const std::string& key : keys)
            EXPECT_TRUE(Shows(popup, Loc::Get(key))) << key;
        LocalizeProvider::ApplyLocale("en");
        RunFor(0.1);
    };

    // The give-up cards after a time-out, the first and then the second.
    StageFailedPopup& failed = TimeOut();
    Click(failed, "OutOfTimePanel/CloseButton");
    ASSERT_TRUE(Shows(failed, "You will lose your streak!"));
    inKorean(failed, {"Fail_LoseStreak", "Common_AreYouSure"});
    Click(failed, "GiveUpPanel/CloseButton");
    inKorean(failed, {"Fail_FireworkReset"});
    failed.Close();
    RunFor(0.5);

    // The exit confirmation: its heart, then its list of the live events' warnings.
    GameExitConfirmPopup& confirm = *GameServices::UI().OpenPopup<GameExitConfirmPopup>();
    confirm.SetExit(3);
    inKorean(confirm, {"Fail_LoseOneLife", "Common_Home"});
    confirm.Object().FindDescendant("ConfirmButton")->Get<Button>()->Click();
    ASSERT_TRUE(Shows(confirm, "You will lose your streak!"));
    inKorean(confirm, {"Fail_LoseStreak", "Fail_FireworkReset", "Fail_YouWillLose", "Common_AreYouSure"});
    // The cards and the list were only shown, never confirmed to the end, so no stake may have
    // been lost.
    EXPECT_EQ(_losses, 0);
}

TEST_F(StagePopupsTest, TheTimeOutKeepsTheTimerInSightItsOffersApartAndItsHintOnAPlateOnEveryScreen)
{
    // The banner takes room at the bottom of the screen, so its host is set before the popup is
    // laid out.
    BannerAdSpace::SetHost(std::make_unique<BottomBannerHost>());
    const UI_GameHUD& hud = *Stage().Get<StageHud>().Hud();
    const StageFailedPopup& popup = TimeOut();
    ASSERT_TRUE(popup.Object().FindDescendant("HoldToSeeBoard")->IsActiveInHierarchy());

    struct Shape
    {
        Vec2Int size;
        /// A notch or a status bar above, a system bar below, in pixels.
        Insets insets;
    };
    // Insets left out are zero. Those given must keep the order of the struct's fields, bottom
    // before top, or the designated initializers do not compile.
    const Shape shapes[] = {
        {{540, 960}},
        {{480, 800}},
        {{480, 800}, {.bottom = 40, .top = 60}},
        {{540, 1170}, {.bottom = 24, .top = 60}},
        {{720, 960}},
        {{720, 1280}, {.top = 48}},
        {{1080, 1920}, {.top = 72}},
        {{1080, 1920}, {.bottom = 60, .top = 120}},
        {{1080, 2400}, {.bottom = 60, .top = 130}},
        {{1536, 2048}, {.bottom = 40, .top = 50}},
    };
    for (const Shape& shape : shapes)
    {
        SCOPED_TRACE(
            Format("{0}x{1}, insets {2} {3}", shape.size.x, shape.size.y, shape.insets.top, shape.insets.bottom));
        Screen::SetSize(shape.size.x, shape.size.y);
        // Comes after the new size, from which it is worked out. For 480x800 with 40 below and 60
        // above, the safe area is 480x700 and starts at y = 40.
        Screen::SetSafeArea(shape.insets.Shrink(Rect::FromMinMax({}, Screen::Size())));
        RunFor(0.1);
        const Rect title = RectOf(popup, "OutOfTimePanel/Title");
        const Rect offers = RectOf(popup, "Offers");
        const Rect hint = RectOf(popup, "HoldToSeeBoard");
        const Rect dots = RectOf(popup, "Offers/Carousel/Dots");
        EXPECT_FALSE(title.Overlaps(RectOf(hud, "TopBar/TimerWell")));
        EXPECT_FALSE(RectOf(popup, "OutOfTimePanel/CloseButton").Overlaps(RectOf(popup, "HeartPill")));
        EXPECT_FALSE(offers.Overlaps(RectOf(popup, "OutOfTimePanel")));
        // The dots are checked as well as the offers, since a child's rectangle may reach beyond
        // its parent's.
        EXPECT_FALSE(hint.Overlaps(offers) || hint.Overlaps(dots));
        const Rect aboveBanner = RectOf(popup, "SafeArea");
        // A union that equals the first rectangle means that the second lies wholly within it. The
        // checks of the plate below use the same test.
        EXPECT_EQ(aboveBanner.Union(hint), aboveBanner);
        // The item buttons lie under the hint, and on a short screen under the dots, so they lie on a plate: whole,
        // since the offers' card ends above its rectangle, and a button's top would show between the two. On a tall
        // screen the plate stays over the buttons, as high as they are, rather than stretching up to the offers.
        const Rect plate = RectOf(popup, "HoldToSeeBoardPlate");
        EXPECT_EQ(plate.Union(hint), plate);
        for (const DiruItemType item : {DiruItemType::FreezeTimer, DiruItemType::Vacuum})
        {
            const UiRect& button = *hud.GetItemButtonTransform(item);
            // The badge may stick out of the button, so the two are joined and the plate has to
            // cover both.
            const Rect withBadge = RectOf(button, "Add").Union(button.ScreenRect());
            EXPECT_EQ(plate.Union(withBadge), plate) << EnumName(item);
            // Either the plate carries the dots whole, or the dots keep clear of the buttons; dots
            // over a bare button would be hard to read.
            EXPECT_TRUE(plate.Union(dots) == plate || !dots.Overlaps(withBadge));
            // Keeps the plate from growing with the screen: over a button that is 100 pixels high
            // with its badge, it must stay under 150.
            EXPECT_LT(plate.height, 1.5f * withBadge.height);
        }
    }
}

TEST_F(StagePopupsTest, TheTimeOutTakesNoTapForAMomentAfterItHasAppeared)
{
    const StageFailedPopup& popup = TimeOut();
    const auto takesTaps = [&popup] { return popup.GetCanvas()->ReceivesInput(); };
    EXPECT_FALSE(takesTaps()) << "A tap on its way to the board as the time ran out could buy a continue.";
    // TimeOut has already run half a second of the hold, so the hold is longer than that, and a
    // further full length is sure to pass its end.
    RunFor(StageHud::TimeOutInputHoldSeconds);
    EXPECT_TRUE(takesTaps());
}

TEST_F(StagePopupsTest, WhatCoversTheItemButtonsLeavesRoomForTheBannersCloseButton)
{
    BannerAdSpace::SetHost(std::make_unique<BottomBannerHost>());
    StageScreenHooks::Get().openNoAds = [] { return nullptr; };
    UI_GameHUD& hud = *Stage().Get<StageHud>().Hud();
    const StageFailedPopup& popup = TimeOut();

    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}})
    {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::SetSize(width, height);
        // Shown again for each size, while the time-out popup stays open, so that both covers can
        // be measured on the same screen.
        hud.SetTargetGuide(DiruItemType::Split);
        RunFor(0.1);
        const Rect close = RectOf(hud, "BannerCloseButton");
        ASSERT_TRUE(hud.Object().FindDescendant("BannerCloseButton")->IsActiveInHierarchy());
        // The aiming guide and the hint's plate each lie across the row of buttons, badges and all.
        for (const Rect cover : {RectOf(hud, "TargetGuide"), RectOf(popup, "HoldToSeeBoardPlate")})
        {
            for (const DiruItemType item : {DiruItemType::FreezeTimer, DiruItemType::Vacuum})
            {
                const UiRect& button = *hud.GetItemButtonTransform(item);
                const Rect withBadge = RectOf(button, "Add").Union(button.ScreenRect());
                // Only the left and right edges matter here; the height of the plate has its own
                // test.
                EXPECT_TRUE(cover.x <= withBadge.x && withBadge.XMax() <= cover.XMax()) << EnumName(item);
            }
            // The gap to the right of the cover has to be at least a third of the close button's
            // width: 20 pixels for a button of 60.
            EXPECT_GE(close.x - cover.XMax(), close.width / 3.0f);
        }
    }
}

TEST_F(StagePopupsTest, WhatTheBannersOfferShowsOnceBoughtKeepsTheStagePausedUntilItCloses)
{
    BannerAdSpace::SetHost(std::make_unique<BottomBannerHost>());
    // Opens the real offer, since the test is about what happens between its closing and the
    // screen that follows.
    StageScreenHooks::Get().openNoAds = [] {
        return Store::OpenOffer<Store::NoAdsPopup>(Analytics::NoAdsPopupTrigger::BannerClose);
    };
    const UI_GameHUD& hud = *Stage().Get<StageHud>().Hud();
    RunFor(0.1);
    Click(hud, "BannerCloseButton");
    ASSERT_TRUE(GameServices::UI().GetPopup<Store::NoAdsPopup>());
    // Read with the offer open, when the timer must already be held. The later comparison is exact
    // on purpose: a held timer does not change at all.
    const float secondsLeft = Session().State().RemainingSeconds();

    // The offer closes into the screen that shows what was bought, which opens a frame later.
    Store::StoreRuntime::Rewards().Purchase(Store::IAPProductID::ktl_no_ads, "bought");
    // Covers the moment in which the offer has gone and the next screen has not opened yet; a
    // timer let go just there would show in the seconds left.
    RunFor(3.0);
    const Ref<UI_Popup> shown = GameServices::UI().GetLatestPopup();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(GameServices::UI().GetPopup<Store::NoAdsPopup>());
    EXPECT_EQ(Session().State().RemainingSeconds(), secondsLeft);

    shown->Close();
    RunFor(1.0);
    EXPECT_FALSE(GameServices::UI().GetLatestPopup());
    EXPECT_LT(Session().State().RemainingSeconds(), secondsLeft);
}

TEST_F(StagePopupsTest, NothingShowsTheBannerAgainWhileThePlayScreenIsHiddenForCaptures)
{
    BannerAdSpace::SetHost(std::make_unique<BottomBannerHost>());
    StageScreenHooks::Get().openNoAds = [] {
        return Store::OpenOffer<Store::NoAdsPopup>(Analytics::NoAdsPopupTrigger::BannerClose);
    };
    UI_GameHUD& hud = *Stage().Get<StageHud>().Hud();
    StageDevActions& dev = Stage().Get<StageDevActions>();
    // The banner has a rectangle only while it is shown.
    const auto bannerShown = [] { return BannerAdSpace::TryGetRectInPixels().has_value(); };
    RunFor(0.1);
    ASSERT_TRUE(bannerShown());
    Click(hud, "BannerCloseButton");
    const Ref<UI_Popup> offer = GameServices::UI().GetPopup<Store::NoAdsPopup>();
    ASSERT_TRUE(offer);

    // From here until the UI is shown again, three things happen that could each bring the banner
    // back: its offer closes, the ads are switched on again and the play screen is enabled anew.
    // The hidden state has to win over them all.
    dev.ChangeUiHidden(true);
    EXPECT_FALSE(bannerShown());
    offer->Close();
    RunFor(1.0);
    EXPECT_FALSE(bannerShown()) << "the banner's offer closed";
    dev.RefreshAdsRemoved(false);
    EXPECT_FALSE(bannerShown()) << "the ads switched on again";
    hud.Object().SetActive(false);
    hud.Object().SetActive(true);
    EXPECT_FALSE(bannerShown()) << "the play screen enabled again";

    // The banner returns with the UI at once, which shows that it was held back and not lost.
    dev.ChangeUiHidden(false);
    EXPECT_TRUE(bannerShown());
}

TEST_F(StagePopupsTest, GivingUpShowsTwoCardsLosesEveryStakeAndThenShowsTheOneThatWasCut)
{
    using namespace GameExitChainFactory;
    // Three stakes but only two cards: the cards shown are those of VadiruVidizStep and
    // CoralGardenStep, and RuruzuzaZirurStep is lost without a card of its own.
    for (const std::string_view step : {RuruzuzaZirurStep, CoralGardenStep, VadiruVidizStep})
        AddStake(step);
    int drop = 0;
    std::function<void()> finishStreakPanel;
    StageBoards::Current().retryBoards = [&] {
        // The board reports 5 as what is at stake, and show receives that number later, after the
        // loss, when it could no longer be read from the event itself.
        return std::vector<RetryBoard>{
            {.readAtStake = [] { return 5; }, .show = [&](UiRect&, int from) { drop = from; }}};
    };
    ExitContent streak = StakeContent(VadiruVidizStep);
    // Stands in for an event that shows its own loss. It covers the screen at once, keeps the
    // finish callback and returns true to say that it has taken over, so the Level Failed screen
    // has to wait for that callback.
    streak.presentLoss = [&](std::function<void()> cover, std::function<void()> finish) {
        cover();
        finishStreakPanel = std::move(finish);
        return true;
    };
    // Replaces the plain stake that the loop registered under the same step, so the number of
    // stakes stays at three.
    SetContent(VadiruVidizStep, std::move(streak));

    StageFailedPopup& popup = TimeOut();
    Click(popup, "OutOfTimePanel/CloseButton");
    EXPECT_TRUE(Shows(popup, VadiruVidizStep));
    Click(popup, "GiveUpPanel/CloseButton");
    EXPECT_TRUE(Shows(popup, CoralGardenStep));
    // Leaving the first card costs nothing yet. All the stakes are lost together when the last
    // card is confirmed, the one that was not shown included.
    EXPECT_EQ(_losses, 0);
    Click(popup, "GiveUpPanel/CloseButton");
    EXPECT_EQ(_losses, 3);
    EXPECT_FALSE(GameServices::UI().GetPopup<StageFailedPopup>());

    // Nothing else brings the popup back: it is gone until the event's own panel reports that it
    // has finished.
    finishStreakPanel();
    EXPECT_TRUE(Shows(*GameServices::UI().GetPopup<StageFailedPopup>(), "Level Failed"));
    EXPECT_EQ(drop, 5);
}

TEST_F(StagePopupsTest, AContinuePanelStandsInForTheHourglassAndIsHiddenAsTheOffersOpen)
{
    std::vector<std::string> replaced;
    int hides = 0;
    StageBoards::Current().continueBoards = [&] {
        // The board gets its slot and the objects that it stands in for, and hands back the
        // function that hides it. The popup calls that function once, as the offers open, without
        // any press.
        const auto build = [&](UiRect& slot, std::vector<Ref<SceneObject>> replaces) -> std::function<void()> {
            EXPECT_EQ(slot.Object().Name(), "EventPanel");
            for (const Ref<SceneObject>& object : replaces)
                replaced.push_back(object->Name());
            return [&] { ++hides; };
        };
        return std::vector<ContinueBoard>{{.build = build}};
    };

    TimeOut();
    EXPECT_THAT(replaced, testing::Contains("Hourglass"));
    EXPECT_EQ(hides, 1);
}

/// Minutes of unlimited hearts, and the heart that the Level Failed screen then shows.
class LevelFailedHeartTest : public StagePopupsTest, public testing::WithParamInterface<std::pair<int, std::string>>
{
};

TEST_P(LevelFailedHeartTest, IsBrokenOnlyWhenAHeartIsLost)
{
    const auto& [unlimitedMinutes, heart] = GetParam();
    // The run has already begun by now, in the fixture's constructor, so the unlimited hearts are
    // added under a running stage.
    if (unlimitedMinutes > 0)
        HeartSystem::AddHeartUnlimitedTime(unlimitedMinutes);
    StageFailedPopup& popup = TimeOut();
    Click(popup, "OutOfTimePanel/CloseButton");
    Click(popup, "GiveUpPanel/CloseButton");

    ASSERT_TRUE(Shows(popup, "Level Failed"));
    // Looked up below RetryPanel, so that a heart of the same name on another card is not taken
    // for it.
    const Image& picture = *popup.Object().FindDescendant("RetryPanel")->FindDescendant("Heart")->Get<Image>();
    EXPECT_EQ(picture.GetSprite()->name, heart);
}

INSTANTIATE_TEST_SUITE_P(Hearts, LevelFailedHeartTest,
                         testing::Values(std::pair{0, "heart_broken"}, std::pair{60, "heart_unlimited"}));

/// Leaving a started stage from the HUD, by its home button or by its restart button.
class GiveUpMidStageTest : public StagePopupsTest, public testing::WithParamInterface<StageFailedPopup::FlowMode>
{
};

TEST_P(GiveUpMidStageTest, CountsTheNewLevelAsLost)
{
    // Level 2 is the last one cleared, so level 3 is new to the player, and leaving it must count
    // as a loss: the current streak drops to 0 while the longest stays at 2.
    PlayerData::SetClearLevel(2);
    PlayerData::SetProfileStats(2, 2, 2, 0);
    StageFailedPopup& popup = *GameServices::UI().OpenPopup<StageFailedPopup>();
    popup.OpenMidgame(3, GetParam());
    // One press is enough here: the popup opens straight at the give-up card, with no time-out
    // panel before it.
    Click(popup, "GiveUpPanel/QuitButton");

    EXPECT_EQ(PlayerData::CurrentWinStreak(), 0);
    EXPECT_EQ(PlayerData::FirstTryBlockedLevel(), 3);
    EXPECT_EQ(PlayerData::LongestWinStreak(), 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, GiveUpMidStageTest,
                         testing::Values(StageFailedPopup::FlowMode::Exit, StageFailedPopup::FlowMode::Restart));

TEST_F(StagePopupsTest, TheExitConfirmationListsTheStakesAndIgnoresADoubleTap)
{
    AddStake(GameExitChainFactory::CoralGardenStep);
    AddStake(GameExitChainFactory::DedOzavaStep);
    GameExitConfirmPopup& popup = *GameServices::UI().OpenPopup<GameExitConfirmPopup>();
    popup.SetRetry(3);
    Button& confirm = *popup.Object().FindDescendant("ConfirmButton")->Get<Button>();
    // The first press swaps the heart's card for the list of stakes. The second, 0.25 seconds
    // later, is ignored, or a double tap would lose the stakes unread. The third, half a second
    // after the first, is taken.
    confirm.Click();
    RunFor(0.25);
    confirm.Click();
    EXPECT_TRUE(Shows(popup, "CoralGarden") && Shows(popup, "DedOzava"));
    EXPECT_EQ(_losses, 0);

    RunFor(0.25);
    confirm.Click();
    EXPECT_EQ(_losses, 2);
    // Time for the restart to load the level again. The new stage is there but waits for its first
    // touch.
    RunFor(3.0);
    EXPECT_FALSE(Stage().IsStageStarted());
}

TEST_F(StagePopupsTest, AStakeUnderANameThatNoStepHasIsRefusedAndLogged)
{
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the earlier one is put back as soon as the call
    // under test is done.
    const Log::Sink earlier = Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error)
            errors.push_back(line);
    });
    AddStake("CoralGardn");
    Log::SetSink(earlier);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no exit step is named 'CoralGardn'"), std::string::npos);
    EXPECT_FALSE(GameExitChainFactory::AnyWarns());
    // The same call with a real step name, to show that the refusal came from the name and not
    // from the content.
    AddStake(GameExitChainFactory::CoralGardenStep);
    EXPECT_TRUE(GameExitChainFactory::AnyWarns());
}

TEST_F(StagePopupsTest, HeartsThatFillWhileTheRefillIsOpenCannotBeBought)
{
    PlayerData::SetGold(1000);
    ASSERT_EQ(PlayerData::Heart(), 4);
    HeartRefillPopup& popup = *GameServices::UI().OpenPopup<HeartRefillPopup>();
    popup.Set(3, false);
    // Half an hour passes and brings back the missing heart while the popup is open.
    Advance(1800);
    // There is gold enough for the price of 900, so only the full hearts can stop the purchase.
    // The price has to go from the popup as well.
    Click(popup, "RefillButton");
    EXPECT_EQ(PlayerData::Gold(), 1000);
    EXPECT_FALSE(Shows(popup, "900"));
}

TEST_F(StagePopupsTest, AnItemPackIsBoughtOnlyWithEnoughGold)
{
    // One short of the price of 1300. Below, exactly 1300 is enough and leaves nothing, and the
    // pack adds two items.
    PlayerData::SetGold(1299);
    ItemPurchasePopup& popup = *GameServices::UI().OpenPopup<ItemPurchasePopup>();
    popup.Set(DiruItemType::FocusedFill, 3, true);
    Click(popup, "BuyButton");
    EXPECT_EQ(_storeEntry, Analytics::StoreEntryPoint::InsufficientGold);
    EXPECT_FALSE(popup.HasCompletedPurchase());

    PlayerData::SetGold(1300);
    Click(popup, "BuyButton");
    EXPECT_TRUE(popup.HasCompletedPurchase());
    EXPECT_EQ(ItemShop::GetOwnedCount(DiruItemType::FocusedFill), 2);
    EXPECT_EQ(PlayerData::Gold(), 0);
}

TEST_F(StagePopupsTest, AGiveUpBegunAsTheContinueAdLoadsEndsWhenTheAdPaysForTheRun)
{
    Desktop::InstallPlatformStandIns(false);
    // The ads come from the platform's SDK, so the test waits until it has been set up.
    Await(Platform::SDKManager::Initialized());
    using Platform::AdsPolicyNode;
    Platform::AdsPolicyStore::SetDevOverride(
        Platform::NodeSource(AdsPolicyNode::FromJson(R"({"no_reward_continue":false})"), "dev:inject"));
    AddStake(GameExitChainFactory::CoralGardenStep);
    const int hearts = PlayerData::Heart();
    StageFailedPopup& popup = TimeOut();
    // Presses without running the stage, unlike Click, whose half second could carry the test past
    // the moment at which the ad appears.
    const auto press = [&](std::string_view name) { popup.Object().FindDescendant(name)->Get<Button>()->Click(); };

    // The ad comes a moment after the tap, and the close taken meanwhile leads on to the give-up cards under it.
    press("AdContinueButton");
    RunFor(0.21);
    press("CloseButton");
    // The close must be pressed before the ad is there, or the two would not cross as the test
    // wants.
    ASSERT_FALSE(Scenes::Find("TestAd"));
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("TestAd") != nullptr; }, 1.0));
    RunFor(0.3);
    EXPECT_TRUE(Shows(popup, "CoralGarden"));

    // Its reward continues the run, which takes the cards away; nothing is lost.
    ASSERT_TRUE(RunUntil([] { return !Scenes::Find("TestAd"); }));
    RunFor(1.0);
    EXPECT_FALSE(GameServices::UI().GetPopup<StageFailedPopup>());
    EXPECT_FALSE(Stage().IsFinished());
    // The ad and the popup are both gone, so time has to run at its normal speed again.
    EXPECT_EQ(Time::Scale(), 1.0f);
    // Counted, unlike a revival by the offer.
    EXPECT_EQ(GameContinueHandler::ContinueCount(), 1);
    EXPECT_EQ(_losses, 0);
    EXPECT_EQ(PlayerData::Heart(), hearts);
}

TEST_F(StagePopupsTest, AClearsDoubledGoldThatComesAfterThePlayerHasLeftIsPaidWhereTheyAre)
{
    Desktop::InstallPlatformStandIns(false);
    Await(Platform::SDKManager::Initialized());
    Session().DebugForceClear();
    ASSERT_TRUE(RunUntil([] { return GameServices::UI().GetPopup<StageClearedPopup>() != nullptr; }));
    const int gold = PlayerData::Gold();

    Click(*GameServices::UI().GetPopup<StageClearedPopup>(), "Footer/RewardAdButton");
    ASSERT_TRUE(Scenes::Find("TestAd"));
    // Leaves while the ad is still playing, so its reward arrives when the popup that asked for it
    // no longer exists.
    SceneTransitions::LoadWithDiru(SceneName::LobbyScene);
    ASSERT_TRUE(RunUntil([] {
        return Scenes::Active().Name() == EnumName(SceneName::LobbyScene) && !SceneTransitions::IsInProgress();
    }));
    ASSERT_TRUE(Scenes::Find("TestAd")) << "The ad must answer only once the player is in the lobby.";
    ASSERT_TRUE(RunUntil([] { return !Scenes::Find("TestAd"); }));
    RunFor(2.0);

    // The rewarded amount is paid once and in full, not on top of the plain one.
    EXPECT_EQ(PlayerData::Gold(), gold + LevelEconomy::GoldPerClearRewarded);
    EXPECT_EQ(Scenes::Active().Name(), EnumName(SceneName::LobbyScene));
    EXPECT_FALSE(SceneTransitions::IsInProgress());
}

TEST_F(StagePopupsTest, TheClearsPopupFollowsAChangeOfLanguageWhileItIsShown)
{
    Session().DebugForceClear();
    ASSERT_TRUE(RunUntil([] { return GameServices::UI().GetPopup<StageClearedPopup>() != nullptr; }));
    const StageClearedPopup& popup = *GameServices::UI().GetPopup<StageClearedPopup>();
    ASSERT_TRUE(Shows(popup, "Level Complete!") && Shows(popup, "Level 3"));

    LocalizeInitializer::Initialized();
    LocalizeProvider::ApplyLocale("ko");
    RunFor(0.1);
    // Looked up after the switch, so the expected texts are the Korean ones.
    EXPECT_TRUE(Shows(popup, Loc::Get(LocKey::Clear_LevelComplete)));
    EXPECT_TRUE(Shows(popup, StageTitleText::Current(3)));
    EXPECT_FALSE(Shows(popup, "Level Complete!") || Shows(popup, "Level 3"));
    LocalizeProvider::ApplyLocale("en");
}

TEST_F(StagePopupsTest, TheClearsPopupKeepsAnEventsBoardAboveTheBannerAndItsTitleBelowTheNotch)
{
    BannerAdSpace::SetHost(std::make_unique<BottomBannerHost>());
    StageBoards::Current().clearBoards = [] {
        return std::vector<ClearSlotBoard>{
            {.kind = ClearBannerKind::OtterRace,
             .isVisible = [] { return true; },
             .show = [](UiRect&, float,
                        std::span<IClearSlotPresenter* const>) { return static_cast<IClearSlotPresenter*>(nullptr); }}};
    };
    Session().DebugForceClear();
    ASSERT_TRUE(RunUntil([] { return GameServices::UI().GetPopup<StageClearedPopup>() != nullptr; }));
    RunFor(1.0);
    const StageClearedPopup& popup = *GameServices::UI().GetPopup<StageClearedPopup>();
    ASSERT_TRUE(popup.Object().FindDescendant("EventBoard")->IsActiveInHierarchy());

    for (const ScreenWithInsets& screen : ScreensWithInsets())
    {
        SCOPED_TRACE(
            Format("{0}x{1}, insets {2} {3}", screen.size.x, screen.size.y, screen.topInset, screen.bottomInset));
        UseScreen(screen);
        RunFor(0.1);
        const Rect safe = Screen::SafeArea();
        // The y axis points up, so the banner's top is the bottom of the safe area plus the
        // banner's height: 140 for a safe area that starts at 40 and a banner of 100.
        const float bannerTop = safe.y + BannerAdSpace::HeightInPixels();
        EXPECT_GE(RectOf(popup, "EventBoard").y, bannerTop);
        EXPECT_LE(RectOf(popup, "Popup/Title").YMax(), safe.YMax());
    }
}

TEST_F(StagePopupsTest, TheItemsAndGimmicksTextsFollowAChangeOfLanguageWhileTheyAreShown)
{
    LocalizeInitializer::Initialized();
    // The guide that stands in for the item buttons while an item awaits its target, and the popups over the stage.
    UI_GameHUD& hud = *Stage().Get<StageHud>().Hud();
    hud.SetTargetGuide(DiruItemType::Split);
    ItemPurchasePopup& shop = *GameServices::UI().OpenPopup<ItemPurchasePopup>();
    shop.Set(DiruItemType::Vacuum, 3, false);
    ItemUnlockPopup& unlock = *GameServices::UI().OpenPopup<ItemUnlockPopup>();
    unlock.Set(
        {.item = DiruItemType::FreezeTimer, .displayName = "Freeze", .description = "Stops the timer for a while."});
    GimmickTutorialPopup& gimmick = *GameServices::UI().OpenPopup<GimmickTutorialPopup>();
    gimmick.Set({.displayName = "Frozen", .description = "Complete other blocks to break the ice."});
    RunFor(0.5);
    // The screens with the English texts that they show. FromEnglish uses these texts as keys, so
    // they must match the source texts exactly, and each needs a Korean wording that differs from
    // the English.
    const std::pair<const Component*, std::vector<std::string>> shown[] = {
        {&hud, {Loc::Get(LocKey::Item_SplitName), Loc::Get(LocKey::HUD_SelectSplit)}},
        {&shop, {"Vacuum", "Pulls diru into every block of that color."}},
        {&unlock, {"Freeze", "Stops the timer for a while."}},
        {&gimmick, {"Frozen", "Complete other blocks to break the ice."}},
    };
    // Checked in English first, or a text that was never shown would pass as one that had gone
    // after the switch.
    for (const auto& [popup, english] : shown)
        for (const std::string& text : english)
            ASSERT_TRUE(Shows(*popup, text)) << text;

    LocalizeProvider::ApplyLocale("ko");
    RunFor(0.1);
    for (const auto& [popup, english] : shown)
        for (const std::string& text : english)
        {
            EXPECT_FALSE(Shows(*popup, text)) << text;
            EXPECT_TRUE(Shows(*popup, Loc::FromEnglish(text))) << text;
        }
    LocalizeProvider::ApplyLocale("en");
}

TEST_F(StagePopupsTest, AClaimWhoseCoinsAreStillFlyingWhenTheScreensAreTakenAwayLeadsNowhere)
{
    // A return to the title takes the screens away; the claim's coins must not then load the next stage over it.
    Session().DebugForceClear();
    ASSERT_TRUE(RunUntil([] { return GameServices::UI().GetPopup<StageClearedPopup>() != nullptr; }));
    const int gold = PlayerData::Gold();
    // Pressed directly and followed by a short step only, so that the coins are still flying when
    // the screens go.
    GameServices::UI().GetPopup<StageClearedPopup>()->Object().FindDescendant("ClaimButton")->Get<Button>()->Click();
    Step(2);
    GameServices::UI().Clear();

    // Expected to run out of its three seconds: no change of scene may begin. The gold was already
    // paid with the press and is kept.
    EXPECT_FALSE(RunUntil([] { return SceneTransitions::IsInProgress(); }, 3.0));
    EXPECT_EQ(PlayerData::Gold(), gold + LevelEconomy::GoldPerClear);
}

TEST_F(StagePopupsTest, GoldBoughtUnderAClearsPopupShowsAtOnceAndItsClaimCountsOnFromIt)
{
    // The counter's text, or an empty one when the scene has no counter.
    const auto shownGold = []() -> std::string {
        const Ref<Component> counter = GameServices::UI().SceneCurrency().As<Component>();
        return counter ? counter->Object().FindDescendant("Value")->Get<Label>()->Text() : "";
    };
    Session().DebugForceClear();
    ASSERT_TRUE(RunUntil([] { return GameServices::UI().GetPopup<StageClearedPopup>() != nullptr; }));
    // The gold counter stays above the popup's dim and opens the store, where the player buys gold.
    PlayerData::SetGold(PlayerData::Gold() + 1000);
    RunFor(0.5);
    EXPECT_EQ(shownGold(), ToString(PlayerData::Gold(), "N0"));

    // Taken after the purchase and before the claim, so the counter must start from this sum and
    // end at it plus the claim.
    const int gold = PlayerData::Gold();
    const Ref<StageClearedPopup> popup = GameServices::UI().GetPopup<StageClearedPopup>();
    popup->Object().FindDescendant("ClaimButton")->Get<Button>()->Click();
    Step(1);
    EXPECT_EQ(shownGold(), ToString(gold, "N0")) << "The claim's gold is counted up as its coins arrive.";
    ASSERT_TRUE(RunUntil([&] { return shownGold() == ToString(gold + LevelEconomy::GoldPerClear, "N0"); }, 3.0));
}

TEST_F(StagePopupsTest, AClaimAtTheGoldLimitShowsNoGoldThatThePlayerDoesNotGetAndStillGoesOn)
{
    const auto shownGold = []() -> std::string {
        const Ref<Component> counter = GameServices::UI().SceneCurrency().As<Component>();
        return counter ? counter->Object().FindDescendant("Value")->Get<Label>()->Text() : "";
    };
    Desktop::InstallPlatformStandIns(false);
    Await(Platform::SDKManager::Initialized());
    // Room for only 10 more, while a clear pays 40. The claim pays nothing rather than a part, so
    // the popup has to show "+0" and the gold stays as it was.
    PlayerData::SetGold(MaxInt - 10);
    Session().DebugForceClear();
    ASSERT_TRUE(RunUntil([] { return GameServices::UI().GetPopup<StageClearedPopup>() != nullptr; }));
    const Ref<StageClearedPopup> popup = GameServices::UI().GetPopup<StageClearedPopup>();
    EXPECT_TRUE(Shows(*popup, "+0"));
    EXPECT_FALSE(Shows(*popup, "+40"));
    EXPECT_FALSE(popup->Object().FindDescendant("RewardAdButton")->IsActiveSelf()) << "No ad doubles gold not paid.";
    popup->Object().FindDescendant("ClaimButton")->Get<Button>()->Click();

    bool ledOn = false;
    // Runs on every step of the wait and does two things: it notes whether a change of scene has
    // begun, which may be over before the wait ends, and it looks for a counter that differs from
    // the gold held. A counter that has gone does not count as a difference.
    const auto showsMoreThanHeld = [&] {
        ledOn = ledOn || SceneTransitions::IsInProgress();
        const std::string shown = shownGold();
        return !shown.empty() && shown != ToString(PlayerData::Gold(), "N0");
    };
    EXPECT_FALSE(RunUntil(showsMoreThanHeld, 2.0)) << "shown " << shownGold();
    EXPECT_EQ(PlayerData::Gold(), MaxInt - 10);
    EXPECT_TRUE(ledOn) << "The claim must still lead on.";
    EXPECT_TRUE(TakeError("would pass the gold limit"));
}

TEST_F(StagePopupsTest, ATutorialLocksTheOtherButtonsAndGivesThemBackAsTheyWere)
{
    UI_GameHUD& hud = *Stage().Get<StageHud>().Hud();
    const auto button = [&](std::string_view name) { return hud.Object().FindDescendant(name)->Get<Button>(); };
    // Disabled before the tutorial begins, so that giving the buttons back can be told from simply
    // enabling them all.
    button("HomeButton")->SetInteractable(false);
    hud.SetTutorialInput(DiruItemType::Vacuum);
    // Goes from one item to the next without ending the first lock. The states from before the
    // first one must be kept, or the locked buttons would be remembered as they are and stay
    // locked.
    hud.SetTutorialInput(DiruItemType::Split);
    EXPECT_TRUE(button("ItemSplit")->IsInteractable());
    EXPECT_FALSE(button("ItemVacuum")->IsInteractable() || button("PauseButton")->IsInteractable());

    hud.SetTutorialInput(DiruItemType::None);
    EXPECT_TRUE(button("PauseButton")->IsInteractable());
    EXPECT_FALSE(button("HomeButton")->IsInteractable());
}
TEST_F(StagePopupsTest, APauseTakenInTheFrameInWhichTimeRunsOutHoldsTheTimer)
{
    const UI_GameHUD& hud = *Stage().Get<StageHud>().Hud();
    const Vec2 pause = RectOf(hud, "PauseButton").Center();
    // The press gets a frame of its own, so that the release can share a frame with the end of the
    // time.
    InputQueue::Post(PointerMoved{pause});
    InputQueue::Post(PointerPressed{pause});
    RunFrames(0.0);
    // Adds the difference that leaves a thousandth of a second: with 60 seconds left it is
    // -59.999. The next frame would use that up.
    Session().DebugAdjustRemainingTime(0.001f - Session().State().RemainingSeconds());
    InputQueue::Post(PointerReleased{pause});
    RunFrames(0.0);
    // If the timer still ran under the settings, this wait would end the stage many times over.
    RunFor(0.5);

    const Ref<Account::SettingPopup> settings = GameServices::UI().GetPopup<Account::SettingPopup>();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(GameServices::UI().GetPopup<StageFailedPopup>());
    EXPECT_FALSE(Stage().IsFinished());

    // The moment that was left runs out once play resumes.
    Click(*settings, "Popup/CloseButton");
    EXPECT_TRUE(GameServices::UI().GetPopup<StageFailedPopup>());
    EXPECT_TRUE(Stage().IsFinished());
}

} // namespace
} // namespace Pourwell::Game
