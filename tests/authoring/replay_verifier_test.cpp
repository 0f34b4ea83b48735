/*
 * Plays small levels on real game sessions and checks that the planner's view of the rules agrees
 * with what the session does. A SessionProjector turns a session into a PlanSetup, a registry
 * makes a model of it, a ReplayDecisionPolicy picks moves and a ReplaySessionDriver plays them.
 * Replay runs the whole loop, while Board opens up its parts for tests that go step by step.
 */
#include "authoring/replay/replay_verifier.h"

#include "authoring/replay/replay_controller.h"
#include "authoring/replay/replay_session_driver.h"
#include "authoring/scoring/level_auto_validator.h"
#include "simulation/frames/frame_set.h"
#include "simulation/session/game_session.h"
#include "support/puzzle/level_builder.h"
#include "support/puzzle/sample_levels.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Pourwell::Authoring
{
namespace
{
using namespace Core;
using enum ColorType;
using testing::Contains;

constexpr auto Horizontal = ContainerMoveAxis::Horizontal;

/// A red frame at the upper left and a blue one at the upper right, over four free rows.
LevelBuilder TwoFrames()
{
    return LevelBuilder(6, 6).SolidArt({0, 4}, 2, Red).SolidArt({4, 4}, 2, Blue);
}

/// Blue is container 0, so that a planner that overlooked the gimmick would begin with it.
LevelBuilder BlueAndRed(std::vector<ContainerGimmickSpec> blue = {}, std::vector<ContainerGimmickSpec> red = {})
{
    return TwoFrames().Block(Blue, "O2", {4, 0}, std::move(blue)).Block(Red, "O2", {0, 0}, std::move(red));
}

/// Blue must cross the row y = 2, which ends at x = 3, to reach its frame.
LevelBuilder BlueBelowAGate()
{
    // Red starts above the closed row, right below its own frame, so it can fill while blue is
    // still shut in.
    return TwoFrames().Hole({0, 2, 3, 1}).Block(Blue, "O2", {4, 0}).Block(Red, "H2", {0, 3}).CellGrains(32);
}

/// A session that a test plays move by move.
struct Board
{
    explicit Board(const LevelBuilder& builder)
        : level(builder.Build()), session(level, TestShapes(), StageFrameFactory::Create(level, 1), 1)
    {
    }

    // Projects the session anew on each call, so the model shows the board as it is now.
    std::shared_ptr<const PlanModel> Model() const { return registry.CreateModel(projector.Project()); }
    bool Play(PlanMove move) { return driver.TryPlay(projector.Project().Initial, move).has_value(); }
    ReplayWaitResult Wait() { return driver.WaitForEvent(180, 10000); }

    // The order matters, as members are built from top to bottom: the session needs the level, the
    // projector needs the session, and the driver needs both session and projector.
    LevelData level;
    GameSession session;
    SessionProjector projector = SessionProjector::Create(session);
    ReplaySessionDriver driver{session, projector};
    GimmickRuleRegistry registry = GimmickRuleRegistry::CreateDefault();
};

ReplayResult Replay(const LevelBuilder& level, const AutoSolveSettings& settings = {})
{
    return ReplayVerifier(settings).Run(level.Build(), TestShapes(), 1);
}

struct RuleCase
{
    // Serves as the test's name, so it must be unique and alphanumeric, and as the name that a
    // rule of the model has to cover.
    std::string gimmick;
    LevelBuilder level;
    /// The container that the gimmick holds back until container 1 has filled, if any.
    std::optional<int> heldBack = 0;
};

// Where a case leaves heldBack at 0, blue is container 0 and has to wait for red, container 1. A
// trailing {} empties the field, and the check on first moves is then skipped.
std::vector<RuleCase> RuleCases()
{
    using namespace Gimmick;
    const LevelBuilder onlyRed = TwoFrames().Block(Red, "O2", {0, 0});
    const auto redFrame = [] { return LevelBuilder(6, 6).SolidArt({0, 4}, 2, Red); };
    return {
        {"Lock", BlueAndRed({Lock(LockGrade::Gold)}, {Key(LockGrade::Gold)})},
        {"Ice", BlueAndRed({Ice(1)})},
        {"Hidden", BlueAndRed({Hidden(1)})},
        {"CountdownAxis", BlueAndRed({CountdownAxis(Horizontal, 1)})},
        {"Rope", BlueAndRed({Rope({{Horizontal, Pink}})}, {Scissors(Pink)})},
        {"Glass", BlueAndRed().Glass(1)},
        {"Garage", BlueAndRed().Garage({"garage", 4, 0, 2, 2, 1})},
        {"Barricade", BlueBelowAGate().Barricade({"bar", 5, 2, BarricadeDirection::Left, 1})},
        {"RocketDock", BlueBelowAGate().Rocket({"rocket", {{3, 2}, {4, 2}, {5, 2}}})},
        {"Wall",
         LevelBuilder(6, 7)
             .Art({1, 4}, {"BBB", "BBB", "RRR"})
             .Wall({"wall", {{0, 1}, {1, 1}, {2, 1}}, 1})
             .CellGrains(32)
             .Hole({0, 4, 1, 3})
             .Hole({4, 4, 2, 3})
             .Block(Blue, "H2", {4, 0})
             .Block(Red, "H2", {0, 0}, {HammerHole()}),
         {}},
        {"PrinterFrame", redFrame().Page({"BB", "BB"}).Block(Blue, "O2", {4, 0}).Block(Red, "O2", {0, 0})},
        {"AxisLock", BlueAndRed({AxisLock(ContainerMoveAxis::Vertical)}), {}},
        {"Connected",
         TwoFrames().Block(Red, "O2", {1, 0}, {ConnectedPit("pair")}).Block(Blue, "O2", {3, 0}, {ConnectedPit("pair")}),
         {}},
        {"Generator",
         LevelBuilder(onlyRed).Generator({"generator",
                                          4,
                                          0,
                                          GeneratorOrientation::Horizontal,
                                          2,
                                          GeneratorFacing::Up,
                                          {{Blue, "H2"}, {Blue, "H2"}}}),
         {}},
        {"Lift", LevelBuilder(onlyRed).Lift({"lift", 0, 0, 2, 2, {{Blue, "O2", {0, 0}}}}), {}},
        {"FloorPipe",
         redFrame()
             .FloorPipe({"pipe", "art0", {2, 5}, FrameFacing::Left, {{Blue, 1}}})
             .Block(Blue, "O2", {4, 0})
             .Block(Red, "O2", {0, 0}),
         {}},
        {"Portal",
         LevelBuilder(6, 6)
             .SolidArt({4, 4}, 2, Red)
             .Hole({2, 0, 1, 6})
             .Block(Red, "O2", {0, 2})
             .Portal({PortalWall::Left, {0, 0}, 2}, {PortalWall::Right, {5, 0}, 2}),
         {}},
    };
}

class PlannerRule : public testing::TestWithParam<RuleCase>
{
};

TEST_P(PlannerRule, ClearsASmallLevelOnARealSession)
{
    const RuleCase& test = GetParam();
    // A mistake in the level itself should fail here and not look like a planning failure.
    ASSERT_NO_THROW(test.level.Build().Validate(TestShapes()));

    const ReplayResult result = Replay(test.level);

    ASSERT_EQ(result.Outcome, ReplayOutcome::Cleared) << EnumName(result.Outcome) << ": " << result.Detail;
    EXPECT_TRUE(result.PlannerEverSolved);
    // The models outlive their session.
    const PlanModel& model = *result.Decisions.front().Model;
    // Winning alone does not prove that the gimmick was modelled, so a rule of the model must
    // claim it by name.
    std::vector<std::string_view> covered;
    for (const auto& rule : model.Rules())
        std::ranges::copy(rule->Covers(), std::back_inserter(covered));
    EXPECT_THAT(covered, Contains(test.gimmick));

    if (!test.heldBack)
        return;
    // The replay showed that the level can be cleared; this shows that the gimmick holds. After
    // each possible first move blue must have collected nothing, whereas a model that overlooked
    // the rule would let blue draw at its frame.
    const PlanState start = model.CreateInitialState();
    for (const PlanMove move :
         PlanActionGenerator::Generate(model, start, ActionBreadth::Exhaustive, 0, PipeFlowMode::Ordered))
    {
        const PlanState after =
            FlowResolver::Resolved(model, PlanActionGenerator::Applied(start, move), PipeFlowMode::Ordered);
        EXPECT_EQ(after.Collected[*test.heldBack], 0) << move.ToString();
    }
}

INSTANTIATE_TEST_SUITE_P(, PlannerRule, testing::ValuesIn(RuleCases()),
                         [](const auto& test) { return test.param.gimmick; });

TEST(ReplayVerifier, ReportsALevelWithoutASolution)
{
    // Blue starts at the bottom and its frame is at the top, so a block that moves only sideways
    // can never reach it.
    const ReplayResult result = Replay(BlueAndRed({Gimmick::AxisLock(Horizontal)}));

    EXPECT_EQ(result.Outcome, ReplayOutcome::NoSolution);
    EXPECT_EQ(result.Detail, "초기 상태부터 해가 없다");
}

TEST(ReplayVerifier, ReportsATimerThatIsTooShort)
{
    const ReplayResult result = Replay(BlueAndRed().TimeLimit(1));

    EXPECT_EQ(result.Outcome, ReplayOutcome::Timeout);
    EXPECT_EQ(result.Detail, "제한 시간 초과");
    EXPECT_NEAR(result.ElapsedSeconds, 1.0f, 0.02f);
}

TEST(ReplayVerifier, StopsAtTheDecisionLimit)
{
    // Each of the two blocks needs a move of its own, so one decision cannot clear the level. The
    // move made is still reported.
    const ReplayResult result = Replay(BlueAndRed(), {.MaxDecisions = 1});

    EXPECT_EQ(result.Outcome, ReplayOutcome::NotFound);
    EXPECT_EQ(result.Moves.size(), 1u);
}

TEST(ReplayVerifier, DoesNotTakeAProofThatRanOutOfBudgetForASolution)
{
    // Once red is gone, blue's five places are soon searched; together with red's they are too many.
    AutoSolveSettings settings;
    settings.Planner.ExhaustiveNodeBudget = 40;

    const ReplayResult result = Replay(BlueAndRed({Gimmick::AxisLock(Horizontal)}), settings);

    // With the default budget the same level gives NoSolution. A search cut short proves nothing,
    // so no decision is named as the trap either.
    EXPECT_EQ(result.Outcome, ReplayOutcome::BudgetExhausted);
    EXPECT_EQ(result.TrapDecisionIndex, -1);
}

TEST(SessionProjector, RefusesASessionWhoseIdsAreNotIndices)
{
    Board board(BlueAndRed());
    // Leaves the container with Id 1 at index 0, whereas plans address containers by index.
    board.session.RemoveFilledContainer(0);

    EXPECT_THAT([&board] { SessionProjector::Create(board.session); },
                testing::ThrowsMessage<UnsupportedLevelException>("컨테이너 0의 Id가 1 — 인덱스와 같아야 한다"));
}

TEST(SessionProjector, ACountdownAxisThatHasRunOutIsFree)
{
    Board board(BlueAndRed({Gimmick::CountdownAxis(Horizontal, 1)}));
    const auto axisOfBlue = [&board] {
        const auto model = board.Model();
        return model->AxisFor(model->CreateInitialState(), std::vector{0});
    };
    EXPECT_EQ(axisOfBlue(), Horizontal);

    // Red rises from y = 0 to 2 and, being two cells high, ends right below its frame at y = 4.
    ASSERT_TRUE(board.Play({1, {0, 2}}));
    ASSERT_EQ(board.Wait(), ReplayWaitResult::Filled);

    EXPECT_EQ(axisOfBlue(), ContainerMoveAxis::None);
    // This projector was made before the fill. It keeps a place for the block that is gone, so
    // that the indices still hold.
    EXPECT_EQ(board.projector.Project().Initial.Origins[1], PlanState::Gone);
}

TEST(SessionProjector, SupplyMatchesDemandWithEveryGimmickAndGrainsInFlight)
{
    Board board(EveryGimmickLevel());
    ASSERT_TRUE(board.Play({0, {1, 6}}));
    // The ticks put grains in the air, and the assertion below keeps the test from passing without
    // them.
    board.driver.StepTicks(10);
    ASSERT_GT(board.session.Pellets().Count(), 0);

    const PlanSetup setup = board.projector.Project();

    const auto sum = [](const std::vector<int>& counts) { return std::accumulate(counts.begin(), counts.end(), 0); };
    // Adds up what is left in regions, pipes and the printer page. If the grains in flight were
    // lost or counted twice, this would no longer equal the remaining demand.
    const int supply =
        sum(setup.Initial.Inventory) + sum(setup.Initial.PipeRemaining) + sum(setup.Printers.at(0).Pages.at(0));
    EXPECT_EQ(supply, FlowResolver::RemainingDemand(*setup.Static, setup.Initial));
    EXPECT_EQ(setup.Walls.at(0).Regions, (std::vector{0, 1}));
    EXPECT_EQ(setup.Initial.Segments->PipeSegmentColor, (std::vector{Red, Blue, Red}));
}

TEST(ReplayDecisionPolicy, PlanningAroundABanStillKnowsTheBoardsGimmicks)
{
    // Without its printer the board has no blue diru, and so no plan.
    Board board(LevelBuilder(6, 6)
                    .SolidArt({0, 4}, 2, Red)
                    .Page({"BB", "BB"})
                    .Block(Blue, "O2", {4, 0})
                    .Block(Red, "O2", {0, 0}));
    const AutoSolveSettings settings;
    ReplayExposure exposure(board.projector);
    ReplayDecisionPolicy policy(settings, board.registry, board.driver, exposure);
    const PlanSetup setup = board.projector.Project();
    const auto model = board.Model();
    const PlanState live = model->CreateInitialState();
    const PlanMove nearest{1, {0, 2}};
    ASSERT_EQ(policy.Decide(setup, *model, live, {}).Chosen, nearest);

    // Bans the move for this state, so the policy has to plan around it.
    policy.Reject(live, nearest);
    const auto decision = policy.Decide(setup, *model, live, {});

    // A plan needs the blue that only the printer brings, so Solved shows that the new search
    // still knew the printer.
    EXPECT_EQ(decision.Plan.Status, PlanStatus::Solved);
    EXPECT_NE(decision.Chosen, nearest);
}

TEST(ReplayDecisionPolicy, RefusesToRepeatAConfigurationUntilSomethingFills)
{
    Board board(BlueAndRed());
    const AutoSolveSettings settings;
    ReplayExposure exposure(board.projector);
    ReplayDecisionPolicy policy(settings, board.registry, board.driver, exposure);
    const PlanState live = board.projector.Project().Initial;
    const PlanMove move{1, {1, 0}};
    // Blue stays at (4, 0), and red, marked by a star, is one step to the right at (1, 0).
    EXPECT_EQ(ReplayDecisionPolicy::ConfigurationAfter(live, move), "0:4,0;1*1,0;");

    EXPECT_TRUE(policy.TryVisit(live, move));
    EXPECT_FALSE(policy.TryVisit(live, move));
    EXPECT_TRUE(policy.IsTabu(live, move));
    // A reset forgets the visited configurations, but a second one is refused below. The fill
    // after it makes the move allowed again without a reset.
    EXPECT_TRUE(policy.TryReset());
    EXPECT_TRUE(policy.TryVisit(live, move));
    EXPECT_FALSE(policy.TryReset());
    policy.OnFilled();
    EXPECT_TRUE(policy.TryVisit(live, move));
}

TEST(ReplayDecisionPolicy, DropsAQueuedMoveOfAContainerThatHasFilled)
{
    // Red waits at the bottom of a corridor under blue and green. Their diru lies beyond a row one cell high, so they
    // can only step aside into the pocket, and freeing red takes a route of three moves.
    Board board(LevelBuilder(8, 10)
                    .SolidArt({0, 8}, 2, Red)
                    .SolidArt({6, 8}, 2, Blue)
                    .SolidArt({6, 6}, 2, Green)
                    .Hole({2, 0, 2, 2})
                    .Hole({2, 6, 4, 1})
                    .Hole({2, 8, 4, 2})
                    .Hole({4, 0, 4, 6})
                    .Block(Red, "O2", {0, 0})
                    .Block(Blue, "O2", {0, 2})
                    .Block(Green, "O2", {0, 4}));
    const AutoSolveSettings settings;
    const PlanSetup setup = board.projector.Project();
    const auto model = board.Model();

    // Both rounds begin alike and differ only in whether the container due to move next is marked
    // as filled.
    for (const bool queuedHasFilled : {false, true})
    {
        ReplayExposure exposure(board.projector);
        // The rest of a route is remembered by the policy, so each round needs a new one.
        ReplayDecisionPolicy policy(settings, board.registry, board.driver, exposure);
        const PlanState live = model->CreateInitialState();
        const std::optional<PlanMove> first = policy.Decide(setup, *model, live, {}).Chosen;
        ASSERT_TRUE(first && first->Leader != 0);
        // Red is shut in, so the first move belongs to blue or green, and the next one in the
        // route to the other of them.
        const int queued = first->Leader == 1 ? 2 : 1;

        PlanState next = PlanActionGenerator::Applied(live, *first);
        next.Set(queued, PlanState::Filled, queuedHasFilled);
        const std::optional<PlanMove> second = policy.Decide(setup, *model, next, {}).Chosen;
        // If Decide chose nothing, the left side is false, which is also accepted in the round
        // where the container has filled.
        EXPECT_EQ(second && second->Leader == queued, !queuedHasFilled);
    }
}

TEST(ReplayExposure, DiruThatAHammerCarrierNeedsIsNoGainForOthers)
{
    // The wall crosses the middle of the 3 by 3 frame, and only container 0 carries a hammer. Both
    // blocks can reach the lower edge, so they compete for the same diru.
    Board board(LevelBuilder(6, 7)
                    .SolidArt({1, 4}, 3, Red)
                    .Wall({"wall", {{0, 1}, {1, 1}, {2, 1}}, 1})
                    .Block(Red, "O2", {0, 0}, {Gimmick::HammerHole()})
                    .Block(Red, "O3", {3, 0}));
    ReplayExposure exposure(board.projector);
    exposure.BeginDecision(board.projector.Project());
    const auto model = board.Model();
    const PlanState live = model->CreateInitialState();

    EXPECT_GT(exposure.Gain(*model, live, {0, {1, 2}}), 0);
    EXPECT_GT(exposure.Exposure(*model, live, {1, {-1, 1}}), 0);
    // The move does touch diru, as the exposure shows, but the hammer carrier needs it to open the
    // rest, so it earns nothing.
    EXPECT_EQ(exposure.Gain(*model, live, {1, {-1, 1}}), 0);
}

TEST(LevelAutoValidator, MeasuresAClearedLevelAndComparesItsLabel)
{
    LevelData level = BlueAndRed({Gimmick::Ice(1)}).Build();
    // Set far above what such an easy level scores, to force a mismatch.
    level.Difficulty = StageDifficulty::VeryHard;
    const LevelAutoValidator validator(TestShapes(), {.ExtraSeeds = 2});

    const LevelValidationReport report = validator.Validate(level, true);

    EXPECT_EQ(report.Outcome, ReplayOutcome::Cleared);
    EXPECT_FLOAT_EQ(report.Metrics.TimePressure, report.ElapsedSeconds / 120.0f);
    EXPECT_GT(report.Metrics.RandomClearRate, 0.9);
    EXPECT_GT(report.Metrics.TrapSamples, 0);
    EXPECT_EQ(report.PredictedLabel, StageDifficulty::Normal);
    EXPECT_TRUE(report.LabelMismatch);
    EXPECT_EQ(report.ExtraSeedOutcomes, std::vector(2, ReplayOutcome::Cleared));
    // Playing again without the label gives the same moves, so a validation can be repeated and
    // the label does not steer it.
    EXPECT_EQ(validator.Validate(level, false).Moves, report.Moves);
    EXPECT_FALSE(validator.Validate(level, false).LabelMismatch);
}
} // namespace
} // namespace Pourwell::Authoring
