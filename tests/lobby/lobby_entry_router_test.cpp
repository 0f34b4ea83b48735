/*
 * Drives the lobby's entry router through simulated time and checks what it opens by itself, in
 * what order, and when the lobby takes input again. A test fills the shared presentations with
 * callbacks, hands them to Begin, then steps frames and closes popups to let the router move on.
 * Popup callbacks report whether something opened, and those made by MakeDue also log their popup
 * for the order checks. Taps on buttons show how long a popup or panel that came by itself ignores
 * input.
 */
#include "app/root/game_services.h"
#include "engine/tasks/wait.h"
#include "lobby/entry/lobby_entry_router.h"
#include "lobby/tabs/ui_lobby_tabs.h"
#include "support/engine/canvas_test.h"
#include "ui/kit/kit.h"
#include "ui/scenes/scene_transitions.h"
#include "ui/scenes/ui_diru_transition.h"
#include "ui/screen_templates.h"

#include <gmock/gmock.h>

namespace Pourwell::Lobby
{
namespace
{
using enum LobbyEntryPopup;
using testing::ElementsAre;
using testing::IsEmpty;

class BlankPopup final : public UI_Popup
{
public:
    void BuildLayout() { RootRect().CreateChild("Popup"); }
};

class OfferPopup final : public UI_Popup
{
public:
    void BuildLayout() { button = Kit::Popup(RootRect(), {.title = "Offer"}).closeButton; }

    Ref<UI_Button> button;
};

/// A live event's panel, which its entry opens in place of a popup, with a button where the lobby's play button lies.
class EventPanel : public UI_Panel
{
public:
    void BuildLayout() { button = Kit::CloseButton(Kit::Fill(RootRect(), "Panel"), {-200.0f, -1500.0f}); }

    Ref<UI_Button> button;

protected:
    bool UsesTransition() const override { return true; }
};

/// One whose parts assemble themselves for longer than the common slide.
class AssemblingPanel final : public EventPanel
{
public:
    static constexpr float AssemblySeconds = 0.8f;

    // Replaces the common slide: opening is complete only when the delayed call fires
    // OnOpenComplete. The delay is unscaled, so a stopped game clock doesn't hold it up.
    void PlayOpenAnimation() override
    {
        _assembly = Tween::DelayedCall(*this, AssemblySeconds, [this] { OnOpenComplete(); }).Unscaled();
    }

protected:
    // Stays true until the assembly ends, so the panel isn't taken for whole any earlier.
    bool IsComingIn() const override { return _assembly.IsActive(); }

private:
    Tween _assembly;
};

class LobbyEntryRouterTest : public CanvasTest
{
protected:
    LobbyEntryRouterTest()
    {
        RegisterScreens<BlankPopup, OfferPopup, EventPanel, AssemblingPanel>();
        // The home tab has to be selected before Begin, as an entry ends once the player is on
        // another tab.
        tabs->Select(UI_LobbyTabs::HomeTabIndex);
    }

    // Adds to whatever is already due and replaces an entry for the same popup. The order of the
    // list doesn't decide the order of opening. A callback logs before it opens.
    void MakeDue(std::initializer_list<LobbyEntryPopup> popups)
    {
        for (const LobbyEntryPopup popup : popups)
        {
            due.popups[popup] = [this, popup] {
                opened.push_back(popup);
                return static_cast<bool>(GameServices::UI().OpenPopup<BlankPopup>());
            };
        }
    }

    void ClosePopup()
    {
        GameServices::UI().ClosePopups<BlankPopup>();
        RunFor(0.5);
    }

    // Members are built in this order, which the router relies on: it sits on the canvas and takes
    // the tabs by reference.
    Ref<Canvas> canvas = Canvas::Create("Lobby");
    Ref<UI_LobbyTabs> tabs = canvas->Object().Add<UI_LobbyTabs>(std::vector<UI_LobbyTabs::Tab>(4));
    Ref<LobbyEntryRouter> router = canvas->Object().Add<LobbyEntryRouter>(*tabs);
    LobbyPresentations due;
    std::vector<LobbyEntryPopup> opened;
};

TEST_F(LobbyEntryRouterTest, OpensTwoPopupsInOrderAndOnlyOnePaidOffer)
{
    MakeDue({NoAds, ReviewPrompt, StarterPack, DailyReward, SupplyDrop, HalloweenPack});
    router->Begin(due);
    // Twenty seconds is beyond the fifteen after which a running animation stops locking the
    // lobby, so a lock that still holds shows that the wait for a popup isn't timed.
    RunFor(20.0);
    EXPECT_THAT(opened, ElementsAre(HalloweenPack));
    EXPECT_FALSE(canvas->ReceivesInput()) << "The lock has no limit while a popup is awaited.";

    ClosePopup();
    EXPECT_TRUE(router->IsRouted()) << "The second popup is not awaited.";
    EXPECT_TRUE(canvas->ReceivesInput());
    ClosePopup();
    EXPECT_THAT(opened, ElementsAre(HalloweenPack, DailyReward));
}

TEST_F(LobbyEntryRouterTest, APopupTakesNoTapThatWasOnItsWayAsItAppeared)
{
    Ref<OfferPopup> offer;
    MakeDue({DailyDelivery});
    // Set by hand instead of through MakeDue, since the test needs the popup's button to tap.
    due.popups[NoAds] = [&] {
        offer = GameServices::UI().OpenPopup<OfferPopup>();
        return static_cast<bool>(offer);
    };
    router->Begin(due);
    Step();
    ASSERT_THAT(opened, ElementsAre(DailyDelivery));

    // The player closes the first and goes on to tap at the play button, where the next one's button comes.
    GameServices::UI().ClosePopups<BlankPopup>();
    Step(2);
    ASSERT_TRUE(offer);
    int clicks = 0;
    offer->button->AddEvent([&] { ++clicks; });
    RunFor(UI_Popup::OpenDuration + 0.05);
    Tap(*offer->button);
    // This point lies off the popup, on the dim, where a tap would otherwise close it.
    Tap(Vec2{40.0f, 40.0f});
    EXPECT_EQ(clicks, 0) << "A tap that was on its way as the popup appeared was meant for the lobby.";
    EXPECT_TRUE(GameServices::UI().UIOpened()) << "Nor does the dim take it.";
    RunFor(LobbyEntryRouter::ConsequentialPopupInputHoldSeconds);
    Tap(*offer->button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LobbyEntryRouterTest, APopupHoldsItsTapsFromWhenItHasAppearedWholeAndLongerWhenItsButtonBuysOrLinks)
{
    struct Case
    {
        LobbyEntryPopup popup;
        float heldSeconds;
    };
    for (const auto [popup, heldSeconds] : {Case{DailyReward, LobbyEntryRouter::PopupInputHoldSeconds},
                                            {NoAds, LobbyEntryRouter::ConsequentialPopupInputHoldSeconds},
                                            {FreeCash, LobbyEntryRouter::ConsequentialPopupInputHoldSeconds},
                                            {FreeCashUnlock, LobbyEntryRouter::ConsequentialPopupInputHoldSeconds}})
    {
        SCOPED_TRACE(EnumName(popup));
        Ref<OfferPopup> offer;
        // Assigning the whole map leaves one popup due per round, so the limit of two and the rule
        // on offers can't interfere.
        due.popups = {{popup, [&] {
                           offer = GameServices::UI().OpenPopup<OfferPopup>();
                           return static_cast<bool>(offer);
                       }}};
        router->Begin(due);
        Step();
        ASSERT_TRUE(offer);
        int clicks = 0;
        offer->button->Rebind([&] { ++clicks; });

        // The taps bracket the end of the hold: one falls 0.1 seconds before it, the next 0.2
        // later, so 0.1 after.
        RunFor(UI_Popup::OpenDuration + heldSeconds - 0.1);
        Tap(*offer->button);
        EXPECT_EQ(clicks, 0);
        RunFor(0.2);
        Tap(*offer->button);
        EXPECT_EQ(clicks, 1);
        GameServices::UI().ClosePopups<OfferPopup>();
        RunFor(0.5);
    }
}

TEST_F(LobbyEntryRouterTest, AnEventsPanelThatOpensByItselfHoldsItsTapsAsAPopupDoes)
{
    // No argument mentions Panel, so it can't be deduced; hence the explicit operator() calls
    // below.
    const auto holdsUntilWhole = [&]<typename Panel>(float comingInSeconds) {
        Ref<Panel> panel;
        due.popups = {{CoralGarden, [&] {
                           panel = GameServices::UI().OpenPanel<Panel>();
                           return static_cast<bool>(panel);
                       }}};
        router->Begin(due);
        Step();
        ASSERT_TRUE(panel);
        int clicks = 0;
        panel->button->Rebind([&] { ++clicks; });

        // The player taps at the play button as the panel comes in, and just after it has come in whole.
        RunFor(0.1);
        Tap(*panel->button);
        // With the 0.1 seconds already run, this lands 0.1 short of the end of the hold. For the
        // assembling panel that is 0.8 seconds plus the hold, less 0.1.
        RunFor(comingInSeconds + LobbyEntryRouter::PopupInputHoldSeconds - 0.2);
        Tap(*panel->button);
        EXPECT_EQ(clicks, 0) << "The taps were meant for the lobby.";
        RunFor(0.2);
        Tap(*panel->button);
        EXPECT_EQ(clicks, 1);
        GameServices::UI().ClosePanels<Panel>();
        RunFor(0.5);
    };
    holdsUntilWhole.operator()<EventPanel>(UI_Panel::OpenDuration);
    holdsUntilWhole.operator()<AssemblingPanel>(AssemblingPanel::AssemblySeconds);

    // Opened by the player, it takes taps as soon as it is there.
    const Ref<EventPanel> opened = GameServices::UI().OpenPanel<EventPanel>();
    int clicks = 0;
    opened->button->Rebind([&] { ++clicks; });
    RunFor(UI_Panel::OpenDuration + 0.05);
    Tap(*opened->button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LobbyEntryRouterTest, GainsComeStaggeredBetweenTheRewardNoticeAndTheOtherPopups)
{
    std::vector<float> starts;
    const LobbyIconGain gain{[] { return true; },
                             [&](std::stop_token cancel) {
                                 starts.push_back(Time::UnscaledNow());
                                 return Wait::UnscaledSeconds(1.0, cancel);
                             }};
    // The fish's condition returns false, so its gain isn't played and two starts are expected
    // from three entries.
    due.gains = {{LobbyIconItem::SeasonPassKeys, gain},
                 {LobbyIconItem::DedOzavaFish, {[] { return false; }, gain.play}},
                 {LobbyIconItem::ArenaMedal, gain}};
    MakeDue({PlayRewardNotice, OtterRace, NoAds});
    router->Begin(due);
    RunFor(1.0);
    EXPECT_THAT(starts, IsEmpty());

    // Both gains start within the half second this runs, 0.2 apart, but they last a second each,
    // so OtterRace has yet to open. The later one is over at about 1.2 seconds, within the next
    // wait.
    ClosePopup();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[1] - starts[0], 0.2f, 0.03f);
    EXPECT_THAT(opened, ElementsAre(PlayRewardNotice));
    RunFor(1.0);
    ClosePopup();
    EXPECT_THAT(opened, ElementsAre(PlayRewardNotice, OtterRace));
}

TEST_F(LobbyEntryRouterTest, AnEntryBehindTheCurtainPresentsOnceItHasLifted)
{
    RegisterScreens<UI_DiruTransition>();
    // Loading the scene would otherwise take the canvas, and the router on it, away before the
    // callback below uses it.
    canvas->Object().KeepAcrossScenes();
    MakeDue({DailyReward});
    Scenes::Register("LobbyScene", [this](Scene&) {
        router->Begin(due);
        SceneLoader::OnSceneLoadReady();
    });
    SceneTransitions::LoadWithDiru(SceneName::LobbyScene);
    RunFor(0.8);
    EXPECT_THAT(opened, IsEmpty());
    RunFor(1.0);
    EXPECT_THAT(opened, ElementsAre(DailyReward));
}

TEST_F(LobbyEntryRouterTest, LeavingTheHomeTabEndsTheEntry)
{
    MakeDue({DailyDelivery, DailyReward});
    router->Begin(due);
    tabs->Select(UI_LobbyTabs::StoreTabIndex);
    ClosePopup();
    EXPECT_THAT(opened, ElementsAre(DailyDelivery));
    EXPECT_TRUE(router->IsRouted());
}

TEST_F(LobbyEntryRouterTest, AFailingOfferIsSkippedAndAnotherFailureStillFreesTheLobby)
{
    const auto fail = []() -> bool { throw InvalidOperationError("broken"); };
    // This assignment replaces the map, so it has to come before MakeDue. The two failures differ:
    // the offer's is skipped, while the other ends the entry, and DailyReward never opens.
    due.popups = {{HalloweenPack, fail}, {DailyDelivery, fail}};
    MakeDue({DailyReward});
    router->Begin(due);
    Step(2);
    EXPECT_TRUE(Logged("[UI_LobbyScene] halloween pack auto popup skipped: broken"));
    EXPECT_TRUE(TakeError("broken"));
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_TRUE(canvas->ReceivesInput());
}

TEST_F(LobbyEntryRouterTest, AFeaturesFailingPopupIsSkippedUnderTheNameItGives)
{
    due.popups = {{OtterRace, []() -> bool { throw InvalidOperationError("broken"); }}};
    // With a name given here the failing popup is skipped and the entry goes on to DailyReward,
    // unlike after the unnamed DailyDelivery failure above.
    due.skippedPopupNames = {{OtterRace, "fixture auto entry"}};
    MakeDue({DailyReward});
    router->Begin(due);
    RunFor(1.0);
    EXPECT_TRUE(Logged("[UI_LobbyScene] fixture auto entry skipped: broken"));
    EXPECT_THAT(opened, ElementsAre(DailyReward));
}

TEST_F(LobbyEntryRouterTest, AnEndlessAnimationLocksTheLobbyForFifteenSeconds)
{
    // The callback says whether the animation is still running, so this one never finishes and
    // only the limit can free the lobby, with one warning.
    due.gaugeAnimations = {[] { return true; }};
    router->Begin(due);
    RunFor(14.9);
    EXPECT_FALSE(canvas->ReceivesInput());
    RunFor(1.0);
    EXPECT_TRUE(canvas->ReceivesInput());
    EXPECT_EQ(LogLines(LogLevel::Warning).size(), 1u);
}

TEST_F(LobbyEntryRouterTest, AnAnimationFrozenWithTheGameKeepsTheLobbyLockedUntilItEnds)
{
    // A gauge that fills on the game's clock, as the offline blocker stops it for longer than the limit.
    const float endsAt = Time::Now() + 2.0f;
    due.gaugeAnimations = {[endsAt] { return Time::Now() < endsAt; }};
    router->Begin(due);
    Step();
    // Stops Time::Now but not the simulated frames, so the gauge stands still for 20 seconds,
    // longer than the limit, and that time isn't counted against it.
    Time::SetScale(0.0f);
    RunFor(20.0);
    EXPECT_FALSE(canvas->ReceivesInput());

    Time::SetScale(1.0f);
    // Of the gauge's 2 seconds about 1.5 have run after this, and 2.5 after the next wait, by when
    // the lock must be gone.
    RunFor(1.5);
    EXPECT_FALSE(canvas->ReceivesInput()) << "The gauge has not filled yet.";
    RunFor(1.0);
    EXPECT_TRUE(canvas->ReceivesInput());
    EXPECT_THAT(LogLines(LogLevel::Warning), IsEmpty());
}

TEST_F(LobbyEntryRouterTest, DestroyingTheLobbyEndsTheWaitQuietly)
{
    MakeDue({DailyDelivery, DailyReward});
    router->Begin(due);
    // The router is a component of this object and goes with it while the first popup is open;
    // closing that popup afterwards must not open the second.
    canvas->Object().Destroy();
    ClosePopup();
    EXPECT_THAT(opened, ElementsAre(DailyDelivery));
}
} // namespace
} // namespace Pourwell::Lobby
