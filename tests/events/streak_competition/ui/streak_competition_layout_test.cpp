/*
 * Checks the arithmetic and the texts behind the competition's screens, mostly without building
 * any of them. The crowd layout places participants in rows, the planner turns a result into an
 * ordered list of actions, and the player runs such a list against a view over time. The
 * presenters turn numbers into labels, offsets and visibility. Tests that need localized texts, a
 * running clock or scene objects use the services fixture, and the others are plain functions of
 * their arguments.
 */
#include "engine/canvas/ui_rect.h"
#include "events/streak_competition/ui/streak_competition_ambient_motions.h"
#include "events/streak_competition/ui/streak_competition_crowd_layout.h"
#include "events/streak_competition/ui/streak_competition_icon_presenter.h"
#include "events/streak_competition/ui/streak_competition_panel_presenter.h"
#include "events/streak_competition/ui/streak_competition_participant_view.h"
#include "events/streak_competition/ui/streak_competition_presentation.h"
#include "support/services/services_test.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace Pourwell::StreakCompetition
{
namespace
{
using Kind = StreakCompetitionPresentationActionKind;
namespace Crowd = StreakCompetitionCrowdLayout;
namespace Presenter = StreakCompetitionPanelPresenter;
namespace Planner = StreakCompetitionPresentationPlanner;

constexpr Vec2 Area{800.0f, 420.0f};

TEST(StreakCompetitionCrowdLayoutTest, RowsFollowTheEllipse)
{
    // Pairs of participant count and expected rows: more people in the same area need more rows,
    // from one row for 2 people to four for 28.
    const std::vector<std::tuple<int, int>> rowCounts{{1, 1}, {2, 1}, {5, 2}, {10, 3}, {28, 4}};
    for (const auto& [count, rows] : rowCounts)
        EXPECT_EQ(Crowd::RowCount(Area, count), rows) << count;
    // The middle rows are the longest, as the ellipse is widest there, and the rows must add up to
    // the count: 6 + 8 + 8 + 6 = 28.
    EXPECT_EQ(Crowd::DistributeRows(4, 28), (std::vector<int>{6, 8, 8, 6}));
    EXPECT_EQ(Crowd::DistributeRows(3, 10), (std::vector<int>{3, 4, 3}));
    // No row holds two, so the empty one cannot borrow.
    EXPECT_EQ(Crowd::DistributeRows(3, 2), (std::vector<int>{1, 1, 0}));
}

TEST(StreakCompetitionCrowdLayoutTest, WithoutJitterTheRowsAreCentredAndEvenlySpaced)
{
    std::array<Vec2, 28> points{};
    Crowd::Fill(Area, 28, 0.0f, 20260827, points);
    // Four rows share the height of 420, so they lie 105 apart, from 157.5 down to -157.5.
    // Neighbours are 100 apart: the row of six runs from -250 to 250 and the rows of eight from
    // -350 to 350. The indexes listed are the first and last of each row, numbered from the top
    // left: 0 to 5, 6 to 13, 14 to 21 and 22 to 27.
    const std::vector<std::pair<std::size_t, Vec2>> expected{
        {0, {-250, 157.5f}},  {5, {250, 157.5f}},  {6, {-350, 52.5f}},    {13, {350, 52.5f}},
        {14, {-350, -52.5f}}, {21, {350, -52.5f}}, {22, {-250, -157.5f}}, {27, {250, -157.5f}},
    };
    for (const auto& [index, point] : expected)
    {
        EXPECT_FLOAT_EQ(points[index].x, point.x) << index;
        EXPECT_FLOAT_EQ(points[index].y, point.y) << index;
    }
}

TEST(StreakCompetitionCrowdLayoutTest, TheSameSeedDrawsTheSameCrowd)
{
    std::array<Vec2, 28> first{};
    std::array<Vec2, 28> second{};
    Crowd::Fill(Area, 28, 20.0f, 20260827, first);
    Crowd::Fill(Area, 28, 20.0f, 20260827, second);
    EXPECT_EQ(first, second);
    std::array<Vec2, 28> still{};
    // The layout without jitter is the reference: the jitter of 20 is a limit on each axis, so a
    // point may not stray further than that from its place.
    Crowd::Fill(Area, 28, 0.0f, 20260827, still);
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_LE(std::abs(first[i].x - still[i].x), 20.0f);
        EXPECT_LE(std::abs(first[i].y - still[i].y), 20.0f);
    }

    std::array<int, 28> order{};
    std::array<int, 28> again{};
    Crowd::ShuffleOrder(28, 20260827, order);
    Crowd::ShuffleOrder(28, 20260827, again);
    EXPECT_EQ(order, again);
    // 28 distinct values mean that no participant is drawn twice or left out by the shuffle.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 28u);
    EXPECT_NE(order[0], 0);
}

TEST(StreakCompetitionPlannerTest, RevealCountsUpToTheGroup)
{
    // The player belongs to the group, so even a group of 0 shows one person: the reveal of the
    // player, then a count of 1.
    const StreakCompetitionPresentationPlan single = Planner::ParticipantReveal(0);
    ASSERT_EQ(single.Actions.size(), 2u);
    EXPECT_EQ(single.Actions[0].Kind, Kind::RevealPlayer);
    EXPECT_EQ(single.Actions[1].Count, 1);

    const StreakCompetitionPresentationPlan group = Planner::ParticipantReveal(100);
    // Each person takes two actions, a reveal and a new count. The first pair is the player's, so
    // participant 0 comes at action 2, and the last count equals the size of the group.
    ASSERT_EQ(group.Actions.size(), 200u);
    EXPECT_EQ(group.Actions[2].Kind, Kind::RevealParticipant);
    EXPECT_EQ(group.Actions[2].ParticipantIndex, 0);
    EXPECT_EQ(group.Actions.back().Count, 100);
}

TEST(StreakCompetitionPlannerTest, AWinMovesTogetherAndShowsAtMostThreeFalling)
{
    const std::vector<int> survivors{1, 2, 3};
    // The repeated 4 is taken once and the list stops at three, so 4, 9 and 2 fall and 7 is left
    // out. The order of the input is kept, and 2 falls although it is also listed among the
    // survivors.
    const std::vector<int> eliminated{4, 4, 9, 2, 7};
    const StreakCompetitionPresentationPlan step = Planner::StepAdvanced(2, 3, survivors, eliminated);
    EXPECT_EQ(step, Planner::Victory(2, 3, survivors, eliminated));
    ASSERT_EQ(step.Actions.size(), 4u);
    EXPECT_EQ(step.Actions[0].Kind, Kind::MoveAdvancers);
    EXPECT_EQ(step.Actions[0].ParticipantIndexes, survivors);
    std::vector<int> drops;
    for (std::size_t i = 1; i < step.Actions.size(); ++i)
    {
        EXPECT_EQ(step.Actions[i].Kind, Kind::DropParticipant);
        // In a win the others fall from the step just reached, 3, and not from the step left
        // behind, 2.
        EXPECT_EQ(step.Actions[i].FromStep, 3);
        drops.push_back(step.Actions[i].ParticipantIndex);
    }
    EXPECT_EQ(drops, (std::vector<int>{4, 9, 2}));
    // With nobody eliminated the plan is the move alone.
    EXPECT_EQ(Planner::StepAdvanced(0, 1, survivors, {}).Actions.size(), 1u);
}

TEST(StreakCompetitionPlannerTest, AFailureDropsThePlayerAtItsStep)
{
    const std::vector<int> eliminated{5, 6};
    const StreakCompetitionPresentationPlan failure = Planner::Failure(4, 5, std::vector<int>{1}, eliminated);
    ASSERT_EQ(failure.Actions.size(), 4u);
    EXPECT_EQ(failure.Actions[0].Kind, Kind::MoveSurvivors);
    EXPECT_EQ(failure.Actions[1].Kind, Kind::DropPlayer);
    // After a failure the drops start from the step the player was on, 4, unlike in a win. The
    // survivors move first, then the player falls, then the others in their order.
    EXPECT_EQ(failure.Actions[2].FromStep, 4);
    EXPECT_EQ(failure.Actions[3].ParticipantIndex, 6);
}

TEST(StreakCompetitionPanelPresenterTest, RulesAndPlaces)
{
    // The count is the total less the second number, held between 0 and the total: 7 - 3 = 4, 7 -
    // 9 gives 0 and 7 - (-2) gives 7.
    EXPECT_EQ(Presenter::VisibleRepresentativeCount(7, 3), 4);
    EXPECT_EQ(Presenter::VisibleRepresentativeCount(7, 7), 0);
    EXPECT_EQ(Presenter::VisibleRepresentativeCount(7, 9), 0);
    EXPECT_EQ(Presenter::VisibleRepresentativeCount(7, -2), 7);
    EXPECT_FALSE(Presenter::IsTubeTapAllowed(2, 3));
    EXPECT_TRUE(Presenter::IsTubeTapAllowed(3, 3));

    const Vec2 player = Presenter::ProfileOffset(Presenter::PlayerSlot, 1);
    EXPECT_FLOAT_EQ(player.x, 20.0f);
    // Compared with a tolerance, because the offset is computed in floats and need not hit the
    // decimal exactly.
    EXPECT_NEAR(player.y, -102.2f, 1e-4f);
    EXPECT_EQ(Presenter::ProfileOffset(3, 0), (Vec2{55, 28}));
    EXPECT_EQ(Presenter::ProfileOffset(9, 0), (Vec2{0, 0}));
    const Vec2 centre = Presenter::ProfileOffset(9, 2);
    EXPECT_FLOAT_EQ(centre.x, 20.0f);
    EXPECT_NEAR(centre.y, 0.07f * 230.0f - 70.0f, 1e-4f);

    // Three directions repeat in turn, so index 3 falls the same way as index 0.
    const std::array directions{Vec2{-160, -120}, Vec2{0, -190}, Vec2{160, -120}, Vec2{-160, -120}};
    for (int index = 0; index < static_cast<int>(directions.size()); ++index)
        EXPECT_EQ(Presenter::DropDirection(index), directions[static_cast<std::size_t>(index)]) << index;
    EXPECT_EQ(Presenter::TubeDescriptionPosition({10, 20}, 100, 60), (Vec2{10, 98}));
}

TEST(StreakCompetitionParticipantViewTest, ArcsRiseWithTheirLength)
{
    EXPECT_FLOAT_EQ(StreakCompetitionParticipantView::ArcControl({0, 0}, {100, 0}).y, 48.0f);
    // The arc grows more slowly than the distance: ten times the length lifts it from 48 to 150,
    // not to 480.
    EXPECT_FLOAT_EQ(StreakCompetitionParticipantView::ArcControl({0, 0}, {1000, 0}).y, 150.0f);
    // Halfway along, the control point weighs one half and each end a quarter: 0.5 * 100 = 50 on
    // both axes.
    EXPECT_EQ(StreakCompetitionParticipantView::QuadraticBezier({0, 0}, {50, 100}, {100, 0}, 0.5f), (Vec2{50, 50}));
}

TEST(StreakCompetitionIconPresenterTest, CountdownsHaveUncappedHours)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours run past 99 without wrapping into
    // days, and a negative time reads as zero.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {3725, "01:02:05"}, {360000, "100:00:00"}, {-4, "00:00:00"}, {59, "00:00:59"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(StreakCompetitionIconPresenter::FormatDuration(seconds), text) << seconds;
}

// Adds nothing of its own; it gives the tests that need services a suite name.
class StreakCompetitionTextsTest : public ServicesTest
{
};

TEST_F(StreakCompetitionTextsTest, TheHeaderAndTheIconReadAsThePlayerExpects)
{
    const StreakCompetitionPanelPresentation header = Presenter::Present(3, 7, 57, 3725);
    EXPECT_EQ(header.LevelsLabel, "3/7");
    EXPECT_EQ(header.TimerLabel, "01:02:05");
    EXPECT_EQ(header.RemainingLabel, "Complete 4 more levels to finish!");
    EXPECT_EQ(header.SurvivorLabel, "57");
    // One level left takes the singular form of the text.
    EXPECT_EQ(Presenter::Present(6, 7, 0, 0).RemainingLabel, "Complete 1 more level to finish!");
    // Progress is cut to the total, and a total of 0 is shown as 1, so the label can never read
    // 9/7 or 0/0.
    EXPECT_EQ(Presenter::Present(9, 7, 0, 0).LevelsLabel, "7/7");
    EXPECT_EQ(Presenter::Present(0, 0, 0, 0).LevelsLabel, "0/1");

    using enum StreakCompetitionState;
    const StreakCompetitionIconPresentation locked = StreakCompetitionIconPresenter::Present(Ready, 0, true, 30);
    // A locked icon stays visible to announce its level, but has no red dot, as there is nothing
    // to do yet.
    EXPECT_TRUE(locked.IsVisible && locked.IsLocked && !locked.ShowRedDot);
    EXPECT_EQ(locked.Label, "Lv.30");
    EXPECT_TRUE(StreakCompetitionIconPresenter::Present(Ready, 0, false, 30).ShowRedDot);
    EXPECT_EQ(StreakCompetitionIconPresenter::Present(FailurePending, 0, false, 30).Label, "Tap to Continue");
    for (const StreakCompetitionState hidden : {None, Completed, Expired, Claimed})
        EXPECT_FALSE(StreakCompetitionIconPresenter::Present(hidden, 10, false, 30).IsVisible);
}

/// A view with nothing to animate: the plan keeps its timing with gaps.
class EmptyView final : public IStreakCompetitionPresentationView
{
public:
    void SetPresentationInputEnabled(bool enabled) override { inputs.push_back(enabled); }
    std::optional<Tween> RevealPlayer(float) override { return std::nullopt; }
    std::optional<Tween> RevealParticipant(int, float) override { return std::nullopt; }
    void SetParticipantCount(int count) override { counts.push_back(count); }
    std::optional<Tween> MoveAdvancers(std::span<const int>, int, float) override { return std::nullopt; }
    std::optional<Tween> MoveSurvivors(std::span<const int>, int, float) override { return std::nullopt; }
    std::optional<Tween> DropPlayer(float) override { return std::nullopt; }
    std::optional<Tween> DropParticipant(int, int, float) override { return std::nullopt; }

    // Every call is recorded in order, so a test can see when input was blocked or released and
    // how far the count got.
    std::vector<bool> inputs;
    std::vector<int> counts;
};

TEST_F(StreakCompetitionTextsTest, APlanPlaysItsGapsAndALaterPlanCutsTheFirstShort)
{
    SceneObject& owner = SceneObject::Create("Owner");
    EmptyView view;
    StreakCompetitionPresentationPlayer player;
    int firstDone = 0;
    int secondDone = 0;
    const StreakCompetitionPresentationPlan reveal = Planner::ParticipantReveal(40);
    // The plan and the view are passed by address, so both are locals that live until the end of
    // the test.
    player.Play(owner, &reveal, &view, [&] { ++firstDone; });
    RunFor(0.5);
    const std::vector<int> eliminated{1, 2};
    const StreakCompetitionPresentationPlan step = Planner::StepAdvanced(0, 1, std::vector<int>{3}, eliminated);
    player.Play(owner, &step, &view, [&] { ++secondDone; });
    EXPECT_TRUE(player.IsPlaying());
    // One move of 0.65 and two drops of 0.32 make 1.29 seconds. The run stops 0.1 short of that,
    // when the plan must still be playing, and the next 0.3 carry it past its end.
    RunFor(0.65 + 2 * 0.32 - 0.1);
    EXPECT_EQ(secondDone, 0);
    RunFor(0.3);
    // A plan that is cut short never reports that it is done.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(player.IsPlaying());
    // Each Play blocks input, and the plan that reaches its end releases it. Had the first plan
    // released it when it was cut, there would be another true in between.
    EXPECT_EQ(view.inputs, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(view.counts.empty());
    // The reveal was stopped after half a second, before its count reached 40.
    EXPECT_LT(view.counts.back(), 40);
}
} // namespace
} // namespace Pourwell::StreakCompetition

namespace Pourwell::StreakCompetition
{
namespace
{
TEST(StreakCompetitionAmbientMotionsTest, TheMiddleSharkKeepsTheNominalCycle)
{
    const StreakCompetitionSharkAnimator sharks;
    EXPECT_FLOAT_EQ(sharks.CycleOf(1, 3), 7.5f);
    // The outer sharks are 12 percent faster and slower, 6.6 and 8.4 seconds, so the three do not
    // swim in step.
    EXPECT_FLOAT_EQ(sharks.CycleOf(0, 3), 7.5f * 0.88f);
    EXPECT_FLOAT_EQ(sharks.CycleOf(2, 3), 7.5f * 1.12f);
}

TEST_F(StreakCompetitionTextsTest, TheFirstTubeTakesTheOnlyWaterWhereverItLies)
{
    UiRect& root = UiRect::Create("Tubes");
    // The far tube is created first and the near one shares its x with the water. The water must
    // follow the first tube all the same, so the pairing goes by order and not by distance.
    UiRect& far = root.CreateChild("TubeFar").Place({-500, 0}, {10, 10});
    UiRect& near = root.CreateChild("TubeNear").Place({100, 0}, {10, 10});
    UiRect& water = root.CreateChild("Water").Place({100, -10}, {10, 10});
    root.Add<StreakCompetitionTubeFloatAnimator>();
    RunFor(1.0);
    // The water keeps its authored distance of 10 below the tube while both float; the near tube
    // is at another point of its motion.
    EXPECT_FLOAT_EQ(water.AnchoredPosition().y + 10.0f, far.AnchoredPosition().y);
    EXPECT_NE(near.AnchoredPosition().y, far.AnchoredPosition().y);
    // Deactivating puts the authored positions back, so the float leaves no offset behind.
    root.Object().SetActive(false);
    EXPECT_EQ(water.AnchoredPosition(), (Vec2{100, -10}));
    EXPECT_EQ(near.AnchoredPosition(), (Vec2{100, 0}));
}
} // namespace
} // namespace Pourwell::StreakCompetition
