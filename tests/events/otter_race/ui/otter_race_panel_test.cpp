/*
 * Drives the race's panel, its popups and the board shown after a clear as a player would, by
 * opening screens, clicking buttons and letting time run. The panel's hooks are replaced by
 * lambdas that read the fixture's fields and write to one call log, so a test steers the panel
 * through those fields and reads back the order of its calls. A command's result must be set
 * before the tap that asks for it. The start and reward popups keep their own hooks, so their
 * tests set the clock and the player's level, or start a race, where that matters. Layout tests
 * compare rectangles over several screen shapes and safe areas.
 */
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/screen.h"
#include "events/otter_race/otter_race_dev_actions.h"
#include "events/otter_race/otter_race_runtime.h"
#include "events/otter_race/ui/otter_race_choreography_player.h"
#include "events/otter_race/ui/otter_race_clear_board.h"
#include "events/otter_race/ui/otter_race_panel.h"
#include "events/otter_race/ui/otter_race_popups.h"
#include "events/otter_race/ui/otter_race_screens.h"
#include "events/otter_race/ui/otter_race_track_layout.h"
#include "localization/localize_provider.h"
#include "support/engine/canvas_test.h"
#include "support/services/services_test.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/ui_manager.h"

#include <stdexcept>

namespace Pourwell::OtterRace
{
namespace
{
using enum OtterRaceState;

/// The panel on hooks of its own: what it reads, asks and opens is only what the test gives it.
class OtterRacePanelTest : public ServicesTest
{
protected:
    // The screens are registered before any test opens one. Each stage has its own target and its
    // own gold, so a logged reward of 300 can only have come from stage 2.
    OtterRacePanelTest()
    {
        RegisterOtterRaceScreens();
        config.Stages = {
            {.TargetWins = 3, .Reward = {100}}, {.TargetWins = 5, .Reward = {200}}, {.TargetWins = 7, .Reward = {300}}};
    }

    /// The player and four bots with these wins, in that stage, already shown as they stand.
    OtterRaceSnapshot Race(OtterRaceState state, int stage, std::vector<int> wins, int claimableMask = 0) const
    {
        OtterRaceSaveData data;
        data.state = state;
        data.stage = stage;
        data.playerWins = wins.at(0);
        for (std::size_t bot = 1; bot < wins.size(); ++bot)
            data.bots.push_back({.nickname = "Bot" + std::to_string(bot), .wins = wins[bot]});
        // One bit for each stage: 1 is stage 0 and 4 is stage 2. The mask is separate from the
        // current stage, so a race in stage 1 can still carry the claim of stage 0.
        data.claimableStageMask = claimableMask;
        // Presented and current wins are equal, so no racer has a way to swim when the panel
        // opens.
        data.presentedWins = wins;
        return OtterRaceSnapshot(data, config, true, true, 3600);
    }

    /// Opens the panel with every hook replaced, showing the snapshot.
    OtterRacePanel& Open(std::optional<OtterRaceSnapshot> shown)
    {
        // The lookup below reads this field anew on each call, so a test can later assign another
        // snapshot and the open panel gets it the next time it asks.
        snapshot = std::move(shown);
        panel = GameServices::UI().OpenPopup<OtterRacePanel>();
        // The hooks are replaced between OpenPopup and Set, so that by the time the panel is set
        // up it already reads the test's data.
        panel->SnapshotLookup = [this] { return snapshot; };
        panel->StartHook = [this] {
            calls.push_back("start");
            // Throws std::bad_optional_access if the test taps without having set a result. The
            // call is logged before that, so it still shows in the log.
            return startResult.value();
        };
        panel->RetryHook = [this] {
            calls.push_back("retry");
            return retryResult.value();
        };
        panel->MarkPresentedHook = [this] { calls.push_back("presented"); };
        panel->ProfileLookup = [] { return nullptr; };
        panel->PlayerNameLookup = [] { return std::string("Me"); };
        // Uses at(), so a stage outside the three configured ones throws instead of reading past
        // the end.
        panel->RewardLookup = [this](int stage) { return std::optional(config.Stages.at(stage).Reward); };
        panel->OpenStartPopupHook = [this] { calls.push_back("start popup"); };
        panel->OpenRewardPopupHook = [this](int stage, const std::optional<Reward>& reward) {
            // A reward of -1 in the log means that the panel passed none.
            calls.push_back(Format("reward popup {0} {1}", stage, reward ? reward->Gold : -1));
        };
        panel->Set();
        // Waits until the opening and the plan have played out, so that a following tap meets a
        // settled panel. The wait is only an EXPECT, because this method returns a reference and a
        // fatal assertion needs a void function.
        EXPECT_TRUE(RunUntil([this] { return !panel->IsPresenting(); }));
        RunFor(0.5);
        return *panel;
    }

    void TapAction()
    {
        // Clicks the button component directly, so this tests what the action does, not whether a
        // touch would reach it. The second afterwards leaves time for a closing panel to go away.
        panel->Object().FindDescendant("ActionButton")->Get<Button>()->Click();
        RunFor(1.0);
    }

    /// The start gift's badge on that button: a gift box whose middle stands on the button's upper right corner.
    static void ExpectGiftOnTheCorner(const SceneObject& screen, std::string_view button)
    {
        SceneObject& badge = *screen.FindDescendant("Gift");
        EXPECT_TRUE(badge.IsActiveInHierarchy());
        const Ref<Image> gift = badge.Get<Image>();
        // A fatal failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->GetSprite(), Sprites::Find("common/gift"));
        EXPECT_FALSE(badge.GetInChildren<Label>()) << "a picture, with no letter standing in for it";
        const Rect face = UiRect::Of(*screen.FindDescendant(button)).WorldRect();
        const Rect box = UiRect::Of(badge).WorldRect();
        // The two checks together pin the badge: its box covers the button's upper right corner,
        // and its middle lies on the button's face and not outside it.
        EXPECT_TRUE(box.Contains({face.XMax(), face.YMax()}));
        EXPECT_TRUE(face.Contains(box.Center())) << "its middle stands on the button";
    }

    // Asks the UI manager and not the panel field, which still refers to the last panel opened.
    bool PanelOpen() const { return static_cast<bool>(GameServices::UI().GetPopup<OtterRacePanel>()); }

    OtterRaceConfig config;
    std::optional<OtterRaceSnapshot> snapshot;
    std::optional<OtterRaceCommandResult> startResult;
    std::optional<OtterRaceCommandResult> retryResult;
    // The hooks' calls in the order they came. Opening adds "presented" too, so tests clear the
    // log before the part they compare.
    std::vector<std::string> calls;
    Ref<OtterRacePanel> panel;
};

TEST_F(OtterRacePanelTest, EachStageShowsItsOwnHeaderAndAWonClaimOpensTheRewardThroughItsHook)
{
    for (int stage = 0; stage < 3; ++stage)
    {
        OtterRacePanel& shown = Open(Race(Racing, stage, {1, 0, 0, 0, 0}));
        EXPECT_EQ(shown.ActiveHeaderSet(), stage);
        // Checks all three sets, so a set left visible from another stage fails as well as a
        // missing one.
        for (int set = 0; set < 3; ++set)
            EXPECT_EQ(shown.Object().FindDescendant(Format("HeaderSet_{0}", set))->IsActiveSelf(), set == stage);
        shown.Close();
        RunFor(1.0);
    }

    calls.clear();
    // Stage 2 is won with 7 of 7 wins, and mask 4 is the bit of that stage.
    Open(Race(Won, 2, {7, 3, 2, 1, 0}, 4));
    EXPECT_EQ(panel->Presentation().Action, OtterRaceActionKind::Claim);
    TapAction();
    EXPECT_FALSE(PanelOpen());
    // The first mark comes from opening the panel. The tap opens the reward popup with stage 2 and
    // its 300 gold, and a second mark follows.
    EXPECT_EQ(calls, (std::vector<std::string>{"presented", "reward popup 2 300", "presented"}));
}

TEST_F(OtterRacePanelTest, TheWinnersCardOfAnOuterLaneStandsInsideThePanelsRim)
{
    // The rim of the panel is about 16 wide; the card keeps clear of it on either side.
    constexpr float ClearOfTheRim = 20.0f;
    const auto rectOf = [this](std::string_view name) {
        return UiRect::Of(*panel->Object().FindDescendant(name)).WorldRect();
    };
    // The player in lane 0 and the last bot in lane 4 put the card at either edge. Both have the 3
    // wins that stage 0 asks for.
    const std::pair<OtterRaceState, std::vector<int>> races[] = {{Won, {3, 0, 0, 0, 0}}, {Lost, {0, 0, 0, 0, 3}}};
    for (const auto& [state, wins] : races)
    {
        Open(Race(state, 0, wins, state == Won ? 1 : 0));
        const Rect card = rectOf("WinnerCard");
        const Rect body = rectOf("Popup");
        // Prints the last lane's wins, 0 for the player's race and 3 for the bot's, to tell which
        // of the two failed.
        EXPECT_GE(card.x - body.x, ClearOfTheRim) << wins.back();
        EXPECT_GE(body.XMax() - card.XMax(), ClearOfTheRim) << wins.back();
        panel->Close();
        RunFor(1.0);
    }
}

TEST_F(OtterRacePanelTest, AWonClaimUnderTheWinnersCardLeavesTheNextLanesCounterInSight)
{
    const auto actionButton = [this] {
        return UiRect::Of(*panel->Object().FindDescendant("ActionButton")).WorldRect();
    };
    const auto closePanel = [this] {
        panel->Close();
        RunFor(1.0);
    };
    // A waiting race has its action in the footer, and its width there is the measure for the end
    // of the test.
    Open(Race(Waiting, 0, {0, 0, 0, 0, 0}));
    const float footerWidth = actionButton().width;
    closePanel();

    Open(Race(Won, 0, {3, 0, 0, 0, 0}, 1));
    const Rect claim = actionButton();
    const Rect nextCounter =
        UiRect::Of(*panel->Object().FindDescendant("Racer_1")->FindDescendant("Bubble")).WorldRect();
    // The claim under lane 0's card must end before the wins bubble of lane 1 begins.
    EXPECT_LT(claim.XMax(), nextCounter.x);
    const Label& caption = *panel->Object().FindDescendant("ActionButton")->FindDescendant("Text")->Get<Label>();
    // Measures the laid out text itself, mapped to world space, so a caption running out over the
    // button's edge fails even when the button fits.
    EXPECT_LE(caption.Object().WorldMatrix().MapRect(caption.LaidOut().Bounds()).XMax(), claim.XMax());
    closePanel();

    // Back in the footer the action is as wide as before.
    Open(Race(Waiting, 0, {0, 0, 0, 0, 0}));
    // Moving the action under the card must leave no trace in its width once it is back in the
    // footer.
    EXPECT_FLOAT_EQ(actionButton().width, footerWidth);
}

TEST_F(OtterRacePanelTest, CoversTheScreenWhateverItsShape)
{
    for (const Vec2Int shape : OtherScreenShapes)
    {
        // The size is set before the panel opens, so the panel is laid out for this shape from the
        // start.
        Screen::SetSize(shape.x, shape.y);
        Open(Race(Waiting, 0, {0, 0, 0, 0, 0}));
        EXPECT_TRUE(CoversTheScreen(*panel->Object().Find<UiRect>("Popup")));
        panel->Close();
        RunFor(1.0);
    }
}

TEST_F(OtterRacePanelTest, TheActionKeepsItsPlaceAboveTheSystemBarWhateverTheScreensShape)
{
    constexpr float Notch = 60.0f;
    constexpr float SystemBar = 24.0f;
    // Opens and closes the panel for each measurement, so the two rectangles come from separate
    // layouts under their own safe area.
    const auto openAction = [this] {
        Open(Race(Waiting, 0, {0, 0, 0, 0, 0}));
        const Rect action = UiRect::Of(*panel->Object().FindDescendant("ActionButton")).ScreenRect();
        panel->Close();
        RunFor(1.0);
        return action;
    };
    for (const Vec2Int shape : OtherScreenShapes)
    {
        Screen::SetSize(shape.x, shape.y);
        // The first measurement has no insets, so the action's y is its distance from the bare
        // lower edge.
        Screen::SetSafeArea(Rect::FromMinMax({}, Screen::Size()));
        const float aboveTheEdge = openAction().y;

        // Y grows upward: the system bar raises the lower bound to 24, and the notch takes 60 off
        // the top.
        const Rect safe = Rect::FromMinMax({0, SystemBar}, {static_cast<float>(shape.x), shape.y - Notch});
        Screen::SetSafeArea(safe);
        const Rect action = openAction();
        // The distance counts from the safe area's lower edge. An action 40 above the bare edge
        // has to stand at 64 once the bar takes 24.
        EXPECT_NEAR(action.y - safe.y, aboveTheEdge, 0.5f) << shape.x << "x" << shape.y << ": as far above the bar";
        EXPECT_LE(action.YMax(), safe.YMax());
    }
}

TEST_F(OtterRacePanelTest, TheLeadersMedalStandsClearOfTheHeaderAndOnTheFinishLineWhateverTheScreensShape)
{
    const auto rectOf = [this](std::string_view name) {
        return UiRect::Of(*panel->Object().FindDescendant(name)).ScreenRect();
    };
    for (const ScreenWithInsets& shape : ScreensWithInsets())
    {
        UseScreen(shape);
        // The leader has one win of three, so the racer is far from the finish while its medal is
        // expected there.
        Open(Race(Racing, 0, {1, 0, 0, 0, 0}));
        const std::string where = Format("{0}x{1}", shape.size.x, shape.size.y);
        const Rect medal = rectOf("Medal");
        EXPECT_FALSE(medal.Overlaps(rectOf("Header"))) << where;
        // The medal may stand higher than the line's middle but not lower, apart from half a unit
        // for rounding.
        EXPECT_GE(medal.Center().y, rectOf("FinishLine").Center().y - 0.5f) << where;
        panel->Close();
        RunFor(1.0);
    }
}

TEST_F(OtterRacePanelTest, ACarriedClaimDuringARaceLeavesEveryRacersCardAndTheHeaderInSight)
{
    const auto rectOf = [](SceneObject& object) { return UiRect::Of(object).ScreenRect(); };
    // Three shapes, three insets and three leaders make 27 openings, since the room for the action
    // depends on all of them together.
    const Vec2Int shapes[] = {{540, 960}, OtherScreenShapes[0], OtherScreenShapes[1]};
    const Insets insets[] = {{}, {.bottom = 48.0f}, {.bottom = 24.0f, .top = 60.0f}};
    // The leader's medal over the player's lane, the middle one and the last.
    const std::pair<int, std::vector<int>> races[] = {{0, {1, 0, 0, 0, 0}}, {2, {1, 0, 2, 0, 0}}, {4, {0, 1, 0, 0, 2}}};
    for (const Vec2Int shape : shapes)
        for (const Insets& inset : insets)
            for (const auto& [leader, wins] : races)
            {
                Screen::SetSize(shape.x, shape.y);
                // The safe area is cut from Screen::Size(), so the size has to be set first.
                Screen::SetSafeArea(inset.Shrink(Rect::FromMinMax({}, Screen::Size())));
                // Stage 1 is being raced while mask 1 still holds the claim of stage 0, which
                // makes the action a claim in the middle of a race.
                Open(Race(Racing, 1, wins, 1));
                ASSERT_EQ(panel->Presentation().Action, OtterRaceActionKind::Claim);
                const Rect action = rectOf(*panel->Object().FindDescendant("ActionButton"));
                const std::string where =
                    Format("{0}x{1}, insets {2} {3}, leader {4}", shape.x, shape.y, inset.bottom, inset.top, leader);
                EXPECT_FALSE(action.Overlaps(rectOf(*panel->Object().FindDescendant("Header")))) << where;
                EXPECT_FALSE(action.Overlaps(rectOf(*panel->Object().FindDescendant("Medal")))) << where;
                // Keeping clear of the cards must not push the button off either side of the
                // screen.
                EXPECT_LE(action.XMax(), static_cast<float>(shape.x)) << where;
                EXPECT_GE(action.x, 0.0f) << where;
                for (int lane = 0; lane < OtterRaceTrackLayout::LaneCount; ++lane)
                {
                    SceneObject& racer = *panel->Object().FindDescendant(Format("Racer_{0}", lane));
                    EXPECT_FALSE(action.Overlaps(rectOf(*racer.FindDescendant("Card")))) << where << ", lane " << lane;
                    EXPECT_FALSE(action.Overlaps(rectOf(*racer.FindDescendant("Bubble"))))
                        << where << ", lane " << lane;
                }
                panel->Close();
                RunFor(1.0);
            }
}

TEST_F(OtterRacePanelTest, StartAndContinueGoThroughTheirHooks)
{
    Open(Race(Waiting, 0, {0, 0, 0, 0, 0}));
    // The lookup still answers with the waiting race, so a panel that shows Racing after the tap
    // has taken it from the command's result.
    startResult = OtterRaceCommandResult::Success(Race(Racing, 0, {0, 0, 0, 0, 0}));
    TapAction();
    EXPECT_EQ(panel->Snapshot()->State, Racing) << "the started race is shown";
    EXPECT_EQ(panel->Presentation().Action, OtterRaceActionKind::None);

    panel->Close();
    RunFor(1.0);
    calls.clear();
    // Stage 1 asks for 5 wins and the bot in lane 1 has them, which makes it the winner.
    Open(Race(Lost, 1, {2, 5, 1, 0, 0}));
    EXPECT_EQ(panel->Presentation().WinnerLane, 1);
    ASSERT_FALSE(panel->IsPresenting());
    ASSERT_EQ(panel->Presentation().Action, OtterRaceActionKind::Continue);
    retryResult = OtterRaceCommandResult::Rejected(OtterRaceFailureReason::None, Race(Lost, 1, {2, 5, 1, 0, 0}));
    TapAction();
    EXPECT_FALSE(PanelOpen()) << "a refused retry still closes the panel";
    // The refusal opens no start popup; apart from the marks, the retry is the only call.
    EXPECT_EQ(calls, (std::vector<std::string>{"presented", "retry", "presented"}));

    calls.clear();
    Open(Race(Lost, 1, {2, 5, 1, 0, 0}));
    retryResult = OtterRaceCommandResult::Success(Race(Waiting, 1, {0, 0, 0, 0, 0}));
    TapAction();
    // An accepted retry opens the start popup, and the closing mark comes after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"presented", "retry", "start popup", "presented"}));
}

TEST_F(OtterRacePanelTest, TheStartGiftShowsAsAGiftOnTheStartButtonsCorner)
{
    Open(Race(Waiting, 0, {0, 0, 0, 0, 0}));
    ASSERT_TRUE(panel->Presentation().ShowsGiftBadge);
    ExpectGiftOnTheCorner(panel->Object(), "ActionButton");
    panel->Close();
    RunFor(1.0);

    // The start popup reads the game itself and not this fixture's snapshot, so it needs a clock
    // inside a race and a player far enough along. At 06:00 on Sunday it is still Saturday's race,
    // which runs until 08:00.
    SetNow(DateTime(2026, 3, 8, 6, 0));
    PlayerData::SetClearLevel(70);
    const Ref<OtterRaceStartPopup> popup = GameServices::UI().OpenPopup<OtterRaceStartPopup>();
    ASSERT_TRUE(popup);
    popup->Set();
    RunFor(0.5);
    ExpectGiftOnTheCorner(popup->Object(), "StartButton");
}

TEST_F(OtterRacePanelTest, TheRulesReadAtOneSizeInEachLanguage)
{
    // The localization is set up before the first ApplyLocale below.
    LocalizeInitializer::Initialized();
    const Ref<OtterRaceInfoPopup> popup = GameServices::UI().OpenPopup<OtterRaceInfoPopup>();
    ASSERT_TRUE(popup);
    popup->Set();
    for (const char* language : {"en", "ko", "ja"})
    {
        SCOPED_TRACE(language);
        LocalizeProvider::ApplyLocale(language);
        // Gives the open popup frames to lay its texts out again in the new language before they
        // are measured.
        RunFor(0.1);
        std::vector<float> sizes;
        for (int page = 0; page < 3; ++page)
        {
            const Label& text = *popup->Object().FindDescendant(Format("Page_{0}", page))->Find<Label>("Text");
            EXPECT_FALSE(text.LaidOut().Overflows()) << page;
            sizes.push_back(text.LaidOut().FontSize());
        }
        // The smallest and the largest size being equal means that all three pages share one size.
        EXPECT_FLOAT_EQ(*std::ranges::min_element(sizes), *std::ranges::max_element(sizes))
            << sizes[0] << " " << sizes[1] << " " << sizes[2];
        // The rows' full size is 48; no rule holds a line so long that all three shrink to seven tenths of it.
        EXPECT_GE(sizes.front(), 48.0f * 0.9f);
    }
    // The language is set through a static call and outlives the popup, so it goes back to English
    // for whatever reads text next.
    LocalizeProvider::ApplyLocale("en");
}

TEST_F(OtterRacePanelTest, ItsTimeLeftTicksAndTheDaysEndShowsWhatTheDayMadeOfTheRace)
{
    Open(Race(Racing, 0, {1, 0, 0, 0, 0}));
    const Label& remaining = *panel->Object().FindDescendant("Remaining")->FindDescendant("Text")->Get<Label>();
    // Leaves 150 of the 3600 seconds, two and a half minutes, which read as 2m. Advance moves the
    // clock, and the RunFor after it gives the panel frames in which to notice.
    Advance(3600 - 150);
    RunFor(1.1);
    EXPECT_EQ(remaining.Text(), "2m") << "the race's last minutes count down while the panel stays open";

    // The day's race ends, and the next one waits to start.
    snapshot = Race(Waiting, 0, {0, 0, 0, 0, 0});
    // Uses up the last 150 seconds. The new snapshot is already in place, because the panel asks
    // for it when the race's time is over.
    Advance(150);
    RunFor(1.1);
    ASSERT_TRUE(panel->Snapshot().has_value());
    EXPECT_EQ(panel->Snapshot()->State, Waiting);
    EXPECT_EQ(panel->Presentation().Action, OtterRaceActionKind::Start);
    EXPECT_NE(remaining.Text(), "2m");
}

TEST_F(OtterRacePanelTest, TheStartsTimeLeftCountsDownAndTheNextDaysRaceStartsFromTheSamePopup)
{
    // The last minutes of Saturday's race, which the player never started.
    SetNow(DateTime(2026, 3, 8, 7, 58));
    PlayerData::SetClearLevel(70);
    const Ref<OtterRaceStartPopup> popup = GameServices::UI().OpenPopup<OtterRaceStartPopup>();
    ASSERT_TRUE(popup);
    popup->Set();
    RunFor(0.5);
    const Label& remaining = *popup->Object().FindDescendant("Remaining")->FindDescendant("Text")->Get<Label>();
    const Button& start = *popup->Object().FindDescendant("StartButton")->Get<Button>();
    EXPECT_EQ(remaining.Text(), "2m");
    Advance(60);
    RunFor(1.1);
    EXPECT_EQ(remaining.Text(), "1m");
    Advance(60);
    RunFor(1.1);
    // At 08:00 the race day turns, so the label goes on from the last minute of one race to nearly
    // a full day of the next in the same popup.
    EXPECT_EQ(remaining.Text(), "23h 59m") << "Sunday's race waits to start";
    EXPECT_TRUE(start.IsInteractable());
}

TEST_F(OtterRacePanelTest, ATapOnTheRewardPopupShowsItWholeAndTheNextClaims)
{
    const Ref<OtterRaceRewardPopup> popup = GameServices::UI().OpenPopup<OtterRaceRewardPopup>();
    ASSERT_TRUE(popup);
    popup->Set(0, config.Stages[0].Reward);
    RunFor(0.1);
    const auto tapThePopup = [&] {
        popup->Object().FindDescendant("Popup")->Get<Button>()->Click();
        RunFor(0.05);
    };
    // Comes only 0.1 s after opening, so this tap ends the reveal early. The popup must still be
    // there half a second later, which shows that the same tap did not claim as well.
    tapThePopup();
    EXPECT_TRUE(popup->IsRevealComplete());
    RunFor(0.5);
    EXPECT_TRUE(GameServices::UI().GetPopup<OtterRaceRewardPopup>());
    // Nothing was won here, so the claim is refused, and the popup gives way to the race's panel.
    tapThePopup();
    RunFor(1.0);
    EXPECT_FALSE(GameServices::UI().GetPopup<OtterRaceRewardPopup>());
}

TEST_F(OtterRacePanelTest, AClaimWhoseRewardIsStillFlyingWhenTheScreensAreTakenAwayLeadsNowhere)
{
    // A return to the title takes the screens away; the reward's landing must not then open the race over it.
    SetNow(DateTime(2026, 3, 6, 12));
    PlayerData::SetClearLevel(70);
    // Unlike the test before it, this one needs a claim that succeeds, so a race is really started
    // and then forced to a win.
    OtterRaceDevActions dev = OtterRaceRuntime::CreateDevActions();
    ASSERT_TRUE(dev.Start().Succeeded);
    dev.ForceWon();
    UiRect& counter = Canvas::Create("Screen").GetRect().CreateChild("Gold").Place({-400.0f, 800.0f}, {100.0f, 100.0f});
    // Gives the flying gold a counter to head for.
    FlyTargetRegistry::Register(FlyTarget::Gold(), counter);
    const Ref<OtterRaceRewardPopup> popup = GameServices::UI().OpenPopup<OtterRaceRewardPopup>();
    popup->Set(0, config.Stages[0].Reward);
    // The first Advance completes the reveal and the second claims, as the two taps do.
    popup->Advance();
    popup->Advance();
    ASSERT_TRUE(popup->IsClaimed());
    // Two frames are enough for the reward to set off but not to land, so Clear takes the screens
    // away in the middle of the flight.
    Step(2);
    GameServices::UI().Clear();

    // Leaves time for the landing, after which neither the panel nor the start popup may have
    // opened.
    RunFor(4.0);
    EXPECT_FALSE(GameServices::UI().GetPopup<OtterRacePanel>());
    EXPECT_FALSE(GameServices::UI().GetPopup<OtterRaceStartPopup>());
}

TEST_F(OtterRacePanelTest, TheRacesTimeLeftCountsDownOnAClearsBoard)
{
    UiRect& slot = UiRect::Create("Slot");
    // The board is built straight into a bare slot, without a popup around it, so the countdown
    // has to be its own.
    OtterRaceClearBoard& board = OtterRaceClearBoard::Build(slot);
    OtterRaceSnapshot lastMinutes = Race(Racing, 0, {1, 0, 0, 0, 0});
    // Replaces the 3600 seconds of the helper, so the label begins at 2m.
    lastMinutes.RemainingSeconds = 150;
    board.Bind(lastMinutes, 0.0f, {});
    const Label& remaining = *slot.Object().FindDescendant("Remaining")->FindDescendant("Text")->Get<Label>();
    ExpectTimeLeftCountsDownFromTwoMinutes(remaining,
                                           "a cleared popup left up past the race day's end reads no time left");
}

TEST_F(OtterRacePanelTest, APanelLeftOpenOnADayWithoutARaceTurnsIntoTheRaceWhenItsDayBegins)
{
    OtterRaceSnapshot thursday = Race(None, 0, {0, 0, 0, 0, 0});
    thursday.IsActive = false;
    thursday.RemainingSeconds = 0;
    // The day begins in 90 seconds; the steps below first pass 60 of them and then the other 30.
    thursday.SecondsUntilNextRace = 90;
    Open(thursday);
    const Label& remaining = *panel->Object().FindDescendant("Remaining")->FindDescendant("Text")->Get<Label>();
    // A copy of the text, because the label it comes from changes later.
    const std::string opensFriday = remaining.Text();
    EXPECT_EQ(panel->Presentation().Action, OtterRaceActionKind::None);

    // The new race is ready to be looked up 90 seconds early, so a panel that asked too soon would
    // show it at the next check.
    snapshot = Race(Waiting, 0, {0, 0, 0, 0, 0});
    Advance(60);
    RunFor(1.1);
    EXPECT_FALSE(panel->Snapshot()->IsActive) << "before its day the panel asks nothing new";
    Advance(30);
    RunFor(1.1);
    ASSERT_TRUE(panel->Snapshot().has_value());
    EXPECT_TRUE(panel->Snapshot()->IsActive);
    EXPECT_EQ(panel->Presentation().Action, OtterRaceActionKind::Start);
    EXPECT_NE(remaining.Text(), opensFriday);
}

TEST_F(OtterRacePanelTest, HooksThatThrowAreLoggedAndThePanelGoesOn)
{
    Open(Race(Waiting, 0, {0, 0, 0, 0, 0}));
    // The hooks start throwing only after the panel has opened normally, so every failure below
    // comes from the tap.
    panel->SnapshotLookup = []() -> std::optional<OtterRaceSnapshot> { throw std::runtime_error("no race"); };
    panel->StartHook = []() -> OtterRaceCommandResult { throw std::runtime_error("start broke"); };
    panel->MarkPresentedHook = [] { throw std::runtime_error("mark broke"); };
    // One tap reaches all three hooks: the start, then a lookup and the mark.
    TapAction();
    EXPECT_TRUE(TakeError("[OtterRacePanel] command threw: start broke"));
    EXPECT_TRUE(Logged("[OtterRacePanel] lookup failed: no race"));
    EXPECT_TRUE(Logged("[OtterRacePanel] hook failed: mark broke"));
    // A lookup that throws counts as having no race, so the old snapshot is dropped, no action is
    // offered and the header falls back to set 0.
    EXPECT_FALSE(panel->Snapshot().has_value()) << "without a race the panel shows the come-back notice";
    EXPECT_EQ(panel->Presentation().Action, OtterRaceActionKind::None);
    EXPECT_EQ(panel->ActiveHeaderSet(), 0);
}
} // namespace
} // namespace Pourwell::OtterRace
