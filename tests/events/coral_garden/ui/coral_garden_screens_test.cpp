/*
 * Covers what the player sees of the climb: the strip on a cleared popup, the panel with its
 * chests and rules, the lobby icon, the animation plans and the warning on leaving a stage.
 * Presenter and plan tests feed hand-made snapshots to pure functions. Screen tests register the
 * screens, open the real panel and measure its objects after running time. Lobby progress and the
 * exit runtime hold static state, so their tests clear or reset it themselves.
 */
#include "app/player/player_data.h"
#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/label.h"
#include "engine/render/screen.h"
#include "events/coral_garden/coral_garden_dev_actions.h"
#include "events/coral_garden/coral_garden_runtime.h"
#include "events/coral_garden/ui/coral_garden_bubbles.h"
#include "events/coral_garden/ui/coral_garden_clear_banner.h"
#include "events/coral_garden/ui/coral_garden_exit_runtime.h"
#include "events/coral_garden/ui/coral_garden_feature.h"
#include "events/coral_garden/ui/coral_garden_info_popup.h"
#include "events/coral_garden/ui/coral_garden_lobby_icon.h"
#include "events/coral_garden/ui/coral_garden_lobby_progress.h"
#include "events/coral_garden/ui/coral_garden_open_choreography.h"
#include "events/coral_garden/ui/coral_garden_panel.h"
#include "events/coral_garden/ui/coral_garden_presenters.h"
#include "events/coral_garden/ui/coral_garden_stage_participant.h"
#include "events/coral_garden/ui/coral_garden_stage_result_recorder.h"
#include "localization/localize_provider.h"
#include "support/engine/canvas_test.h"
#include "support/services/feature_test.h"
#include "ui/reward_fly/reward_fly_layer.h"
#include "ui/ui_manager.h"

namespace Pourwell::CoralGarden
{
namespace
{
using State = CoralGardenState;
using testing::ElementsAre;
using testing::HasSubstr;

struct CoralGardenScreensTest : FeatureTest
{
    // Builds a snapshot straight from a fresh record, bypassing the service. Guide and claim flags
    // keep their defaults, and the time left reads 3d 5h. Tests that need other flags change them
    // on the returned copy.
    CoralGardenSnapshot At(int level, State state = State::Playing, bool unlocked = true)
    {
        CoralGardenSaveData data;
        data.level = level;
        data.state = state;
        return CoralGardenSnapshot(data, CoralGardenRuntime::Config(), unlocked, 3 * 86400 + 5 * 3600);
    }

    static std::vector<int> Levels(const std::vector<CoralGardenBannerSlotModel>& window)
    {
        std::vector<int> levels;
        for (const CoralGardenBannerSlotModel& slot : window)
            levels.push_back(slot.Level);
        return levels;
    }
};

TEST_F(CoralGardenScreensTest, TheStripShowsTheMarkersFromThePlayersStop)
{
    // The window starts at the last marker at or below the player, 8 for level 9. Near the top it
    // slides back to stay full: level 50 has passed 42, yet the window begins at 28 so that 60 is
    // its fourth slot.
    EXPECT_THAT(Levels(CoralGardenBannerPresenter::Window(At(9), 4)), ElementsAre(8, 11, 17, 22));
    EXPECT_THAT(Levels(CoralGardenBannerPresenter::Window(At(50), 4)), ElementsAre(28, 33, 42, 60));
    const std::vector<CoralGardenBannerSlotModel> start = CoralGardenBannerPresenter::Window(At(0), 4);
    EXPECT_THAT(Levels(start), ElementsAre(0, 2, 5, 8));
    // Level 0 has no chest. It stands in the strip as a starting point and is drawn as already
    // claimed.
    EXPECT_EQ(start.front().Marker, CoralGardenMarkerKind::Claimed);
    EXPECT_TRUE(CoralGardenBannerPresenter::Window(std::nullopt, 4).empty());

    const std::vector<int> levels{0, 2, 5};
    const std::vector<float> xs{0, 100, 250};
    // Positions are interpolated between neighbouring markers: level 1 is half of 0 to 2, so 50,
    // and 3.5 is halfway from 100 to 250, so 175. Levels outside the markers stay at the end ones,
    // and two markers on the same level give the first position instead of dividing by zero.
    EXPECT_FLOAT_EQ(CoralGardenBannerPresenter::SlotX(1, levels, xs), 50);
    EXPECT_FLOAT_EQ(CoralGardenBannerPresenter::SlotX(3.5f, levels, xs), 175);
    EXPECT_FLOAT_EQ(CoralGardenBannerPresenter::SlotX(9, levels, xs), 250);
    EXPECT_FLOAT_EQ(CoralGardenBannerPresenter::SlotX(-1, levels, xs), 0);
    EXPECT_FLOAT_EQ(CoralGardenBannerPresenter::SlotX(5, std::vector<int>{5, 5}, std::vector<float>{10, 20}), 10);

    const std::vector<CoralGardenBannerSlotModel> top = CoralGardenBannerPresenter::Window(At(50), 4);
    const std::vector<float> markerXs{10, 20, 30, 40};
    // The track stops at the last marker, 40, only when that marker is the top of the ladder.
    // Otherwise it fills the whole range, since the climb goes on past the strip.
    EXPECT_EQ(CoralGardenBannerPresenter::TrackRange(At(50), top, markerXs, -500, 500), std::pair(-500.0f, 40.0f));
    EXPECT_EQ(CoralGardenBannerPresenter::TrackRange(At(9), CoralGardenBannerPresenter::Window(At(9), 4), markerXs,
                                                     -500, 500),
              std::pair(-500.0f, 500.0f));
    EXPECT_FALSE(CoralGardenBannerPresenter::Present(At(9), false).IsVisible);
    EXPECT_EQ(CoralGardenBannerPresenter::Present(At(9), true).RemainingLabel, "3d 5h");
}

TEST_F(CoralGardenScreensTest, TheStripsTrackRunsPastItsEdgesUntilTheTopChestIsOnIt)
{
    UiRect& slot = Canvas::Create("Screen").GetRect();
    CoralGardenClearBanner& banner = CoralGardenClearBanner::Create(slot);
    const UiRect& root = banner.GetRect();
    const auto lane = root.Object().Find<UiRect>("Lane");
    const auto track = root.Object().Find<UiRect>("Lane/Track");
    const auto submarine = root.Object().Find<UiRect>("Lane/Gauge/Submarine");
    const auto gauge = root.Object().Find<Slider>("Lane/Gauge");
    // Measures in the lane's own space, so the root, the track and LevelToX can be compared
    // directly.
    const auto edges = [&](const UiRect& rect) {
        const Rect inLane = rect.RectIn(lane->Object());
        return std::pair(inLane.x, inLane.XMax());
    };
    const auto [rootLeft, rootRight] = edges(root);
    int completions = 0;
    // Counted over the whole test: each Bind must report completion once, including the one that
    // has nothing to show.
    banner.Completed.Add([&] { ++completions; });

    banner.Bind(At(9), true, 8, 0.0f);
    EXPECT_TRUE(banner.IsPresenting());
    RunFor(2.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(banner.IsPresenting());
    EXPECT_EQ(edges(*track), std::pair(rootLeft - 100.0f, rootRight + 100.0f));
    EXPECT_FLOAT_EQ(submarine->AnchoredPosition().x, banner.LevelToX(9));
    // The slider's value is the submarine's place as a share of the strip's width, not a share of
    // the levels, because markers are not spaced in proportion to their levels.
    EXPECT_FLOAT_EQ(gauge->Value(), (banner.LevelToX(9) - rootLeft) / (rootRight - rootLeft));
    EXPECT_FLOAT_EQ(gauge->Fill()->OffsetMin().x, -34.0f);

    // At the top of the ladder the track ends under the last chest.
    banner.Bind(At(50), true, 49, 0.0f);
    RunFor(2.0);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(edges(*track), std::pair(rootLeft - 100.0f, banner.LevelToX(60)));
    EXPECT_LT(banner.LevelToX(60), rootRight);

    // Without a snapshot the strip hides and completes inside Bind, with no time run, so a caller
    // waiting for Completed isn't left hanging.
    banner.Bind(std::nullopt, true, 0, 0.0f);
    EXPECT_FALSE(banner.IsVisible());
    EXPECT_EQ(completions, 3);
}

TEST_F(CoralGardenScreensTest, AClaimedChestsRewardsEndTheirFlightInsideTheSubmarine)
{
    RegisterCoralGardenScreens();
    const Ref<CoralGardenPanel> panel = GameServices::UI().OpenPanel<CoralGardenPanel>();
    ASSERT_TRUE(panel);
    panel->Bind(At(2));
    // The opening takes 0.56 seconds, so after a full second the submarine is measured at rest and
    // not while it scales in.
    RunFor(1.0);
    const Rect hull = panel->Submarine().WorldRect();
    EXPECT_TRUE(hull.Contains(panel->RewardLandingPoint()))
        << "lands at " << panel->RewardLandingPoint().x << ", " << panel->RewardLandingPoint().y;
}

TEST_F(CoralGardenScreensTest, TheRulesWaitForTheFirstVisitsChestToLandInTheSubmarine)
{
    // A player who climbed to the first chest before ever opening the tower: its rewards fly to the submarine on the
    // first visit, and the rules come up after them, so that no coin crosses the rules' Continue.
    RegisterCoralGardenScreens();
    PlayerData::SetClearLevel(CoralGardenRuntime::Config().UnlockClearLevel);
    CoralGardenDevActions tower = CoralGardenRuntime::CreateDevActions();
    // Level 2 holds the first chest. Replaying the rise from 0 makes the panel treat the climb as
    // not yet shown.
    tower.SetLevel(2);
    tower.ReplayRiseFrom(0);
    ASSERT_FALSE(tower.Snapshot().InfoGuideCompleted);

    ASSERT_TRUE(CoralGardenPanel::OpenFromLobby(std::nullopt));
    bool flew = false;
    bool rulesUnderFlyingRewards = false;
    // Samples eight seconds in steps of 0.1, because the overlap to rule out could be brief and
    // would not show in the final state.
    for (int frame = 0; frame < 80; ++frame)
    {
        RunFor(0.1);
        const bool flying = RewardFlyLayer::IsFlying();
        // Without this the overlap check would pass trivially if no reward ever flew.
        flew = flew || flying;
        rulesUnderFlyingRewards = rulesUnderFlyingRewards || (flying && GameServices::UI().GetLatestPopup());
    }
    EXPECT_TRUE(flew) << "the chest's rewards flew";
    EXPECT_FALSE(rulesUnderFlyingRewards);
    EXPECT_TRUE(GameServices::UI().GetPopup<CoralGardenInfoPopup>()) << "the rules opened once the rewards landed";
    EXPECT_TRUE(tower.Snapshot().Chests.front().IsClaimed);
}

TEST_F(CoralGardenScreensTest, TheCyclesTimeLeftCountsDownOnTheOpenPanel)
{
    RegisterCoralGardenScreens();
    const Ref<CoralGardenPanel> panel = GameServices::UI().OpenPanel<CoralGardenPanel>();
    ASSERT_TRUE(panel);
    CoralGardenSnapshot lastMinutes = At(2);
    // 150 seconds read as 2m with 30 to spare, so the half second run before the check can't tip
    // the label to 1m.
    lastMinutes.RemainingSeconds = 150;
    panel->Bind(lastMinutes);
    RunFor(0.5);
    const Label& remaining = *panel->Object().FindDescendant("Remaining")->FindDescendant("Text")->Get<Label>();
    ExpectTimeLeftCountsDownFromTwoMinutes(remaining, "an ended cycle reads no time left");
}

TEST_F(CoralGardenScreensTest, TheCyclesTimeLeftCountsDownOnAClearsStrip)
{
    UiRect& slot = Canvas::Create("Screen").GetRect();
    CoralGardenClearBanner& banner = CoralGardenClearBanner::Create(slot);
    // The same countdown on the other screen: the strip must keep its own label current after the
    // single Bind.
    CoralGardenSnapshot lastMinutes = At(9);
    lastMinutes.RemainingSeconds = 150;
    banner.Bind(lastMinutes, true, 8, 0.0f);
    const Label& remaining = *banner.Object().FindDescendant("Remaining")->FindDescendant("Text")->Get<Label>();
    ExpectTimeLeftCountsDownFromTwoMinutes(remaining,
                                           "a cleared popup left up past the cycle's end reads no time left");
}

TEST_F(CoralGardenScreensTest, TheLobbyIconCountsDownWhileTheLobbyStaysOpen)
{
    PlayerData::SetClearLevel(55);
    // A day and half a minute before the half-week's cycle ends on Friday at 08:00.
    SetNow(DateTime(2026, 12, 24, 7, 59, 30));
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column");
    CoralGardenLobbyIcon::Build(column);
    const Label& remaining =
        *column.Object().FindDescendant("CoralGardenIcon")->FindDescendant("Tag")->FindDescendant("Text")->Get<Label>();
    RunFor(0.5);
    EXPECT_EQ(remaining.Text(), "1d 0h");

    // Moves the clock from half a minute above a day to half a minute below it. The label follows
    // only when frames run, so time is run as well.
    Advance(60);
    RunFor(1.1);
    EXPECT_EQ(remaining.Text(), "23h 59m");
}

TEST_F(CoralGardenScreensTest, TheHeadersBackReachesTheScreensSidesWhateverItsShape)
{
    RegisterCoralGardenScreens();
    for (const Vec2Int shape : OtherScreenShapes)
    {
        Screen::SetSize(shape.x, shape.y);
        const Ref<CoralGardenPanel> panel = GameServices::UI().OpenPanel<CoralGardenPanel>();
        ASSERT_TRUE(panel);
        panel->Bind(At(2));
        RunFor(1.0);
        // Both comparisons are strict: the bar must extend past the left and the right edge, so
        // that no gap shows at either side on any of the shapes.
        const Rect back = panel->Object().Find<UiRect>("Panel/SafeArea/Header/Back")->ScreenRect();
        EXPECT_LT(back.x, 0.0f);
        EXPECT_GT(back.XMax(), Screen::Size().x);
        // Closed within the loop so that the next shape starts by opening the panel again.
        panel->CloseImmediate();
        RunFor(0.5);
    }
}

TEST_F(CoralGardenScreensTest, AReachedCheckpointsTagLeavesTheChestsButtonFreeInEveryLanguage)
{
    RegisterCoralGardenScreens();
    LocalizeInitializer::Initialized();
    const Ref<CoralGardenPanel> panel = GameServices::UI().OpenPanel<CoralGardenPanel>();
    ASSERT_TRUE(panel);
    for (const char* language : {"en", "ko", "ja"})
    {
        // The language is set before Bind, so the tag is filled and sized with that language's
        // text before it is measured.
        LocalizeProvider::ApplyLocale(language);
        panel->Bind(At(5));
        RunFor(1.0);
        int checkpoints = 0;
        for (const SceneObject* slot : panel->Object().FindDescendant("Content")->Children())
        {
            const Ref<SceneObject> tag = slot->TryFind("Checkpoint");
            // Slots without a checkpoint, or with the tag hidden, have nothing that could cover
            // the button.
            if (!tag || !tag->IsActiveInHierarchy())
                continue;
            ++checkpoints;
            const Rect button = slot->Find<UiRect>("InfoButton")->ScreenRect();
            EXPECT_FALSE(UiRect::Of(*tag).ScreenRect().Overlaps(button)) << language << ": " << slot->Name();
        }
        // Guards the loop above: if no tag were visible, its overlap check would never run and the
        // test would prove nothing.
        EXPECT_GT(checkpoints, 0) << language;
    }
}

TEST_F(CoralGardenScreensTest, TheIconAndTheEntryRules)
{
    const CoralGardenIconPresentation locked = CoralGardenIconPresenter::Present(At(0, State::Ready, false));
    EXPECT_TRUE(locked.IsVisible && locked.IsLocked && !locked.ShowsRedDot);
    // While locked, the label names the level needed in place of the time left.
    EXPECT_EQ(locked.RemainingLabel, "Lv.55");
    // The red dot invites a climb that is ready to start. It is gone once one is running, as at
    // level 1.
    const CoralGardenIconPresentation ready = CoralGardenIconPresenter::Present(At(0, State::Ready));
    EXPECT_TRUE(ready.ShowsRedDot);
    EXPECT_EQ(ready.RemainingLabel, "3d 5h");
    EXPECT_FALSE(CoralGardenIconPresenter::Present(At(1)).ShowsRedDot);
    EXPECT_FALSE(CoralGardenIconPresenter::Present(std::nullopt).IsVisible);

    // The start popup is for a ready climb whose guide hasn't been completed. Opening it unasked
    // also requires that the red dot has not been seen.
    EXPECT_TRUE(CoralGardenStartPopupPolicy::ShouldShow(At(0, State::Ready)));
    EXPECT_FALSE(CoralGardenStartPopupPolicy::ShouldShow(At(0, State::Playing)));
    CoralGardenSnapshot guided = At(0, State::Ready);
    guided.GuideCompleted = true;
    EXPECT_FALSE(CoralGardenStartPopupPolicy::ShouldShow(guided));
    guided.GuideCompleted = false;
    guided.RedDotSeen = true;
    EXPECT_FALSE(CoralGardenLobbyRouting::ShouldAutoOpenStart(guided));

    CoralGardenSnapshot reached = At(2);
    reached.Chests[0].IsReached = true;
    EXPECT_TRUE(CoralGardenLobbyRouting::ShouldAutoOpenClaimablePanel(reached));
    // The win that completes the tower reaches its top chest, which the panel pays as it does any other.
    CoralGardenSnapshot top = At(60, State::Completed);
    ASSERT_TRUE(top.Chests.back().IsClaimable());
    EXPECT_TRUE(CoralGardenLobbyRouting::ShouldAutoOpenClaimablePanel(top));
    // With the chests claimed there is nothing left to pay, so a completed tower no longer opens
    // by itself.
    for (CoralGardenChestSnapshot& chest : top.Chests)
        chest.IsClaimed = true;
    EXPECT_FALSE(CoralGardenLobbyRouting::ShouldAutoOpenClaimablePanel(top));
    // Level 3 is past the first chest at level 2, but a climb that is only ready doesn't open the
    // panel unasked.
    EXPECT_FALSE(CoralGardenLobbyRouting::ShouldAutoOpenClaimablePanel(At(3, State::Ready)));
}

TEST_F(CoralGardenScreensTest, AChestsTooltip)
{
    // A claimed chest says so whatever it held: the gold given here doesn't appear.
    EXPECT_EQ(CoralGardenChestTooltip::Compose({.Gold = 50}, true).Message, CoralGardenChestTooltip::ClaimedMessage());
    EXPECT_EQ(CoralGardenChestTooltip::Compose({}, false).Message, CoralGardenChestTooltip::EmptyRewardMessage());
    // The item with a count of 0 is left out, which is why two entries remain of three.
    const CoralGardenTooltipContent content = CoralGardenChestTooltip::Compose(
        {.Gold = 1500, .UnlimitedHeartMinutes = 90, .Items = {{Core::DiruItemType::Split, 0}}}, false);
    ASSERT_EQ(content.Entries.size(), 2u);
    EXPECT_EQ(content.Entries[0].Label, "x1500");
    EXPECT_EQ(content.Entries[1].Label, "90m");
    // Only whole hours are shortened, so 60 is 1h while 61 and 90 stay in minutes and lose nothing
    // to rounding.
    EXPECT_EQ(CoralGardenChestTooltip::FormatMinutes(60), "1h");
    EXPECT_EQ(CoralGardenChestTooltip::FormatMinutes(61), "61m");
}

TEST(CoralGardenChoreographerTest, RisesSinksAndClaims)
{
    EXPECT_TRUE(CoralGardenChoreographer::Plan(5, 5, {}, 0).IsEmpty());
    // The length grows more slowly than the distance, so a long climb doesn't hold the player up:
    // thirty levels take four times as long as one.
    EXPECT_FLOAT_EQ(CoralGardenChoreographer::PlanRise(0, 1).TotalDuration, 0.6f);
    EXPECT_FLOAT_EQ(CoralGardenChoreographer::PlanRise(0, 10).TotalDuration, 1.2f);
    EXPECT_FLOAT_EQ(CoralGardenChoreographer::PlanRise(0, 30).TotalDuration, 2.4f);
    const CoralGardenChoreography sink = CoralGardenChoreographer::Plan(7, 5, {}, 5);
    EXPECT_FLOAT_EQ(sink.TotalDuration, 1.25f);
    EXPECT_EQ(sink.Steps.back().Kind, CoralGardenStepKind::StartSubmarineWobble);

    const std::vector<int> rows{2, 4};
    // Steps without a chest of their own carry reward index 0, so index 0 means the first chest
    // only on OpenChest and FlyReward.
    std::vector<std::pair<CoralGardenStepKind, int>> order;
    for (const CoralGardenStep& step : CoralGardenChoreographer::PlanClaims(rows).Steps)
        order.emplace_back(step.Kind, step.RewardIndex);
    using enum CoralGardenStepKind;
    // The chests open first, one after another, and only then do their rewards fly, each step
    // followed by its sound. The submarine reacts once at the end, however many chests were
    // claimed.
    EXPECT_THAT(order, ElementsAre(std::pair(OpenChest, 2), std::pair(Sfx, 0), std::pair(OpenChest, 4),
                                   std::pair(Sfx, 0), std::pair(FlyReward, 2), std::pair(Sfx, 0),
                                   std::pair(FlyReward, 4), std::pair(Sfx, 0), std::pair(PlaySubmarine, 0)));

    const CoralGardenTowerLayout layout(3, 1920);
    // Three rows of 694 between the fixed parts below and above give 548 + 2082 + 434 = 3064.
    EXPECT_FLOAT_EQ(layout.TotalHeight(), 548 + 3 * 694 + 434);
    // Row 7 doesn't exist in a tower of three, so the last row, index 2, is used: 668 + 1388 =
    // 2056. A tower without rows is refused outright.
    EXPECT_FLOAT_EQ(layout.PlatformY(7), 668 + 2 * 694);
    EXPECT_THROW(CoralGardenTowerLayout(0, 1920), RangeError);
    // The midground's own travel of 3960 - 1920 caps it below the foreground's span.
    EXPECT_FLOAT_EQ(CoralGardenParallax::MidOffset(0.5f, 3960, 1920, 6000), 1020.0f);
    // Progress of 1.5 counts as 1, which would give the full travel of 2040, but the foreground's
    // span of 1000 is the lower limit here.
    EXPECT_FLOAT_EQ(CoralGardenParallax::MidOffset(1.5f, 3960, 1920, 1000), 1000.0f);
    EXPECT_FLOAT_EQ(CoralGardenParallax::ForegroundOffset(-1.0f, 500), 0.0f);
}

TEST(CoralGardenOpenChoreographyTest, ThePartsComeInOneByOneWithinTheOpening)
{
    const std::vector<CoralGardenOpenStep> plan = CoralGardenOpenChoreography::Plan();
    std::vector<CoralGardenOpenPart> parts;
    for (const CoralGardenOpenStep& step : plan)
        parts.push_back(step.Part);
    using enum CoralGardenOpenPart;
    // The order matters for what follows, since plan[1] is the header, which slides in from an
    // offset, and plan[4] the submarine, which grows from a smaller scale.
    EXPECT_THAT(parts, ElementsAre(Background, Header, Foreground, Gauge, Submarine));
    EXPECT_FLOAT_EQ(CoralGardenOpenChoreography::TotalDuration(plan), 0.56f);
    // An empty plan lasts no time, so a caller can wait for the total without checking for steps
    // first.
    EXPECT_FLOAT_EQ(CoralGardenOpenChoreography::TotalDuration({}), 0.0f);
    EXPECT_FLOAT_EQ(plan[1].Offset.y, 320.0f);
    EXPECT_FLOAT_EQ(plan[4].FromScale, 0.6f);
}

TEST(CoralGardenStageResultRecorderTest, ANoRecordOrAThrowIsNoClear)
{
    std::vector<std::string> logged;
    const auto log = [&](const std::exception& error) { logged.emplace_back(error.what()); };
    // With no recording function the answer is false and nothing is logged, as the final log holds
    // only the refusal.
    EXPECT_FALSE(CoralGardenStageResultRecorder::TryRecord(4, {}, log));
    EXPECT_TRUE(CoralGardenStageResultRecorder::TryRecord(4, [](int level) { return level == 4; }, log));
    const auto refusing = [](int) -> bool { throw InvalidOperationError("refused"); };
    EXPECT_FALSE(CoralGardenStageResultRecorder::TryRecord(4, refusing, log));
    EXPECT_THAT(logged, ElementsAre("refused"));
    const auto failingLog = [](const std::exception&) { throw InvalidOperationError("log"); };
    // An exception from the log itself is swallowed too. Reporting a failure must not disturb the
    // stage result that is being handled.
    EXPECT_FALSE(CoralGardenStageResultRecorder::TryRecord(4, refusing, failingLog));
}

TEST(CoralGardenMotionTest, BubblesAndFishWrapAround)
{
    using namespace CoralGardenBubbleTrailMotion;
    EXPECT_FLOAT_EQ(Phase(0.6f, 0, 4), 0.5f);
    // Bubbles share one cycle and are spread evenly over it: the second of four is a quarter
    // ahead, 0.5 + 0.25. A count of 0 gives phase 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Phase(0.6f, 1, 4), 0.75f);
    EXPECT_FLOAT_EQ(Phase(1.0f, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(Evaluate(0.5f).OffsetY, 90.0f);
    EXPECT_FLOAT_EQ(Evaluate(0.5f).Alpha, 0.9f);
    EXPECT_FLOAT_EQ(Evaluate(2.0f).Scale, 1.0f);
    EXPECT_FLOAT_EQ(FadeInMultiplier(0.15f), 0.5f);

    using namespace CoralGardenDecoMotion;
    // The range spans 1380, so -700, ten past the lower end, comes back at -700 + 1380 = 680. A
    // range with no width returns its single value.
    EXPECT_FLOAT_EQ(Wrap(-700.0f, -690.0f, 690.0f), 680.0f);
    EXPECT_FLOAT_EQ(Wrap(5.0f, 3.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(FishPosition({0, 0}, 2.0f, 55.0f, 100.0f, 100.0f, 18.0f, 0.7f, 0.0f).x, 100.0f);
    EXPECT_FLOAT_EQ(BubbleAlpha(1010.0f, 1010.0f, 200.0f), 0.0f);
    // The fade depends on the distance to the limit: 1010 - 910 is 100, half of the 200 fade
    // length. With a fade length of 0 the bubble is fully opaque.
    EXPECT_FLOAT_EQ(BubbleAlpha(910.0f, 1010.0f, 200.0f), 0.5f);
    EXPECT_FLOAT_EQ(BubbleAlpha(0.0f, 1010.0f, 0.0f), 1.0f);
}

TEST(CoralGardenLobbyProgressTest, KeepsTheEarliestStartAndTheLatestEnd)
{
    // The queue is static and outlives a test, so anything left by an earlier one is dropped
    // first.
    CoralGardenLobbyProgress::Clear();
    // A range that doesn't rise, equal or falling, is ignored and leaves nothing pending.
    CoralGardenLobbyProgress::Queue(5, 5);
    CoralGardenLobbyProgress::Queue(7, 6);
    EXPECT_FALSE(CoralGardenLobbyProgress::HasPending());
    CoralGardenLobbyProgress::Queue(2, 3);
    // Joined with the range before it, this gives 2 to 6, so one animation of 4 steps replaces
    // two. Consuming empties the queue, and a second try also sets the output back to 0.
    CoralGardenLobbyProgress::Queue(3, 6);
    int steps = 0;
    EXPECT_TRUE(CoralGardenLobbyProgress::TryConsume(steps));
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(CoralGardenLobbyProgress::TryConsume(steps));
    EXPECT_EQ(steps, 0);

    CoralGardenLobbyProgress::Queue(1, 2);
    // Only the strip of this event makes the lobby's own animation redundant. Another event's
    // banner leaves it pending.
    CoralGardenLobbyProgress::ClearIfShownInBanner(Game::ClearBannerKind::OtterRace);
    EXPECT_TRUE(CoralGardenLobbyProgress::HasPending());
    CoralGardenLobbyProgress::ClearIfShownInBanner(Game::ClearBannerKind::CoralGarden);
    EXPECT_FALSE(CoralGardenLobbyProgress::HasPending());
}

struct CoralGardenExitTest : FeatureTest
{
    // The handlers installed by Configure capture this fixture, so the static runtime must let go
    // of them before the fixture is destroyed.
    ~CoralGardenExitTest() override { CoralGardenExitRuntime::ResetForTests(); }

    void Configure(State state, bool enabled = true, bool isRun = true)
    {
        // The state is read through the readState member and not captured directly, so a test can
        // replace it after Configure. The fall counter isn't reset here and adds up over several
        // calls.
        CoralGardenExitRuntime::ConfigureForTests([isRun] { return isRun; }, [this] { return readState(); },
                                                  [this](const std::string&) { ++falls; },
                                                  [enabled] { return enabled; });
        readState = [state] { return state; };
    }

    std::function<State()> readState;
    int falls = 0;
};

TEST_F(CoralGardenExitTest, OnlyARunningClimbWarnsAndFalls)
{
    using enum CoralGardenExitIntent;
    Configure(State::Playing);
    EXPECT_TRUE(CoralGardenExitRuntime::ShouldShowWarning());
    EXPECT_TRUE(CoralGardenExitRuntime::RouteAccepted(Home, "Test"));
    // Paying to continue keeps the run alive, so it is no fall and the counter stays at 1.
    EXPECT_FALSE(CoralGardenExitRuntime::RouteAccepted(GoldContinue, "Test"));
    EXPECT_EQ(falls, 1);

    Configure(State::Ready);
    EXPECT_FALSE(CoralGardenExitRuntime::ShouldShowWarning());
    EXPECT_FALSE(CoralGardenExitRuntime::RouteAccepted(Home, "Test"));
    // From here the climb is running, but first the feature is off and then the stage isn't a run
    // of it. Each one alone is enough to prevent a fall.
    Configure(State::Playing, false);
    EXPECT_FALSE(CoralGardenExitRuntime::RouteAccepted(Retry, "Test"));
    Configure(State::Playing, true, false);
    EXPECT_FALSE(CoralGardenExitRuntime::RouteAccepted(Retry, "Test"));
    EXPECT_EQ(falls, 1);
    // Incomplete handlers are refused when they are set, not when an exit later needs them.
    EXPECT_THROW(CoralGardenExitRuntime::ConfigureForTests(
                     {}, [] { return State::Ready; }, [](const std::string&) {}, {}),
                 ArgumentError);
}

TEST_F(CoralGardenExitTest, AnUnreadableStateWarnsAndCountsAsBroken)
{
    Configure(State::Playing);
    // When the state can't be read, the runtime takes the stricter view in both places: it shows
    // the warning, and an accepted exit counts as a fall. Each read leaves its own error.
    readState = []() -> State { throw InvalidOperationError("no record"); };
    EXPECT_TRUE(CoralGardenExitRuntime::ShouldShowWarning());
    EXPECT_TRUE(CoralGardenExitRuntime::RouteAccepted(CoralGardenExitIntent::Home, "Popup"));
    EXPECT_EQ(falls, 1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("showing safety warning"), HasSubstr("[Popup] Ruvez Uvuvad state")));

    const Game::ContentExitWarningPresentation card =
        CoralGardenExitWarningPresenter::Present(3, Game::StageExitIntent::Home, nullptr, 12);
    EXPECT_EQ(card.Badge, "12F");
    EXPECT_EQ(card.ConfirmLabel, "Leave");
    // Floor 0 has no badge, since there is no height to lose.
    EXPECT_TRUE(CoralGardenExitWarningPresenter::Present(3, Game::StageExitIntent::Retry, nullptr, 0).Badge.empty());
}

TEST_F(CoralGardenExitTest, AFallThatTheTowerRefusesIsLogged)
{
    PlayerData::SetClearLevel(55);
    // The first win puts the climb in the Playing state, without which leaving would not count as
    // a fall.
    ASSERT_TRUE(CoralGardenRuntime::Service().RecordStageClear(0).Succeeded);
    FailSaves();
    // Abandon still returns true when the fall can't be saved: the exit was routed as a break, and
    // the refusal shows up only in the log.
    EXPECT_TRUE(CoralGardenStageParticipant::Abandon("InterruptedRun"));
    FailSaves(false);
    TakeErrors();
    EXPECT_TRUE(Logged("[InterruptedRun] Ruvez Uvuvad fail record rejected: StaleResult"));
}
} // namespace
} // namespace Pourwell::CoralGarden
