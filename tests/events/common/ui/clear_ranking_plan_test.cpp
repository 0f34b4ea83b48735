/*
 * Follows a finished level from its facts to the animation that shows the new rank. Eligibility
 * picks a board or none, the planner works out the ranks and scores before and after from the
 * final rows and the gain, and the choreographer turns that plan into timed steps. The list
 * scrolling and the tap gate are checked apart from this chain. Everything here runs on plain
 * values, without opening a popup.
 */
#include "events/common/ui/clear_ranking_plan.h"
#include "events/common/ui/clear_ranking_popup.h"

#include <gtest/gtest.h>

namespace Pourwell::ClearRanking
{
namespace
{
using enum ClearRankingStepKind;
using Leaderboard::LeaderboardState;

/// Ten rows with scores from 10 down to 1, the player holding the given place with one more point than before.
std::vector<ClearRankingRow> Board(int myRankAfter, int myScoreAfter)
{
    std::vector<ClearRankingRow> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back({.UserId = "bot" + std::to_string(i), .Score = 20 - 2 * i});
    // The player replaces the bot at that place, so the rank must be from 1 to 10. The bots score
    // 20, 18 and so on down to 2; Board(3, 16) therefore lacks bot2, which had 16.
    rows[myRankAfter - 1] = {.UserId = "me", .Score = myScoreAfter, .IsMe = true};
    return rows;
}

// Drops the times, so that the order of steps can be compared as one list.
std::vector<ClearRankingStepKind> Kinds(const std::vector<ClearRankingStep>& steps)
{
    std::vector<ClearRankingStepKind> kinds;
    for (const ClearRankingStep& step : steps)
        kinds.push_back(step.Kind);
    return kinds;
}

TEST(ClearRankingPlan, OnlyACountedClearOfAnActiveBoardIsAnimated)
{
    const ClearRankingFacts weekly{
        .persistsProductionProgress = true, .weeklyStateBefore = LeaderboardState::Active, .weeklyRecorded = true};
    EXPECT_EQ(ClearRankingEligibility::Decide(weekly), ClearRankingBoardKind::Weekly);

    // The weekly facts would qualify too, but on an arena run the arena board is chosen.
    const ClearRankingFacts arena{.persistsProductionProgress = true,
                                  .isArenaRun = true,
                                  .weeklyStateBefore = LeaderboardState::Active,
                                  .weeklyRecorded = true,
                                  .arenaStateBefore = Arena::ArenaState::Active,
                                  .arenaRecorded = true,
                                  .arenaMedalsGained = 3};
    EXPECT_EQ(ClearRankingEligibility::Decide(arena), ClearRankingBoardKind::Arena);

    // The first four each change one fact of the weekly case above. The fifth gains no medals, and
    // its valid weekly facts do not make it fall back to the weekly board. The last has no arena
    // state from before the clear.
    const std::vector<ClearRankingFacts> nothing{
        {.persistsProductionProgress = false, .weeklyStateBefore = LeaderboardState::Active, .weeklyRecorded = true},
        {.persistsProductionProgress = true, .weeklyStateBefore = LeaderboardState::NotJoined, .weeklyRecorded = true},
        {.persistsProductionProgress = true, .weeklyStateBefore = LeaderboardState::Active, .weeklyRecorded = false},
        {.persistsProductionProgress = true,
         .weeklyStateBefore = LeaderboardState::ResultPending,
         .weeklyRecorded = true},
        {.persistsProductionProgress = true,
         .isArenaRun = true,
         .weeklyStateBefore = LeaderboardState::Active,
         .weeklyRecorded = true,
         .arenaStateBefore = Arena::ArenaState::Active,
         .arenaRecorded = true,
         .arenaMedalsGained = 0},
        {.persistsProductionProgress = true,
         .isArenaRun = true,
         .arenaStateBefore = std::nullopt,
         .arenaRecorded = true,
         .arenaMedalsGained = 2},
    };
    for (const ClearRankingFacts& facts : nothing)
        EXPECT_EQ(ClearRankingEligibility::Decide(facts), std::nullopt);
}

TEST(ClearRankingPlan, TheBoardBeforeIsTheBoardAfterLessTheGain)
{
    // Six points lift the player from 10, level with bot5 and behind it by id, to 16 and third place.
    const std::optional<ClearRankingPlan> plan =
        ClearRankingPlanner::Build(ClearRankingBoardKind::Weekly, Board(3, 16), 6, 1234);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->MyRankAfter, 3);
    EXPECT_EQ(plan->MyScoreAfter, 16);
    EXPECT_EQ(plan->MyScoreBefore, 10);
    // Taking the gain off leaves 10 points. Ahead are the bots with 20, 18, 14 and 12, and bot5,
    // whose id sorts before the player's on the tie: five rows, so sixth place.
    EXPECT_EQ(plan->MyRankBefore, 6);
    EXPECT_TRUE(plan->EntersPodium);
    EXPECT_FALSE(plan->MovesInsidePodium);
    EXPECT_EQ(plan->RemainingSeconds, 1234);

    // Equal scores are ordered by id, so that every device agrees.
    const std::vector<ClearRankingRow> tied{{.UserId = "b", .Score = 5}, {.UserId = "a", .Score = 5, .IsMe = true}};
    // The player's row comes second in the input, so first place shows that the planner does not
    // rely on the order it is given.
    EXPECT_EQ(ClearRankingPlanner::Build(ClearRankingBoardKind::Weekly, tied, 1, 0)->MyRankAfter, 1);

    // There is no plan without a gain, nor for a board on which no row is the player's. The arena
    // board gets a plan, but the same rise does not count as entering a podium there.
    EXPECT_FALSE(ClearRankingPlanner::Build(ClearRankingBoardKind::Weekly, Board(3, 16), 0, 0));
    EXPECT_FALSE(ClearRankingPlanner::Build(ClearRankingBoardKind::Weekly, {{.UserId = "x", .Score = 1}}, 1, 0));
    EXPECT_FALSE(ClearRankingPlanner::Build(ClearRankingBoardKind::Arena, Board(3, 16), 6, 0)->EntersPodium);
}

TEST(ClearRankingPlan, TheTimelineOfARiseOntoThePodium)
{
    ClearRankingPlan plan{
        .Kind = ClearRankingBoardKind::Weekly, .MyRankBefore = 5, .MyRankAfter = 3, .Gained = 1, .EntersPodium = true};
    const std::vector<ClearRankingStep> steps = ClearRankingChoreographer::Plan(plan, 8);
    EXPECT_EQ(Kinds(steps), (std::vector{RowsIn, IconGather, ScoreRoll, Lift, Rise, PodiumLand, Drop, ShowContinue}));
    // The score roll and the lift start together once the icons have gathered, at 1.24 + 0.98 =
    // 2.22. The rise follows 0.533 later and lasts 1.1, so the landing and the drop both start at
    // 3.853.
    const std::vector<float> starts{0.0f, 1.24f, 2.22f, 2.22f, 2.753f, 3.853f, 3.853f, 5.687f};
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i].Start, starts[i], 1e-4f) << i;
    EXPECT_NEAR(steps[0].Duration, 1.14f, 1e-4f);
    EXPECT_NEAR(steps[1].Duration, 0.98f, 1e-4f);
    EXPECT_NEAR(steps[4].Duration, 1.1f, 1e-4f);
    EXPECT_NEAR(ClearRankingChoreographer::TotalUntilContinue(steps), 5.687f, 1e-4f);

    // The plan is filled in by hand, so the podium flags have to be changed along with the ranks.
    // A move from second to first swaps podium places instead of landing on one.
    plan.MyRankBefore = 2;
    plan.MyRankAfter = 1;
    plan.EntersPodium = false;
    plan.MovesInsidePodium = true;
    EXPECT_EQ(Kinds(ClearRankingChoreographer::Plan(plan, 8)),
              (std::vector{RowsIn, IconGather, ScoreRoll, Lift, Rise, PodiumSwap, Drop, ShowContinue}));
}

TEST(ClearRankingPlan, APlayerWhoKeepsTheRankOnlyLiftsAndDrops)
{
    const ClearRankingPlan plan{.MyRankBefore = 4, .MyRankAfter = 4, .Gained = 25};
    const std::vector<ClearRankingStep> steps = ClearRankingChoreographer::Plan(plan, -1);
    EXPECT_EQ(Kinds(steps), (std::vector{RowsIn, IconGather, ScoreRoll, Lift, Drop, ShowContinue}));
    EXPECT_NEAR(steps[1].Duration, 1.88f, 1e-4f);
    // With no rise between them, the drop starts as long after the lift as the rise does in the
    // timeline above.
    EXPECT_NEAR(steps[4].Start - steps[3].Start, 0.533f, 1e-4f);
    // With the 1.1 seconds for two ranks above, these values fit one second plus 0.05 for each
    // rank climbed.
    EXPECT_NEAR(ClearRankingTiming::RiseDuration(40), 3.0f, 1e-6f);
    EXPECT_NEAR(ClearRankingTiming::RiseDuration(1), 1.05f, 1e-6f);
    EXPECT_TRUE(ClearRankingChoreographer::Plan(std::nullopt, 8).empty());
}
TEST(ClearRankingPopupRules, TheListShowsWholeRowsAroundThePlayer)
{
    // The height is cut to whole rows: 700 holds three of 182, which is 546. A view shorter than
    // one row keeps its height, and so does one whose row height is zero, by which nothing can be
    // divided.
    EXPECT_FLOAT_EQ(ClearRankingListSnap::ViewportHeight(700, 182), 546);
    EXPECT_FLOAT_EQ(ClearRankingListSnap::ViewportHeight(150, 182), 150);
    EXPECT_FLOAT_EQ(ClearRankingListSnap::ViewportHeight(700, 0), 700);
    struct Case
    {
        // Counted from zero; -1 leaves the list at the top.
        int index;
        // Row 7 scrolls to (7 - 1) * 182. Row 9 would ask for 8 * 182, but ten rows of 1820 less
        // the 546 in view allow no more than 7 * 182. Row 0 would go negative and stays at 0.
        float expected;
    };
    // Three rows fit: the player's sits one below the top, and the last rows never leave a gap below them.
    for (const Case& c : {Case{7, 6 * 182}, Case{9, 7 * 182}, Case{0, 0}, Case{1, 0}, Case{-1, 0}})
        EXPECT_FLOAT_EQ(ClearRankingListSnap::Scroll(c.index, 546, 1820, 182), c.expected) << c.index;
}

TEST(ClearRankingPopupRules, OnlyTheFirstTapAfterThePromptCloses)
{
    // A close needs both a play that has begun and a prompt that has been shown, and a successful
    // close uses them up.
    ClearRankingTapGate gate;
    gate.Begin();
    EXPECT_FALSE(gate.TryClose());
    gate.MarkContinueShown();
    EXPECT_TRUE(gate.TryClose());
    EXPECT_FALSE(gate.TryClose());
    // A new play opens the gate again, and shuts it until its prompt shows.
    gate.Begin();
    EXPECT_FALSE(gate.TryClose());
}
} // namespace
} // namespace Pourwell::ClearRanking
