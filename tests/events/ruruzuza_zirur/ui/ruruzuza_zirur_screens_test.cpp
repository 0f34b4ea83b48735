/*
 * Checks the ladder's presenters on made-up snapshots, then its gauge, popup, panel, lobby badge
 * and clear board as live widgets, and lastly what happens to the streak when a level is left.
 * Popups and panels come from the UI manager, so their tests register the ladder's screens before
 * opening one. The layout tests measure the drawn letters rather than the label boxes, over
 * several screen sizes and languages. The exit tests swap the runtime's functions for local ones,
 * which have to be taken out again after each test.
 */
#include "app/root/game_services.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/render/screen.h"
#include "engine/tasks/wait.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_dev_actions.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_clear_board.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_continue_panel.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_coroutine_guard.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_exit_runtime.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_feature.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_lobby_progress.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_multiplier_gauge.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_panel.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_presenters.h"
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_reward_popup.h"
#include "lobby/side_icons/ui_lobby_side_icon_column_fit.h"
#include "localization/loc.h"
#include "localization/localize_provider.h"
#include "support/engine/canvas_test.h"
#include "support/services/feature_test.h"
#include "ui/reward_fly/fly_target.h"
#include "ui/reward_fly/reward_display_hold.h"
#include "ui/ui_manager.h"

namespace Pourwell::RuruzuzaZirur
{
namespace
{
using Kind = RuruzuzaZirurRewardKind;
using State = RuruzuzaZirurState;

// Snapshot builds a state directly from a step and its points, without a service or a save, so
// presenters can be shown states that would take many clears to reach.
struct RuruzuzaZirurScreensTest : FeatureTest
{
    RuruzuzaZirurSnapshot Snapshot(State state, int step, int xp)
    {
        RuruzuzaZirurSaveData data;
        data.currentStep = step;
        data.currentXP = xp;
        // 90061 seconds are one day, one hour, one minute and one second. The badge shows the two
        // largest units, "1d 1h".
        return RuruzuzaZirurSnapshot(RuruzuzaZirurRuntime::Config(), data, state, 90061);
    }
};

TEST_F(RuruzuzaZirurScreensTest, TheBadgeShowsAnOpenLadderOnly)
{
    EXPECT_FALSE(RuruzuzaZirurIconPresenter::Present(Snapshot(State::Locked, 0, 0)).IsVisible);
    EXPECT_FALSE(RuruzuzaZirurIconPresenter::Present(std::nullopt).IsVisible);
    // The second step costs 60 points, so 30 of them fill half the gauge.
    const RuruzuzaZirurIconPresentation active = RuruzuzaZirurIconPresenter::Present(Snapshot(State::Active, 1, 30));
    EXPECT_TRUE(active.IsVisible);
    EXPECT_EQ(active.RemainingLabel, "1d 1h");
    EXPECT_EQ(active.GaugeLabel, "30/60");
    EXPECT_FLOAT_EQ(active.GaugeFill, 0.5f);
    // The badge leaves the time empty once the cycle has finished, whereas the time label itself
    // reads "Ended".
    EXPECT_TRUE(RuruzuzaZirurIconPresenter::Present(Snapshot(State::Finished, 1, 30)).RemainingLabel.empty());
    // A current step equal to the number of steps means a completed ladder. There is no next step
    // to measure against, and the gauge is full although the points are 0.
    const int steps = RuruzuzaZirurRuntime::Config().StepCount();
    const RuruzuzaZirurSnapshot completed = Snapshot(State::Active, steps, 0);
    EXPECT_FLOAT_EQ(RuruzuzaZirurIconPresenter::Present(completed).GaugeFill, 1.0f);
    EXPECT_EQ(RuruzuzaZirurTimeLabel::Remaining(Snapshot(State::Finished, 1, 0)), "Ended");
}

TEST(RuruzuzaZirurTextsTest, AmountsAndLines)
{
    EXPECT_EQ(RuruzuzaZirurTimeLabel::Amount(Kind::Gold, 1500), "1,500");
    // Hearts are given in minutes: 120 become whole hours, 45 stay minutes, and zero reads "0h".
    EXPECT_EQ(RuruzuzaZirurTimeLabel::Amount(Kind::UnlimitedHeart, 120), "2h");
    EXPECT_EQ(RuruzuzaZirurTimeLabel::Amount(Kind::UnlimitedHeart, 45), "45m");
    EXPECT_EQ(RuruzuzaZirurTimeLabel::Amount(Kind::UnlimitedHeart, 0), "0h");
    EXPECT_EQ(RuruzuzaZirurTimeLabel::Amount(Kind::Item, 2), "x2");
    EXPECT_FLOAT_EQ(RuruzuzaZirurStepPresenter::LineFillAmount(0.5f, 100, 10), 0.5f);
    // The line keeps 10 of its 100 units clear at each end and fills the 80 between: 10 + 0.25 *
    // 80 = 30, or 0.3. A line without length returns the fill unchanged, and a fill above 1 gives
    // a full line.
    EXPECT_FLOAT_EQ(RuruzuzaZirurStepPresenter::LineFillAmount(0.25f, 100, 10), 0.3f);
    EXPECT_FLOAT_EQ(RuruzuzaZirurStepPresenter::LineFillAmount(0.5f, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(RuruzuzaZirurStepPresenter::LineFillAmount(1.2f, 100, 10), 1.0f);

    RuruzuzaZirurRewardIcons icons;
    icons.Box = Sprites::Find("firework/box_4");
    // The gap in the middle stands for a picture that failed to load. It falls back to the common
    // box, as a negative index does, while an index past the end takes the last picture.
    icons.Boxes = {Sprites::Find("firework/box_0"), nullptr, Sprites::Find("firework/box_2")};
    EXPECT_EQ(icons.BoxFor(4), icons.Boxes[2]);
    EXPECT_EQ(icons.BoxFor(1), icons.Box);
    EXPECT_EQ(icons.BoxFor(-1), icons.Box);

    // The same rule as for the boxes: an empty name or a negative index gives the fallback skin
    // and an index past the end the last skin. An empty list gives the fallback too.
    const std::vector<std::string> skins{"Orange", "", "Blue"};
    EXPECT_EQ(ChestSkinFor(0, skins, "Rainbow"), "Orange");
    EXPECT_EQ(ChestSkinFor(1, skins, "Rainbow"), "Rainbow");
    EXPECT_EQ(ChestSkinFor(7, skins, "Rainbow"), "Blue");
    EXPECT_EQ(ChestSkinFor(-1, skins, "Rainbow"), "Rainbow");
    EXPECT_EQ(ChestSkinFor(2, {}, "Rainbow"), "Rainbow");
}

TEST_F(RuruzuzaZirurScreensTest, TheLineIntoAStep)
{
    // The fourth step costs 324 points, so 162 fill half of the line that leads to it. Lines to
    // earlier steps are full and those to later ones empty.
    const RuruzuzaZirurSnapshot snapshot = Snapshot(State::Active, 3, 162);
    EXPECT_FLOAT_EQ(RuruzuzaZirurStepPresenter::LineFill(1, snapshot), 1.0f);
    EXPECT_FLOAT_EQ(RuruzuzaZirurStepPresenter::LineFill(3, snapshot), 0.5f);
    EXPECT_FLOAT_EQ(RuruzuzaZirurStepPresenter::LineFill(4, snapshot), 0.0f);
    // No line leads into the first step, so its fill stays 0 even when the points equal the step's
    // cost of 1.
    EXPECT_FLOAT_EQ(RuruzuzaZirurStepPresenter::LineFill(0, Snapshot(State::Active, 0, 1)), 0.0f);
}

TEST_F(RuruzuzaZirurScreensTest, TheGaugeMapsMultipliersToSteps)
{
    // A multiplier between two steps belongs to the lower one: 3 counts as x1 and 7 as x5. Values
    // above the top stay on the last step, and so do indices past it.
    EXPECT_EQ(RuruzuzaZirurMultiplierGauge::IndexOf(3), 0);
    EXPECT_EQ(RuruzuzaZirurMultiplierGauge::IndexOf(7), 1);
    EXPECT_EQ(RuruzuzaZirurMultiplierGauge::IndexOf(250), 4);
    EXPECT_EQ(RuruzuzaZirurMultiplierGauge::LabelOf(9), "x100");
    const RuruzuzaZirurMultiplierGauge& gauge =
        RuruzuzaZirurMultiplierGauge::Create(Canvas::Create("Screen").GetRect(), "Gauge", {{}, {620, 130}});
    // Going down, the pitch drops by 0.1 a step and stops at 0.5 from the sixth step on. Going up
    // it stops at 2.
    const std::vector<float> down{1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f};
    for (int step = 1; step <= 7; ++step)
        EXPECT_FLOAT_EQ(gauge.StepPitch(step, false), down[step - 1]) << step;
    EXPECT_FLOAT_EQ(gauge.StepPitch(20, true), 2.0f);
}

/// Waits a frame at each level, and throws at the deepest.
Task<> Nested(int depth, int& reached, std::stop_token token)
{
    // Waiting before anything else puts each level in a frame of its own, so the error is thrown
    // from deep inside a routine that has already been resumed several times.
    co_await Wait::NextFrame(token);
    // Written through a reference, so the caller's variable must outlive the task.
    reached = depth;
    if (depth == 0)
        throw InvalidOperationError("deep");
    co_await Nested(depth - 1, reached, token);
}

TEST_F(RuruzuzaZirurScreensTest, TheGuardEndsTheWholeRoutineOnANestedError)
{
    int reached = -1;
    std::vector<std::string> errors;
    // From depth 3 the routine needs four frames to reach 0 and throw, well within the ten stepped
    // below.
    const Task<> guarded = RuruzuzaZirurCoroutineGuard::Run(
        Nested(3, reached, {}), [&](const std::exception& error) { errors.emplace_back(error.what()); });
    Step(10);
    EXPECT_EQ(reached, 0);
    // The guard hands the error to the handler and ends as a normal, finished task. Without this a
    // caller awaiting it would meet the exception itself.
    EXPECT_TRUE(guarded.IsDone());
    EXPECT_FALSE(guarded.HasFailed());
    EXPECT_THAT(errors, testing::ElementsAre("deep"));

    // With no handler given, the error is still kept from the guarded task.
    const Task<> silent = RuruzuzaZirurCoroutineGuard::Run(Nested(1, reached, {}));
    std::stop_source stop;
    // From depth 2 the throw is three frames away, so the stop arrives first. It must end the task
    // without being passed on as an error.
    const Task<> stopped = RuruzuzaZirurCoroutineGuard::Run(
        Nested(2, reached, stop.get_token()), [&](const std::exception& error) { errors.emplace_back(error.what()); });
    stop.request_stop();
    Step(10);
    EXPECT_TRUE(silent.IsDone() && stopped.IsDone());
    EXPECT_FALSE(silent.HasFailed() || stopped.HasFailed());
    // The one entry is "deep" from the first guard; neither the silent nor the stopped routine
    // added another.
    EXPECT_EQ(errors.size(), 1u);
}

/// An earlier board of the slot that is shown and never finishes.
struct StandingBoard final : IClearSlotPresenter
{
    // Stays true even after YieldSlot, so a board that waits for this one can never get its turn
    // by waiting.
    bool IsPresenting() const override { return true; }
    bool IsVisible() const override { return visible; }
    void YieldSlot(float duration) override
    {
        // Records the requested duration, which lets a test tell an immediate handover from an
        // animated one.
        yields.push_back(duration);
        visible = false;
    }

    bool visible = true;
    std::vector<float> yields;
};

TEST_F(RuruzuzaZirurScreensTest, TheRewardPopupLinesABoxsRewardsUpInItsRow)
{
    // OpenPopup needs the ladder's screens registered; the assertion below stops the test if the
    // popup did not open.
    RegisterRuruzuzaZirurScreens();
    const Ref<RuruzuzaZirurRewardPopup> popup = GameServices::UI().OpenPopup<RuruzuzaZirurRewardPopup>();
    ASSERT_TRUE(popup);
    const int boxStep = 4;
    ASSERT_TRUE(RuruzuzaZirurRuntime::Config().IsBoxStep(boxStep));
    ASSERT_EQ(RuruzuzaZirurRuntime::Config().GetRewards(boxStep).size(), 2u);
    const SceneObject& root = popup->Object();
    const auto row = root.Find<UiRect>("Popup/Content/Row");
    // Taken before the reveal starts, to check that skipping it leaves the row exactly where it
    // rests.
    const Vec2 rowRest = row->AnchoredPosition();

    // Set begins the reveal with the title still invisible.
    popup->Set(boxStep, nullptr);
    const auto title = root.Find<GroupAlpha>("Popup/Title");
    ASSERT_TRUE(title);
    EXPECT_FLOAT_EQ(title->Alpha(), 0.0f);
    // Advancing during the reveal jumps to its end at once: title and row are checked without a
    // frame passing in between.
    popup->Advance();
    EXPECT_FLOAT_EQ(title->Alpha(), 1.0f);
    EXPECT_EQ(row->AnchoredPosition(), rowRest);
    // Measured in the row's own space, so the place of the row on the screen does not matter.
    const auto centreInRow = [&](std::string_view name) {
        return root.Find<UiRect>(name)->RectIn(row->Object()).Center();
    };
    const Vec2 first = centreInRow("Popup/Content/Row/Reward_0");
    const Vec2 second = centreInRow("Popup/Content/Row/Reward_1");
    // Two rewards 200 apart stand at -100 and 100, and their sum is 0 when the pair is centred.
    EXPECT_NEAR(first.x + second.x, 0.0f, 0.01f) << "the two rewards are centred in the row";
    EXPECT_NEAR(second.x - first.x, 200.0f, 0.01f);
    EXPECT_NEAR(first.y, 0.0f, 0.01f);
    // The row keeps spare slots, and those beyond the step's rewards must be off.
    EXPECT_FALSE(root.Find("Popup/Content/Row/Reward_2")->IsActiveSelf());
}

TEST_F(RuruzuzaZirurScreensTest, TheCountersShowAStepsRewardOnlyAsItArrives)
{
    RegisterRuruzuzaZirurScreens();
    // Stands in for the lobby's gold counter, giving the flying coins a registered place to land.
    UiRect& counter = Canvas::Create("Screen").GetRect().CreateChild("Gold").Place({-400.0f, 800.0f}, {100.0f, 100.0f});
    FlyTargetRegistry::Register(FlyTarget::Gold(), counter);
    RuruzuzaZirurDevActions dev = RuruzuzaZirurRuntime::CreateDevActions();
    ASSERT_TRUE(dev.Unlock());
    // Five wins earn 1 + 5 + 10 + 25 + 100 = 141 points, enough to pass the first two steps and
    // leave step 1 to be claimed.
    dev.AddWins(5);
    const int goldStep = 1;
    ASSERT_EQ(RuruzuzaZirurRuntime::Config().GetRewards(goldStep).front().Kind, Kind::Gold);
    ASSERT_GT(dev.Snapshot().CurrentStep, goldStep);
    // Read before the popup opens, so the comparison below covers the claim and nothing else.
    const int gold = Wallet().Gold;
    const Ref<RuruzuzaZirurRewardPopup> popup = GameServices::UI().OpenPopup<RuruzuzaZirurRewardPopup>();
    popup->Set(goldStep, nullptr);
    // The first call ends the reveal; the second, below, claims the reward.
    popup->Advance();

    popup->Advance();
    // The wallet has the gold at once. The same 100 is held back from the display until the coins
    // arrive, so wallet and counter differ for a while on purpose.
    EXPECT_EQ(Wallet().Gold, gold + 100);
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 100);
    // Long enough for the flight to land and release what was held.
    RunFor(4.0);
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 0);

    // A step that pays nothing holds nothing back.
    const Ref<RuruzuzaZirurRewardPopup> again = GameServices::UI().OpenPopup<RuruzuzaZirurRewardPopup>();
    // The first popup has already claimed this step, so claiming it again must change neither the
    // wallet nor the held amount.
    again->Set(goldStep, nullptr);
    again->Advance();
    again->Advance();
    EXPECT_EQ(Wallet().Gold, gold + 100);
    EXPECT_EQ(RewardDisplayHold::HeldGold(), 0);
}

TEST_F(RuruzuzaZirurScreensTest, TheHintToClaimLiesClearOfTheRewardsCountsInEveryLanguage)
{
    RegisterRuruzuzaZirurScreens();
    LocalizeInitializer::Initialized();
    const int boxStep = 4;
    ASSERT_EQ(RuruzuzaZirurRuntime::Config().GetRewards(boxStep).size(), 2u);
    // The bounds of the laid-out text, not of the label's box, which may be larger than its
    // letters and overlap without harm.
    const auto inkOf = [](const Label& label) {
        return label.Object().WorldMatrix().MapRect(label.LaidOut().Bounds());
    };
    for (const char* language : {"en", "ko", "ja"})
    {
        // Set before the popup opens, so that its texts are laid out in this language from the
        // start.
        LocalizeProvider::ApplyLocale(language);
        const Ref<RuruzuzaZirurRewardPopup> popup = GameServices::UI().OpenPopup<RuruzuzaZirurRewardPopup>();
        ASSERT_TRUE(popup);
        popup->Set(boxStep, nullptr);
        RunFor(0.5);
        // Straight to the rewards in their row, grown to their size there.
        popup->Advance();
        RunFor(0.1);
        const Rect hint = inkOf(*popup->Object().Find<Label>("Popup/Content/TapToClaim"));
        for (const char* reward : {"Popup/Content/Row/Reward_0/Count", "Popup/Content/Row/Reward_1/Count"})
        {
            const Label& count = *popup->Object().Find<Label>(reward);
            // The hint's length changes with the language, and so may the room it leaves below the
            // counts.
            EXPECT_FALSE(inkOf(count).Overlaps(hint)) << language << ": " << count.Text();
        }
        // Closes the popup and lets half a second pass, so the next language starts with a fresh
        // one.
        popup->CloseImmediate();
        RunFor(0.5);
    }
}

TEST_F(RuruzuzaZirurScreensTest, ThePanelsCallReadsOnTwoLinesBetweenTheCardsTopAndItsBarOnEveryPhone)
{
    RegisterRuruzuzaZirurScreens();
    LocalizeInitializer::Initialized();
    // Where the letters of a label lie on the screen, in pixels.
    const auto inkOf = [](const Label& label) {
        return label.GetRect().ScreenMatrix().MapRect(label.LaidOut().Bounds());
    };
    const std::string progress = "Panel/SafeArea/Header/Progress";
    for (const Vec2Int screen : {Vec2Int{480, 800}, Vec2Int{540, 960}, Vec2Int{720, 1280}})
    {
        // The size is changed before the panel opens, and each size gets a panel of its own.
        Screen::SetSize(screen.x, screen.y);
        const Ref<RuruzuzaZirurPanel> panel = GameServices::UI().OpenPanel<RuruzuzaZirurPanel>();
        ASSERT_TRUE(panel);
        for (const char* language : {"en", "ko", "ja"})
        {
            LocalizeProvider::ApplyLocale(language);
            // Binds the panel again after the change of language. The two seconds after it let the
            // panel settle before it is measured.
            panel->Set();
            RunFor(2.0);
            const std::string where = Format("{0}x{1} {2}", screen.x, screen.y, language);
            const Label& call = *panel->Object().Find<Label>(progress + "/Desc");
            const Label& bar = *panel->Object().Find<Label>(progress + "/Bar/Text");
            const Rect ink = inkOf(call);
            // Two lines are the limit, and the text must fit its box as well: a layout can keep to
            // two lines and still overflow.
            EXPECT_LE(call.LaidOut().LineCount(), 2) << where;
            EXPECT_FALSE(call.LaidOut().Overflows()) << where << ": " << call.Text();
            // Text that shrinks to fit may go down to four fifths of the bar's size: against a bar
            // at 30, the call needs at least 24.
            EXPECT_GE(call.LaidOut().FontSize(), bar.LaidOut().FontSize() * 0.8f)
                << where << ": the call reads much smaller than the bar's " << bar.Text();
            // Here the height counts in screen pixels for each line, so two lines need 32
            // together. A small phone can fail this even when the font ratio holds.
            EXPECT_GE(ink.height / static_cast<float>(call.LaidOut().LineCount()), 16.0f)
                << where << ": a line of the call is too small to read";
            const Rect card = panel->Object().Find<UiRect>(progress)->ScreenRect();
            const Rect barBox = panel->Object().Find<UiRect>(progress + "/Bar")->ScreenRect();
            const Rect reward = panel->Object().Find<UiRect>(progress + "/NextReward/Icon")->ScreenRect();
            // Upwards is up on the screen too.
            EXPECT_LE(ink.YMax(), card.YMax()) << where << ": the call runs over the card's top";
            // The lower edge of the letters against the upper edge of the bar.
            EXPECT_GE(ink.y, barBox.YMax()) << where << ": the call runs into the bar";
            // The call is written to the left of the next reward's icon and must end before it.
            EXPECT_LT(ink.XMax(), reward.x) << where << ": the call runs into the next reward";
        }
        panel->CloseImmediate();
        RunFor(0.5);
    }
}

TEST_F(RuruzuzaZirurScreensTest, ThePanelCoversTheScreenWhateverItsShape)
{
    RegisterRuruzuzaZirurScreens();
    // Shapes unlike the reference screen, for which a scene of fixed size would leave strips
    // uncovered.
    for (const Vec2Int shape : OtherScreenShapes)
    {
        Screen::SetSize(shape.x, shape.y);
        const Ref<RuruzuzaZirurPanel> panel = GameServices::UI().OpenPanel<RuruzuzaZirurPanel>();
        ASSERT_TRUE(panel);
        panel->Set();
        RunFor(2.0);
        EXPECT_TRUE(CoversTheScreen(*panel->Object().Find<UiRect>("Panel/Scene")));
        const Rect close = panel->Object().Find<UiRect>("Panel/SafeArea/Header/CloseButton")->ScreenRect();
        // The button's right edge must lie within 60 pixels of the screen's. A header laid out for
        // the reference width would miss this on a wider screen.
        EXPECT_GT(close.XMax(), Screen::Size().x - 60.0f) << "in the screen's corner, not the reference's";
        panel->CloseImmediate();
        RunFor(0.5);
    }
}

TEST_F(RuruzuzaZirurScreensTest, TheBadgesNextRewardReadsAsLargeAsItsBarWithinTheIconAtTheScreensEdge)
{
    // The column has no canvas here, so the test compares world rectangles instead of screen ones.
    UiRect& column = UiRect::Create("Column");
    RuruzuzaZirurLobbyProgress::Build(column);
    const UiRect& icon = *column.Object().FindDescendant("RuruzuzaZirurIcon")->Get<UiRect>();
    const Rect bounds = icon.WorldRect();
    // The icon stands at the edge of the screen, so a part that reaches out of its bounds could be
    // cut off.
    for (const char* part : {"NextReward", "NextReward/Icon", "NextReward/Count"})
    {
        const Rect rect = icon.Object().Find<UiRect>(part)->WorldRect();
        EXPECT_GE(rect.x, bounds.x) << part;
        EXPECT_LE(rect.XMax(), bounds.XMax()) << part;
    }
    const auto inkOf = [](const Label& label) {
        return label.Object().WorldMatrix().MapRect(label.LaidOut().Bounds());
    };
    Label& bar = *icon.Object().Find<Label>("Bar/Text");
    // A long value, so that the bar's text takes up as much room as it may need beside the reward.
    bar.SetText("1043/2200");
    Label& amount = *icon.Object().Find<Label>("NextReward/Count");
    // The widest amount of the ladder.
    amount.SetText("4,000");
    const Rect amountInk = inkOf(amount);
    // Compares the height of the letters themselves: the amount needs at least four fifths of the
    // bar text's height.
    EXPECT_GE(amountInk.height, inkOf(bar).height * 0.8f) << "as readable as the bar's text";
    EXPECT_GE(amountInk.x, bounds.x);
    EXPECT_LE(amountInk.XMax(), bounds.XMax());
    EXPECT_FALSE(amountInk.Overlaps(inkOf(bar)));
    EXPECT_FALSE(amountInk.Overlaps(icon.Object().Find<UiRect>("NextReward/Icon")->WorldRect()));
}

TEST_F(RuruzuzaZirurScreensTest, TheBadgesTextsStandApartInAFullColumnOnSmallScreens)
{
    LocalizeInitializer::Initialized();
    // Where the letters of a label lie on the screen, in pixels.
    const auto inkOf = [](const Label& label) {
        return label.GetRect().ScreenMatrix().MapRect(label.LaidOut().Bounds());
    };
    // Two boxes are apart when a gap separates them on one axis, whichever it is. With a gap of 1,
    // a box ending at 10 needs its neighbour to start at 11 or later; merely touching fails.
    const auto apart = [](const Rect& a, const Rect& b) {
        constexpr float Gap = 1.0f;
        return a.XMax() + Gap <= b.x || b.XMax() + Gap <= a.x || a.YMax() + Gap <= b.y || b.YMax() + Gap <= a.y;
    };
    for (const Vec2Int screen : {Vec2Int{480, 800}, Vec2Int{540, 960}, Vec2Int{720, 1280}})
    {
        for (const char* language : {"en", "ko", "ja"})
        {
            Screen::SetSize(screen.x, screen.y);
            LocalizeProvider::ApplyLocale(language);
            // A column of eight or nine icons is shrunk as far as it goes.
            UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column");
            // The smallest scale the column fit allows, which makes this the hardest case for
            // readable text.
            column.Object().SetLocalScale(Lobby::UI_LobbySideIconColumnFit::MinScale);
            RuruzuzaZirurLobbyProgress::Build(column);
            const SceneObject& icon = *column.Object().FindDescendant("RuruzuzaZirurIcon");
            // The widest values of the ladder.
            icon.Find<Label>("Multiplier/Text")->SetText("x100");
            icon.Find<Label>("Bar/Text")->SetText("1043/2200");
            icon.Find<Label>("NextReward/Count")->SetText("4,000");
            // Looked up after the change of language, so each round measures the word it would
            // really show.
            icon.Find<Label>("Tag/Text")->SetText(Loc::Get("Time_Ended"));
            Step();
            const std::string where = Format("{0}x{1} {2}", screen.x, screen.y, language);
            const std::vector<std::string> texts = {"Multiplier/Text", "Bar/Text", "NextReward/Count", "Tag/Text"};
            for (std::size_t a = 0; a < texts.size(); ++a)
            {
                const Rect ink = inkOf(*icon.Find<Label>(texts[a]));
                // Distance alone is not enough, since tiny letters would keep apart easily. They
                // must also be at least 5 pixels high.
                EXPECT_GE(ink.height, 5.0f) << where << ": " << texts[a] << " is too small to read";
                // Starting after a compares each pair once, six pairs for the four texts.
                for (std::size_t b = a + 1; b < texts.size(); ++b)
                    EXPECT_TRUE(apart(ink, inkOf(*icon.Find<Label>(texts[b]))))
                        << where << ": " << texts[a] << " runs into " << texts[b];
            }
            const Rect rocket = icon.Find<UiRect>("Decos/Picture")->ScreenRect();
            const Rect bar = icon.Find<UiRect>("Bar")->ScreenRect();
            // Checked against pictures as well as texts: the amount must touch neither the rocket
            // nor the bar's box, which is larger than its text.
            const Rect amount = inkOf(*icon.Find<Label>("NextReward/Count"));
            EXPECT_TRUE(apart(amount, rocket)) << where << ": the next reward's amount lies on the rocket";
            EXPECT_TRUE(apart(amount, bar)) << where << ": the next reward's amount lies on the bar";
            EXPECT_TRUE(apart(inkOf(*icon.Find<Label>("Multiplier/Text")), rocket))
                << where << ": the multiplier lies on the rocket";
            // The parent is the canvas made for this round, so destroying it removes the column
            // too and the next round starts on an empty screen.
            column.Object().Parent()->Destroy();
            Step();
        }
    }
}

TEST_F(RuruzuzaZirurScreensTest, TheBadgesValuesStayWithinItsIconClearOfItsTagAndTheRocketsBody)
{
    // The multiplier's pill rose past the icon's top towards the tag of the icon above, and the bar hid the rocket.
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column");
    RuruzuzaZirurLobbyProgress::Build(column);
    const SceneObject& icon = *column.Object().FindDescendant("RuruzuzaZirurIcon");
    // Filled with wide values, since short ones could stay inside the icon by luck.
    icon.Find<Label>("Multiplier/Text")->SetText("x100");
    icon.Find<Label>("NextReward/Count")->SetText("4,000");
    Step();
    const Rect bounds = icon.Get<UiRect>()->ScreenRect();
    const Rect tag = icon.Find<UiRect>("Tag")->ScreenRect();
    for (const char* part : {"Multiplier", "NextReward/Icon", "NextReward/Count", "Bar", "Decos/Picture"})
    {
        const Rect rect = icon.Find<UiRect>(part)->ScreenRect();
        // The intersection equals the part itself only when the part lies wholly inside the icon.
        EXPECT_EQ(bounds.Intersection(rect), rect) << part << " reaches out of the icon";
        EXPECT_FALSE(rect.Overlaps(tag)) << part << " lies on the tag";
    }
    const Rect rocket = icon.Find<UiRect>("Decos/Picture")->ScreenRect();
    const Rect bar = icon.Find<UiRect>("Bar")->ScreenRect();
    // The bar may cross the rocket's foot but cover no more than a fifth of its height: 10 pixels
    // of a rocket 50 high.
    EXPECT_LE(rocket.Intersection(bar).height, rocket.height * 0.2f) << "the bar covers the rocket";
}

TEST_F(RuruzuzaZirurScreensTest, TheBadgeKeepsWhatThePlayerSawLastUntilItsGainPlays)
{
    RuruzuzaZirurDevActions dev = RuruzuzaZirurRuntime::CreateDevActions();
    // Unlocked before the badge is built, so that it starts with the values of an open ladder.
    ASSERT_TRUE(dev.Unlock());
    UiRect& column = Canvas::Create("Lobby").GetRect().CreateChild("Column");
    RuruzuzaZirurLobbyProgress::Build(column);
    Step();
    const SceneObject& icon = *column.Object().FindDescendant("RuruzuzaZirurIcon");
    // Reads the label anew at each call, so the same helper serves before and after the refresh.
    const auto shown = [&icon](std::string_view part) { return icon.Find<Label>(part)->Text(); };
    const std::string bar = shown("Bar/Text");
    const std::string multiplier = shown("Multiplier/Text");
    const std::string nextReward = shown("NextReward/Count");

    // Back from a few stages: the lobby has still to play what they earned.
    dev.AddWins(3);
    // Without a pending gain the checks below would prove nothing about holding it back.
    ASSERT_TRUE(RuruzuzaZirurLobbyProgress::HasPendingGain());
    // A plain refresh must not jump ahead to the new values. The wins have raised the multiplier
    // to x25, yet the badge keeps its old texts until the gain is played.
    RuruzuzaZirurLobbyProgress::RefreshActive();
    EXPECT_EQ(shown("Bar/Text"), bar);
    EXPECT_EQ(shown("Multiplier/Text"), multiplier);
    EXPECT_EQ(shown("NextReward/Count"), nextReward);
}

TEST_F(RuruzuzaZirurScreensTest, TheClearBoardCountsDownToTheLaddersEnd)
{
    // Chosen so that the cycle ends between nine and ten minutes later; the label drops the
    // seconds and reads "9m".
    SetNow(DateTime(2026, 3, 6, 7, 50, 30));
    RuruzuzaZirurDevActions dev = RuruzuzaZirurRuntime::CreateDevActions();
    ASSERT_TRUE(dev.Unlock());
    dev.AddWins(1);
    UiRect& slot = Canvas::Create("Screen").GetRect();
    RuruzuzaZirurClearBoard& board = RuruzuzaZirurClearBoard::Create(slot);
    board.ShowCurrent(5);
    const Ref<Label> remaining = slot.Object().Find<Label>("RuruzuzaZirurBoard/Card/Remaining/Text");
    ASSERT_TRUE(remaining);
    EXPECT_EQ(remaining->Text(), "9m");

    // Just over a minute, so the label has to pass exactly one change of minute while the board
    // stays open.
    RunFor(61.0);
    EXPECT_EQ(remaining->Text(), "8m");
    // Moves the clock past the end of the cycle. The board then has 1.5 seconds to notice it by
    // itself, without another ShowCurrent.
    Advance(9 * SecondsPerMinute);
    RunFor(1.5);
    EXPECT_EQ(remaining->Text(), "Ended");
}

TEST_F(RuruzuzaZirurScreensTest, TheClearBoardSkipsPastTheBoardItWaitsFor)
{
    UiRect& slot = Canvas::Create("Screen").GetRect();
    RuruzuzaZirurClearBoard& board = RuruzuzaZirurClearBoard::Create(slot);
    StandingBoard earlier;
    IClearSlotPresenter* const waitFor[] = {&earlier};
    // Asks for a change from x5 to x10 after the earlier board, with 0.35 seconds for the
    // handover.
    board.Bind(std::pair{5, 10}, waitFor, 0.35f);
    Step(60);
    EXPECT_TRUE(board.IsWaiting());
    // While it waits, the board must not push the earlier one out of the slot.
    EXPECT_TRUE(earlier.yields.empty());

    // Skipping ends the wait although the earlier board is still presenting, and makes it yield in
    // 0 seconds instead of 0.35.
    board.Skip();
    EXPECT_FALSE(board.IsWaiting());
    EXPECT_TRUE(board.IsVisible());
    EXPECT_THAT(earlier.yields, testing::ElementsAre(0.0f));

    // With a multiplier of 0 or 1 there is nothing to lose, so no drop is shown and the board left
    // visible by Skip is hidden.
    for (const int from : {0, 1})
    {
        board.ShowDropAfterGiveUp(from);
        EXPECT_FALSE(board.IsVisible()) << from;
    }
    board.ShowDropAfterGiveUp(25);
    EXPECT_TRUE(board.IsVisible());
    // A retry shows the board only with both a snapshot and the flag; each is taken away in turn.
    EXPECT_FALSE(RuruzuzaZirurClearBoard::ShouldShowOnRetry(std::nullopt, true));
    EXPECT_FALSE(RuruzuzaZirurClearBoard::ShouldShowOnRetry(Snapshot(State::Active, 1, 0), false));
    EXPECT_TRUE(RuruzuzaZirurClearBoard::ShouldShowOnRetry(Snapshot(State::Active, 1, 0), true));
}

struct RuruzuzaZirurExitTest : FeatureTest
{
    // The functions set by these tests capture local variables by reference and are kept in static
    // state. Resetting them here stops a later test from calling into variables that no longer
    // exist.
    ~RuruzuzaZirurExitTest() override { RuruzuzaZirurExitRuntime::ResetForTests(); }
};

TEST_F(RuruzuzaZirurExitTest, TheStreakBreaksOnlyForARun)
{
    int breaks = 0;
    std::int64_t token = 0;
    // The three functions give the current run's token, decide whether leaving puts the streak at
    // risk, and break the streak. The first reads token by reference, so the test can start a run
    // later by assigning to it.
    RuruzuzaZirurExitRuntime::ConfigureForTests([&] { return token; }, [](std::int64_t) { return true; },
                                                [&](std::int64_t) { return ++breaks > 0; });
    // A token of 0 means no run. The risk function would answer true, but it must not count, and
    // accepting the exit breaks nothing.
    EXPECT_FALSE(RuruzuzaZirurExitRuntime::ShouldShowWarning());
    EXPECT_FALSE(RuruzuzaZirurExitRuntime::RouteAccepted(Game::StageExitIntent::Home, "Test"));
    token = 7;
    EXPECT_TRUE(RuruzuzaZirurExitRuntime::ShouldShowWarning());
    EXPECT_TRUE(RuruzuzaZirurExitRuntime::RouteAccepted(Game::StageExitIntent::Retry, "Test"));
    // Asking for the warning leaves the streak alone; the accepted exit breaks it once.
    EXPECT_EQ(breaks, 1);

    // With a run in progress both remaining functions throw. Leaving the level must still work, so
    // each error is logged and answered with false.
    RuruzuzaZirurExitRuntime::ConfigureForTests([] { return 7; },
                                                [](std::int64_t) -> bool { throw InvalidOperationError("gone"); },
                                                [](std::int64_t) -> bool { throw InvalidOperationError("gone"); });
    EXPECT_FALSE(RuruzuzaZirurExitRuntime::ShouldShowWarning());
    EXPECT_FALSE(RuruzuzaZirurExitRuntime::RouteAccepted(Game::StageExitIntent::Home, "Popup"));
    // Taking the errors also checks their order, warning first, and that the second names the
    // place the exit came from.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("treating as silent"),
                                                   testing::HasSubstr("[Popup] Ruruzuza Zirur streak break failed")));
    // Empty functions are refused when they are set, before an exit could call one.
    EXPECT_THROW(RuruzuzaZirurExitRuntime::ConfigureForTests({}, {}, {}), ArgumentError);
}

TEST_F(RuruzuzaZirurExitTest, TheContinuePanelStandsInOnlyWhileTheStreakIsAtRisk)
{
    // Read by reference at each Refresh, so flipping it changes the answer without configuring the
    // runtime again.
    bool atRisk = false;
    RuruzuzaZirurExitRuntime::ConfigureForTests([] { return 7; }, [&](std::int64_t) { return atRisk; },
                                                [](std::int64_t) { return true; });
    UiRect& slot = Canvas::Create("Screen").GetRect();
    SceneObject& picture = slot.CreateChild("Picture").Object();
    // The panel is given the objects it replaces: it turns them off while it shows and on again
    // when it hides. It starts hidden.
    RuruzuzaZirurContinuePanel& panel = RuruzuzaZirurContinuePanel::Create(slot, {picture});
    EXPECT_FALSE(panel.Object().IsActiveSelf());

    panel.Refresh();
    EXPECT_FALSE(panel.Object().IsActiveSelf());
    EXPECT_TRUE(picture.IsActiveSelf());

    atRisk = true;
    panel.Refresh();
    EXPECT_TRUE(panel.Object().IsActiveSelf());
    EXPECT_FALSE(picture.IsActiveSelf());

    // Hiding brings the picture back even though the streak is still at risk, so the slot is never
    // left empty.
    panel.Hide();
    EXPECT_FALSE(panel.Object().IsActiveSelf());
    EXPECT_TRUE(picture.IsActiveSelf());
}

TEST_F(RuruzuzaZirurExitTest, TheWarningCardNamesTheMultiplier)
{
    // At x1 there is no multiplier worth naming, so the general text is used. From higher ones the
    // card and the list name the value.
    EXPECT_EQ(RuruzuzaZirurExitWarningPresenter::CardMessage(1),
              "If you exit the level, your Ruruzuza Zirur multiplier will reset!");
    EXPECT_EQ(RuruzuzaZirurExitWarningPresenter::CardMessage(10),
              "You will lose your <color=#B05CFF>x10</color> multiplier!");
    EXPECT_EQ(RuruzuzaZirurExitWarningPresenter::ListLabel(1), "Ruruzuza Zirur multiplier");
    EXPECT_EQ(RuruzuzaZirurExitWarningPresenter::ListLabel(25), "x25 multiplier");
    // An empty look is allowed: the card then keeps a scale of 1 and goes without an illustration.
    const Game::ContentExitWarningPresentation card =
        RuruzuzaZirurExitWarningPresenter::Present(Game::StageExitIntent::Retry, {}, 5);
    EXPECT_EQ(card.ConfirmLabel, "Retry");
    EXPECT_FLOAT_EQ(card.ListIconScale, 1.0f);
    EXPECT_FALSE(card.Illustration);
}

TEST_F(RuruzuzaZirurExitTest, TheWarningCardsGaugeFallsFromTheMultiplierAtStakeAgainAndAgain)
{
    RuruzuzaZirurDevActions dev = RuruzuzaZirurRuntime::CreateDevActions();
    ASSERT_TRUE(dev.Unlock());
    // Three wins put x25 at stake, which gives the marker three steps to fall: x10, x5 and x1.
    ASSERT_EQ(dev.AddWins(3), 3);
    ASSERT_EQ(dev.Snapshot().Multiplier, 25);
    UiRect& slot = Canvas::Create("Screen").GetRect();
    SceneObject& card = RuruzuzaZirurExitWarningView::Make().Instantiate(slot.Object());
    const Ref<UiRect> marker = card.Find<UiRect>("Gauge/Track/Marker");
    const Ref<Label> label = card.Find<Label>("Gauge/Track/Marker/Label");
    ASSERT_TRUE(marker && label);

    card.Get<RuruzuzaZirurExitWarningView>()->Play();
    // Read straight after Play, before a frame can move the marker, as the place it must return
    // to.
    const float atStake = marker->AnchoredPosition().x;
    const auto expectShown = [&](const std::string& text, bool atTheStake, const char* when) {
        EXPECT_EQ(label->Text(), text) << when;
        // An exact comparison on purpose: each round has to put the marker back on the very same
        // spot, not near it.
        EXPECT_EQ(marker->AnchoredPosition().x == atStake, atTheStake) << when;
    };
    expectShown("x25", true, "at once");
    // Waits 0.8 s, glides down three steps in 0.9 s, rests 0.6 s at the lowest step, and starts over.
    RunFor(2.0);
    expectShown("x1", false, "resting at the lowest step");
    // 2.7 seconds in. A round lasts 0.8 + 0.9 + 0.6 = 2.3, so the second one is 0.4 into its
    // opening wait.
    RunFor(0.7);
    expectShown("x25", true, "back at the stake");
    // 4.3 seconds in. The second fall ended at 2.3 + 1.7 = 4.0, and the rest lasts until 4.6.
    RunFor(1.6);
    expectShown("x1", false, "after the second fall");

    card.Get<RuruzuzaZirurExitWarningView>()->Stop();
    // Had the loop gone on, it would now be 7.3 seconds in, 0.4 into its fourth round and back at
    // x25. Staying at x1 proves that Stop ended it.
    RunFor(3.0);
    expectShown("x1", false, "stopped");
}
} // namespace
} // namespace Pourwell::RuruzuzaZirur
