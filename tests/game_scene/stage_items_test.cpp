/*
 * Plays a small stage and uses its items as a player does, by taps on the screen, then checks
 * stock, blocks, timer, input lock, tutorial step and analytics. Start stocks two of an item,
 * builds the board and touches it once to begin; TapItem then presses the item's button and
 * TapCell picks a target. The tutorial tests load a real level instead and follow the guide's
 * hand. Waits are in seconds and add up, since each tap runs the stage for 0.3 of them.
 */
#include "analytics/analytics_events.h"
#include "app/root/game_services.h"
#include "engine/canvas/controls.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/items/stage_items.h"
#include "game_scene/root/capture_mode.h"
#include "game_scene/root/stage_dev_actions.h"
#include "game_scene/tutorials/item_tutorial.h"
#include "game_scene/ui/hud/ui_game_hud.h"
#include "game_scene/ui/stage_attempt.h"
#include "support/scenes/stage_test.h"
#include "ui/scenes/scene_loader.h"
#include "ui/tutorial/diru_item_tutorial_guide.h"
#include "ui/widgets/ui_button.h"

namespace Pourwell::Game
{
namespace
{
using namespace Core;
using enum DiruItemType;

// World points on the board that Start builds: its blocks stand at the first two, and no block
// covers the third. They must move with that layout.
constexpr Vec2 RedBlock{0.0f, 0.0f};
constexpr Vec2 FrozenBlock{4.0f, 0.0f};
constexpr Vec2 EmptyFloor{3.0f, 4.0f};

class StageItemsTest : public StageTest
{
protected:
    StageItemsTest()
    {
        Analytics::AnalyticsEvents::SetOutlet(
            [this](auto, const std::string& name, const Json& properties) { events[name] = properties; });
    }

    // The outlet is shared by the whole program and holds a pointer to this fixture, so it is
    // emptied before the map that it writes to goes away.
    ~StageItemsTest() override { Analytics::AnalyticsEvents::SetOutlet({}); }

    /// Every item is unlocked, and the stage has been started by a touch.
    void Start(DiruItemType heldItem)
    {
        // Two in stock tell the outcomes apart: 2 left means that nothing was spent, 1 that
        // exactly one was.
        StageItems::Inventory().Add(heldItem, 2);
        Play(LevelBuilder(6, 8)
                 .Index(22)
                 .SolidArt({0, 6}, 2, ColorType::Red)
                 .SolidArt({4, 6}, 2, ColorType::Blue)
                 .Block(ColorType::Red, "O2", {0, 0})
                 .Block(ColorType::Blue, "O2", {4, 0}, {Gimmick::Ice(1)}));
        EXPECT_FALSE(CanPress(heldItem));
        TapCell(RedBlock);
    }

    /// Loads the level that unlocks Split, whose tutorial is the only one left.
    void EnterSplitTutorial()
    {
        PlayerData::SetDiruItemTutorialCompletedMask(~Store::TutorialBit(Split));
        StageLevel::Request(9);
        Scenes::Load(EnumName(SceneName::GameScene));
        RunFor(4.0);
    }

    static UiRect& ButtonOf(DiruItemType item)
    {
        return *Stage().Get<StageItems>().Hud()->GetItemButtonTransform(item);
    }
    static bool CanPress(DiruItemType item) { return ButtonOf(item).Object().Get<UI_Button>()->IsInteractable(); }
    static int Held(DiruItemType item) { return StageItems::Inventory().GetCount(item); }
    static DiruItemType Aimed() { return Stage().Get<StageItems>().Controller()->SelectedItem(); }
    static DiruItemTutorialStep TutorialStep() { return Stage().Get<ItemTutorial>().Step(); }

    void TapCell(Vec2 cell)
    {
        Press(cell);
        Release();
        RunFor(0.3);
    }

    void TapScreen(Vec2 point) { TapCell(Camera::Main()->ScreenToWorld(point)); }
    void TapItem(DiruItemType item) { TapScreen(ButtonOf(item).ScreenRect().Center()); }
    // Throws when the guide points at nothing, since value() is then called on an empty optional,
    // so a test must first bring the tutorial to a step with a target.
    void TapGuide() { TapScreen(Scenes::FindFirst<View::DiruItemTutorialGuide>()->Target().value()); }

    /// The last of each name.
    std::map<std::string, Json> events;
};

TEST_F(StageItemsTest, TheWandSplitsAtItsImpactAndHoldsTheBoardAndTheTimerUntilItHasGone)
{
    Start(Split);
    TapItem(Split);
    // The ice refuses the wand, but the aim is kept, so the next tap can pick another block
    // without a second press of the button.
    TapCell(FrozenBlock);
    EXPECT_EQ(Aimed(), Split);
    EXPECT_EQ(events.at("kt_item_blocked")["reason"].AsString(), "frozen");

    TapCell(RedBlock);
    // Read 0.3 seconds after the tap. Counted from the tap, the impact falls between 0.3 and 1.0
    // seconds, input is still held at 2.3 and is back by 2.7.
    const float remaining = Session().State().RemainingSeconds();
    EXPECT_EQ(Held(Split), 2);
    RunFor(0.7);
    EXPECT_EQ(Held(Split), 1);
    EXPECT_EQ(ContainerAt({1, 1})->Shape().Cells.size(), 1u);
    RunFor(1.3);
    EXPECT_FALSE(Stage().Input->IsEnabled());
    EXPECT_EQ(Session().State().RemainingSeconds(), remaining);
    RunFor(0.4);
    EXPECT_TRUE(Stage().Input->IsEnabled());
    EXPECT_FALSE(CanPress(Split)) << "Nothing is left to split.";
}

TEST_F(StageItemsTest, TheShovelAndTheVacuumFillTheirBlock)
{
    for (const DiruItemType item : {FocusedFill, Vacuum})
    {
        Start(item);
        const auto block = ContainerAt({0, 0});
        TapItem(item);
        TapCell(RedBlock);
        WaitForInput();
        EXPECT_TRUE(block->IsFull()) << EnumName(item);
        EXPECT_EQ(Held(item), 1);
        EXPECT_TRUE(Stage().Run.UsedItem);
    }
}

TEST_F(StageItemsTest, AnItemButtonFollowsWhetherItsItemHasAnythingToActOn)
{
    // The big blue block needs more than the first page holds, and the small one loses its share of it to the big
    // one. The second page, with the rest of the blue and all of the red, is printed once the first has gone.
    StageItems::Inventory().Add(FocusedFill, 2);
    Play(LevelBuilder(6, 8)
             .Index(22)
             .TimeLimit(999)
             .SolidArt({0, 6}, 2, ColorType::Blue)
             .Page({"BB", "RR"})
             .Block(ColorType::Blue, "C2", {0, 4})
             .Block(ColorType::Blue, "O1", {5, 0})
             .Block(ColorType::Red, "H2", {3, 0}));
    TapCell({5, 0});
    EXPECT_TRUE(CanPress(FocusedFill)) << "The small block can be filled.";

    TapCell({1, 5});
    ASSERT_TRUE(RunUntil([] { return !Session().HasAnyItemTarget(FocusedFill); }));
    // The big block is still on the board, so the item has lost its targets to a lack of grains
    // and not because the block was completed.
    ASSERT_TRUE(ContainerAt({1, 5}));
    RunFor(0.3);
    EXPECT_FALSE(CanPress(FocusedFill));
    ASSERT_TRUE(RunUntil([] { return Session().HasAnyItemTarget(FocusedFill); }));
    RunFor(0.3);
    EXPECT_TRUE(CanPress(FocusedFill));
}

// The grains a shovel or a vacuum has taken go back to their frame when the stage ends under it, and a frame that
// prints pages may have printed the next one over their room. Normal play never ends a stage then, since the item
// holds the timer; the developer menu waits until the grains have landed.
TEST_F(StageItemsTest, TheDeveloperMenuEndsNoStageWhileAnItemsGrainsAreInTheAir)
{
    for (const DiruItemType item : {FocusedFill, Vacuum})
    {
        Start(item);
        const auto block = ContainerAt({0, 0});
        TapItem(item);
        TapCell(RedBlock);
        ASSERT_TRUE(Session().IsTimerPaused()) << EnumName(item);
        const float remaining = Session().State().RemainingSeconds();
        StageDevActions& dev = Stage().Get<StageDevActions>();
        // The first change would leave no time at all and is refused; the second leaves one second
        // and is accepted. With 60 seconds left they are -60 and -59.
        EXPECT_FALSE(dev.ChangeTime(-remaining).Succeeded);
        EXPECT_TRUE(dev.ChangeTime(1.0f - remaining).Succeeded);
        // Accepted but put off: the stage still runs on the next line and fails within the three
        // seconds after it, with the block filled.
        EXPECT_TRUE(dev.RequestForceFail().Succeeded);
        EXPECT_FALSE(Session().State().HasEnded());

        RunFor(3.0);
        EXPECT_TRUE(block->IsFull()) << EnumName(item);
        EXPECT_TRUE(Session().State().IsFailed()) << EnumName(item);
        GameServices::UI().CloseAllPopups();
    }
}

TEST_F(StageItemsTest, AimingEndsOnAMissOnCancelAndOnAPauseWithoutSpendingTheItem)
{
    Start(FocusedFill);
    TapItem(FocusedFill);
    const Ref<SceneObject> cancel = Stage().Get<StageItems>().Hud()->Object().FindDescendant("CancelButton");
    TapScreen(UiRect::Of(*cancel).ScreenRect().Center());
    EXPECT_EQ(Aimed(), None);
    // Cancelling sends no event, while the tap on empty floor below is reported as a blocked use.
    // The check has to come before that tap, which fills the entry.
    EXPECT_FALSE(events.contains("kt_item_blocked"));

    TapItem(FocusedFill);
    TapCell(EmptyFloor);
    EXPECT_EQ(Aimed(), None);
    EXPECT_EQ(events.at("kt_item_blocked")["reason"].AsString(), "invalid_target");

    TapItem(FocusedFill);
    Stage().SetBlocked(InputBlock::Paused, true);
    EXPECT_EQ(Aimed(), None);
    EXPECT_EQ(Held(FocusedFill), 2);
}

TEST_F(StageItemsTest, AStageThatEndsUnderTheWandKeepsTheItem)
{
    Start(Split);
    TapItem(Split);
    TapCell(RedBlock);
    ASSERT_TRUE(Session().IsTimerPaused());
    // The wand has not landed yet, 0.3 seconds after the tap, and an item is spent only at the
    // impact. The wait then runs past the moment at which it would have landed.
    Session().DebugForceFail();
    RunFor(3.0);
    EXPECT_EQ(Held(Split), 2);
}

TEST_F(StageItemsTest, GoingOfflineWhileAimingTakesTheTutorialBackToTheButton)
{
    // With no gift on record the tutorial hands out its own, which is why two are held below.
    PlayerData::SetDiruItemTutorialGrantedMask(0);
    EnterSplitTutorial();
    EXPECT_EQ(Held(Split), 2);
    GameServices::UI().GetLatestPopup()->Close();
    RunFor(0.5);
    TapGuide();
    // A tap away from the target neither spends the item nor ends the aim, unlike a miss outside a
    // tutorial.
    TapCell({0.0f, 5.0f});
    ASSERT_EQ(TutorialStep(), DiruItemTutorialStep::SelectTarget);

    // Set and cleared with no frame between, so the step back to the button comes from the block
    // itself and not from time spent offline.
    Stage().SetBlocked(InputBlock::Offline, true);
    Stage().SetBlocked(InputBlock::Offline, false);
    EXPECT_EQ(TutorialStep(), DiruItemTutorialStep::SelectItem);
    TapGuide();
    TapGuide();
    WaitForInput();
    EXPECT_EQ(TutorialStep(), DiruItemTutorialStep::Inactive);
    EXPECT_TRUE(Stage().IsStageStarted());
    EXPECT_EQ(Held(Split), 1);
}

TEST_F(StageItemsTest, AnItemTutorialWaitsForItsButtonWhileTheUiIsHiddenForCaptures)
{
    // The hidden HUD takes no touches, so a hole over its button would leave the stage with no way out.
    CaptureMode::Current().uiHidden = true;
    PlayerData::SetDiruItemTutorialGrantedMask(0);
    EnterSplitTutorial();
    GameServices::UI().GetLatestPopup()->Close();
    RunFor(0.5);
    const auto guide = [] { return Scenes::FindFirst<View::DiruItemTutorialGuide>()->Target(); };
    EXPECT_EQ(TutorialStep(), DiruItemTutorialStep::SelectItem);
    EXPECT_FALSE(guide().has_value());
    const UI_GameHUD& hud = *Stage().Get<StageItems>().Hud();
    EXPECT_TRUE(hud.Object().FindDescendant("DevAccess")->Get<Button>()->IsInteractable())
        << "the developer's way back to the UI";

    Stage().Get<StageDevActions>().ChangeUiHidden(false);
    RunFor(0.1);
    ASSERT_TRUE(guide().has_value());
    EXPECT_EQ(*guide(), ButtonOf(Split).ScreenRect().Center());

    // Hidden again while its hand is up, and shown once more.
    Stage().Get<StageDevActions>().ChangeUiHidden(true);
    RunFor(0.1);
    EXPECT_FALSE(guide().has_value());
    Stage().Get<StageDevActions>().ChangeUiHidden(false);
    RunFor(0.1);
    TapGuide();
    TapCell({0.0f, 5.0f});
    EXPECT_EQ(TutorialStep(), DiruItemTutorialStep::SelectTarget);
}

TEST_F(StageItemsTest, ATutorialWhoseGiftIsUsedUpWaitsUntilOneIsHeldAgain)
{
    // The granted mask is not cleared here and nothing is held, so the tutorial has no item to
    // teach with and leaves input open instead of locking the stage.
    EnterSplitTutorial();
    EXPECT_EQ(TutorialStep(), DiruItemTutorialStep::Inactive);
    EXPECT_TRUE(Stage().Input->IsEnabled());

    StageItems::Inventory().Add(Split, 1);
    // One item in hand is enough for the tutorial to run, and the count stays at 1 because the
    // gift is not given again.
    EnterSplitTutorial();
    EXPECT_EQ(TutorialStep(), DiruItemTutorialStep::Reveal);
    EXPECT_EQ(Held(Split), 1);
}

TEST_F(StageItemsTest, AnAttemptCountsItsFirstDragAndItsItemsAndEndsOnce)
{
    Start(FreezeTimer);
    TapItem(FreezeTimer);
    EXPECT_FALSE(CanPress(FreezeTimer));
    const std::optional<std::int64_t> attemptId = StageAttempt::TryGetActiveStageAttemptId();
    ASSERT_TRUE(attemptId);

    StageAttempt::EndStageAnalytics(Analytics::StageEndResult::ExitMidgame);
    const Json end = events.at("kt_stage_end");
    // The one drag is the touch with which Start began the stage.
    EXPECT_EQ(end["drag_count"].AsInt(), 1) << end.Dump();
    EXPECT_EQ(end["item_use_count_freeze"].AsInt(), 1);
    events.clear();
    StageAttempt::EndStageAnalytics(Analytics::StageEndResult::RetryMidgame);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(StageAttempt::TryGetActiveStageAttemptId());
}
TEST_F(StageItemsTest, AWandThatLandsWhileTheAppIsAwayIsCounted)
{
    Start(Split);
    TapItem(Split);
    TapCell(RedBlock);
    Application::SetPaused(true);
    // The stage runs on while the app is paused, so the impact comes in that time, and the use
    // must still reach the attempt's counts.
    RunFor(0.7);
    ASSERT_EQ(Held(Split), 1);
    Application::SetPaused(false);

    StageAttempt::EndStageAnalytics(Analytics::StageEndResult::ExitMidgame);
    EXPECT_EQ(events.at("kt_stage_end")["item_use_count_hammer"].AsInt(), 1);
}
} // namespace
} // namespace Pourwell::Game
