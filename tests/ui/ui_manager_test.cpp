/*
 * Exercises the popup stack: sorting orders, the dim behind the top popup, reuse through the pool,
 * the lifted gold counter and the guards on taps. Small popup and panel types override one hook or
 * a few and record what they are told. UIManagerTest calls the manager, dim and buttons directly,
 * while PopupTapTest sends taps through the canvas, so hit testing and input guards take part.
 * Many checks follow a call without a frame between, and so require the effect at once.
 */
#include "app/game_events.h"
#include "app/managers/pool_manager.h"
#include "app/root/game_services.h"
#include "engine/canvas/ui_input.h"
#include "engine/input/input.h"
#include "engine/system/failed_lookups.h"
#include "support/engine/canvas_test.h"
#include "support/engine/engine_test.h"
#include "ui/kit/kit.h"
#include "ui/screen_templates.h"
#include "ui/ui_dim.h"
#include "ui/ui_safe_area.h"

namespace Pourwell
{
namespace
{
// Stands in for an ordinary popup that a tap on the dim closes. The dim tests depend on that: a
// tap that wrongly gets through shows up as a closed popup. The last two methods open inherited
// setters to the tests.
class UI_NotePopup : public UI_Popup
{
public:
    void BuildLayout() { closeButton = Kit::Popup(RootRect(), {.title = "Note"}).closeButton; }
    void OnDimClicked() override { Close(); }
    bool AllowDimHoldPeek() const override { return true; }
    void OnDimPeekChanged(bool peeking) override { peeks.push_back(peeking); }
    void TakeTaps(bool taken) { SetReceivesInput(taken); }
    void FitWithin(float scale) { SetRestScale({scale, scale}); }

    Ref<UI_Button> closeButton;
    std::vector<bool> peeks;
};

// Opening it while it is already open gives back the open copy instead of a second one.
class UI_OnlyOncePopup final : public UI_Popup
{
public:
    void BuildLayout() { Kit::Popup(RootRect(), {.title = "Once"}); }
    bool AllowDuplicate() const override { return false; }
};

class UI_GoldKeepingPopup final : public UI_Popup
{
public:
    void BuildLayout() { Kit::Popup(RootRect(), {.title = "Gold"}); }
    bool KeepsSceneCurrency() const override { return true; }
};

class UI_PagePanel final : public UI_Panel
{
public:
    void BuildLayout() { RootRect().CreateChild("Panel"); }
};

class UI_OtherPagePanel final : public UI_Panel
{
public:
    void BuildLayout() { RootRect().CreateChild("Panel"); }
};

// Keeps the calls in order, so a test can check the whole sequence as well as the last state.
class GoldCounter final : public Component, public ISceneCurrency
{
public:
    void SetOverlayOrder(bool lifted, int order) override { lifts.emplace_back(lifted, order); }

    std::vector<std::pair<bool, int>> lifts;
};

class UIManagerTest : public EngineTest
{
protected:
    UIManagerTest()
    {
        RegisterScreens<UI_NotePopup, UI_OnlyOncePopup, UI_GoldKeepingPopup, UI_PagePanel, UI_OtherPagePanel>();
    }

    static int OrderOf(const Ref<UI_Popup>& popup) { return popup->GetCanvas()->SortingOrder(); }
    // The dim is inactive while no popup is open, so the search has to include inactive objects.
    UI_Dim& Dim() { return *ui.Root().GetInChildren<UI_Dim>(Search::IncludeInactive); }
    int DimOrder() { return Dim().Object().Get<Canvas>()->SortingOrder(); }

    UIManager& ui = GameServices::UI();
};

TEST_F(UIManagerTest, PopupsStackOverTheDimEvenWhileTimeStandsStill)
{
    Time::SetScale(0.0f);
    const auto first = ui.OpenPopup<UI_OnlyOncePopup>();
    const auto second = ui.OpenPopup<UI_NotePopup>();
    const auto third = ui.OpenPopup<UI_NotePopup>();
    RunFor(0.3);
    // Popups are 10 apart from 100 up, and the dim sits 5 below the top one: 120 - 5 = 115.
    EXPECT_EQ((std::array{OrderOf(first), OrderOf(second), OrderOf(third), DimOrder()}),
              (std::array{100, 110, 120, 115}));
    EXPECT_EQ(third->GetRect()->Object().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Dim().Object().Get<Image>()->Alpha(), UI_Dim::TargetAlpha);

    second->Close();
    // Closing the middle popup closes the gap at once: the third drops from 120 to 110 and the dim
    // follows to 105.
    EXPECT_EQ((std::array{OrderOf(third), DimOrder()}), (std::array{110, 105}));
    EXPECT_EQ(ui.OpenPopup<UI_OnlyOncePopup>(), first);
    // The popup was at the bottom with 100. Asking for it again moves it to the top of the two
    // that remain.
    EXPECT_EQ(OrderOf(first), 110);
    EXPECT_TRUE(FailedLookups::All().empty());
}

TEST_F(UIManagerTest, APopupThatShrinksItselfAsItOpensRestsClosesAndOpensAgainAtThatSize)
{
    const auto popup = ui.OpenPopup<UI_NotePopup>();
    SceneObject& body = popup->GetRect()->Object();
    popup->FitWithin(0.8f);
    EXPECT_LT(body.LocalScale().x, 0.8f) << "still opening";
    RunFor(UI_Popup::OpenDuration + 0.05);
    EXPECT_FLOAT_EQ(body.LocalScale().x, 0.8f);
    popup->FitWithin(0.9f);
    EXPECT_FLOAT_EQ(body.LocalScale().x, 0.9f) << "at rest, at once";

    popup->Close();
    RunFor(UI_Popup::CloseDuration / 2.0);
    // Changed halfway through the closing, the rest scale must not be overwritten when the closing
    // animation ends.
    popup->FitWithin(0.5f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(body.LocalScale().x, 0.5f) << "back in the pool at its rest scale";
    EXPECT_EQ(ui.OpenPopup<UI_NotePopup>(), popup);
    // The opening animation starts from a fraction of the popup's own rest scale, not of 1, and
    // the rest scale survives the reuse.
    EXPECT_FLOAT_EQ(body.LocalScale().x, 0.5f * UI_Popup::OpenFromScale);
    RunFor(UI_Popup::OpenDuration + 0.05);
    EXPECT_FLOAT_EQ(body.LocalScale().x, 0.5f);
}

TEST_F(UIManagerTest, AClosedPopupReportsOnceAndIsUsedAgain)
{
    int closes = 0;
    int resumes = 0;
    GameEvents::OnGameResume.Add([&] { ++resumes; });
    const auto popup = ui.OpenPopup<UI_NotePopup>();
    popup->OnClosed.Add([&] { ++closes; });
    popup->Close();
    popup->Close();
    RunFor(0.3);
    EXPECT_FALSE(Dim().Object().IsActiveSelf());
    // A late close, once it is back in the pool, leaves its next opening alone.
    popup->Close();

    EXPECT_EQ(ui.OpenPopup<UI_NotePopup>(), popup);
    RunFor(UI_Popup::OpenDuration + 0.05);
    EXPECT_TRUE(popup->GetCanvas()->ReceivesInput());
    popup->Close();
    // The handler was added during the first opening and does not fire for the second, so handlers
    // do not carry over to the next use.
    EXPECT_EQ(closes, 1);
    // Two openings give two resumes. The repeated close and the late one add none.
    EXPECT_EQ(resumes, 2);
    RunFor(0.3);
    EXPECT_FALSE(ui.GetLatestPopup());

    // Clearing the services destroys the pooled popup too, so the reference reads as null after a
    // frame.
    GameServices::Clear();
    Step();
    EXPECT_FALSE(popup);
}

TEST_F(UIManagerTest, APreparedPopupIsBuiltOnceUnseenAndItsOpeningTakesThatCopy)
{
    ui.Prepare<UI_NotePopup>();
    ui.Prepare<UI_NotePopup>();
    const std::vector<Ref<UI_NotePopup>> built =
        GameServices::Pool().Root().GetAllInChildren<UI_NotePopup>(Search::IncludeInactive);
    ASSERT_EQ(built.size(), 1u) << "a second preparation finds the idle copy";
    EXPECT_FALSE(built.front()->Object().IsActiveInHierarchy());
    EXPECT_FALSE(ui.UIOpened());

    EXPECT_EQ(ui.OpenPopup<UI_NotePopup>(), built.front());
    EXPECT_TRUE(built.front()->Object().IsActiveInHierarchy());
    EXPECT_TRUE(FailedLookups::All().empty());
}

TEST_F(UIManagerTest, APopupThatKeepsTheGoldLiftsTheScenesCounterThatWasNeverHandedOver)
{
    GoldCounter& scene = SceneObject::Create("TopBar").Add<GoldCounter>();
    // A panel's own counter, open under the popups, is not the scene's.
    GoldCounter& panel = SceneObject::Create("ShopHeader", ui.Root()).Add<GoldCounter>();

    ui.OpenPopup<UI_NotePopup>();
    EXPECT_FALSE(ui.SceneCurrency()) << "a popup that does not keep the gold asks for no counter";
    const auto keeping = ui.OpenPopup<UI_GoldKeepingPopup>();
    EXPECT_EQ(DimOrder(), 105);
    keeping->Close();

    // The counter goes 2 below the top popup. Over the keeping popup at 110 that is 108, above the
    // dim at 105. After its closing the note popup at 100 is on top, giving 98, and the lift ends
    // because that popup does not keep the gold.
    EXPECT_EQ(scene.lifts, (std::vector<std::pair<bool, int>>{{true, 108}, {false, 98}}));
    EXPECT_TRUE(panel.lifts.empty());
}

TEST_F(UIManagerTest, AScenesCounterUnderAPanelStaysUnderIt)
{
    GoldCounter& scene = SceneObject::Create("TopBar").Add<GoldCounter>();
    const auto page = ui.OpenPanel<UI_PagePanel>();

    const auto keeping = ui.OpenPopup<UI_GoldKeepingPopup>();
    EXPECT_EQ(scene.lifts.back(), std::make_pair(false, 98)) << "lifted, it would float over the page's top";
    ui.ClosePanel(page);
    // The order stays 98, as the popup is still at 100. Closing the panel alone turns the lift on,
    // without a new popup.
    EXPECT_EQ(scene.lifts.back(), std::make_pair(true, 98)) << "the page gone, the counter is in view again";
    keeping->Close();
}

TEST_F(UIManagerTest, TheTopPanelsOwnCounterIsLiftedOverIt)
{
    const auto hud = ui.OpenPanel<UI_PagePanel>();
    GoldCounter& own = SceneObject::Create("Coins", hud->Object()).Add<GoldCounter>();
    // Handed over explicitly, the counter counts as the scene's even though it lies inside a
    // panel.
    ui.SetSceneCurrency(own);

    ui.OpenPopup<UI_GoldKeepingPopup>();
    EXPECT_EQ(own.lifts.back(), std::make_pair(true, 98));
    ui.OpenPanel<UI_OtherPagePanel>();
    EXPECT_FALSE(own.lifts.back().first) << "a page opened over the panel covers its counter";
}

TEST_F(UIManagerTest, HoldingTheDimPeeksAndTappingItCloses)
{
    const auto popup = ui.OpenPopup<UI_NotePopup>();
    // The long hold comes first. Its click must not close the popup, which the check at the start
    // of the second round confirms; the short press then closes it without peeking.
    for (const double heldSeconds : {0.5, 0.1})
    {
        EXPECT_TRUE(ui.UIOpened());
        Dim().OnPointerDown({});
        RunFor(heldSeconds);
        Dim().OnPointerUp({});
        Dim().OnPointerClick({});
    }
    EXPECT_EQ(popup->peeks, (std::vector{true, false}));
    EXPECT_FALSE(ui.UIOpened());
}

TEST_F(UIManagerTest, AllButtonsShareOneClickLock)
{
    int clicks = 0;
    const std::array popups{ui.OpenPopup<UI_NotePopup>(), ui.OpenPopup<UI_NotePopup>(), ui.OpenPopup<UI_NotePopup>()};
    for (const auto& popup : popups)
    {
        // The click goes straight to the button, past hit testing, so the popup's scaling in does
        // not stop it.
        UiInput::SendClick(popup->closeButton->AddEvent([&] { ++clicks; }).Object());
        RunFor(0.15);
    }
    // Clicks come at 0, 0.15 and 0.3 s on different buttons. The second falls within the lock of
    // the first, and the third comes after it.
    EXPECT_EQ(clicks, 2);
}

class PopupTapTest : public CanvasTest
{
protected:
    PopupTapTest() { RegisterScreens<UI_NotePopup>(); }

    UIManager& ui = GameServices::UI();
};

TEST_F(PopupTapTest, APopupTakesNoTapWhileItScalesIn)
{
    int clicks = 0;
    const auto popup = ui.OpenPopup<UI_NotePopup>();
    popup->closeButton->AddEvent([&] { ++clicks; });
    // A point near the lower left corner, clear of the panel, where a tap would reach the dim.
    const Vec2 outside{40.0f, 40.0f};
    // A tap that lands as the popup appears, on its button or on the dim beside it, was meant for the screen beneath.
    Tap(*popup->closeButton);
    Tap(outside);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.UIOpened());
    RunFor(UI_Popup::OpenDuration + 0.05);
    Tap(*popup->closeButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupTapTest, AHeldPopupTakesNoTapUntilItsHoldEndsAndClosingEndsTheHold)
{
    int clicks = 0;
    const auto popup = ui.OpenPopup<UI_NotePopup>();
    popup->closeButton->AddEvent([&] { ++clicks; });
    popup->HoldInputFor(0.5f);
    // The scaling in must be over here with the hold still running, and the 0.3 s below must
    // outlast the hold. Counted from the call, a hold of 0.5 s needs an OpenDuration between 0.15
    // and 0.45 s.
    RunFor(UI_Popup::OpenDuration + 0.05);
    Tap(*popup->closeButton);
    Tap(Vec2{40.0f, 40.0f});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.UIOpened()) << "Nor does its dim take the tap.";
    RunFor(0.3);
    Tap(*popup->closeButton);
    EXPECT_EQ(clicks, 1);

    // Used again, it takes taps as soon as it has scaled in, even when its last hold was cut short by its closing.
    const auto again = ui.OpenPopup<UI_NotePopup>();
    again->HoldInputFor(5.0f);
    again->Close();
    RunFor(0.5);
    const auto reused = ui.OpenPopup<UI_NotePopup>();
    // Without the same copy the rest would prove nothing about a leftover hold, so the test stops
    // here.
    ASSERT_EQ(reused, again);
    int reusedClicks = 0;
    reused->closeButton->AddEvent([&] { ++reusedClicks; });
    RunFor(UI_Popup::OpenDuration + 0.05);
    Tap(*reused->closeButton);
    EXPECT_EQ(reusedClicks, 1);
}

TEST_F(PopupTapTest, TheGuardsGiveBackOnlyTheTapsThatTheyTook)
{
    const auto popup = ui.OpenPopup<UI_NotePopup>();
    const auto takesTaps = [&] { return popup->GetCanvas()->ReceivesInput(); };
    // Three things can shut the taps off: the scaling in, the hold and the popup's own switch.
    // Taps come through once none of them does.
    popup->HoldInputFor(0.5f);
    // The popup shuts its own taps off as it opens, as one that waits to show a result does.
    popup->TakeTaps(false);
    RunFor(0.6);
    EXPECT_FALSE(takesTaps()) << "Neither the end of the scale-in nor that of the hold gives them back.";
    // It gives them back itself while a hold lasts: they come once the hold ends.
    popup->HoldInputFor(0.5f);
    popup->TakeTaps(true);
    EXPECT_FALSE(takesTaps());
    RunFor(0.6);
    EXPECT_TRUE(takesTaps());
}

TEST_F(PopupTapTest, ATapQueuedAsAPopupClosesReachesTheScreenBeneathThroughASlowFrame)
{
    UiRect& screen = Canvas::Create("Screen").GetRect();
    int clicks = 0;
    const Ref<UI_Button> gear = Kit::SquareButton(screen, "Gear", "", {.position = {-400, 800}, .size = {150, 150}});
    gear->AddEvent([&] { ++clicks; });
    const auto popup = ui.OpenPopup<UI_NotePopup>();
    RunFor(UI_Popup::OpenDuration + 0.05);

    popup->Close();
    // The finger comes down on the gear during the close, while the game is busy for a second and a half.
    const Vec2 onGear = UiRect::Of(gear->Object()).ScreenRect().Center();
    // Both events are queued before the long frame, so that one step has to deal with the end of
    // the closing and with the tap.
    InputQueue::Post(PointerPressed{onGear});
    InputQueue::Post(PointerReleased{onGear});
    FrameLoop::Step(1.5);
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.UIOpened());
}

TEST_F(PopupTapTest, ATapOnTheTitleAboveThePanelLeavesThePopupOpen)
{
    const auto popup = ui.OpenPopup<UI_NotePopup>();
    RunFor(UI_Popup::OpenDuration + 0.05);
    // The ribbon rises above the panel, over the dim that closes the popup.
    const Rect panel = popup->Object().FindDescendant("Popup")->Get<UiRect>()->ScreenRect();
    const Rect title = popup->Object().FindDescendant("Title")->Get<UiRect>()->ScreenRect();
    ASSERT_GT(title.YMax(), panel.YMax());
    // Halfway between the top of the panel and the top of the title, the point lies on the ribbon
    // alone. A tap that fell through to the dim would close this popup.
    Tap(Vec2{title.Center().x, (title.YMax() + panel.YMax()) / 2.0f});
    RunFor(0.5);
    EXPECT_TRUE(ui.UIOpened());
}

TEST(UiSafeArea, KeepsClearOfNotchAndBanner)
{
    const auto offsets = UiSafeArea::TryCalculateOffsets({0, 80, 1080, 2220}, {1080, 2400}, 2.0f, 150.0f);
    // Pixels are divided by the scale of 2. The bottom is 80 / 2 = 40 plus a banner of 150 / 2 =
    // 75, so 115. The top loses 2400 - 2300 = 100 pixels, so -50.
    EXPECT_EQ(offsets, (UiSafeArea::Offsets{{0.0f, 115.0f}, {0.0f, -50.0f}}));
}
} // namespace
} // namespace Pourwell
