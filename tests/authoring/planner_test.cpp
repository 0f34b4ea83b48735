/*
 * Builds tiny abstract boards by hand and checks what the planner makes of them: its searches, the
 * moves it generates, how filled containers set off gimmicks, and the estimators. A test adds
 * containers and regions, sets gimmick facts in _setup, then calls Build, which makes the model
 * and the state. From there a state changes in two steps: a move is applied or a container filled,
 * and FlowResolver then hands out grains and lets the gimmicks react.
 */
#include "authoring/planner/planner.h"

#include "authoring/planner/board_pathfinder.h"
#include "authoring/planner/estimators.h"
#include "authoring/rules/gimmick_rule_registry.h"
#include "levels/model/container_spec.h"

#include <gmock/gmock.h>

namespace Pourwell::Authoring
{
namespace
{
using enum ColorType;
using Core::LockGrade;
using testing::ElementsAre;

constexpr int Need = 100;

/// A board whose containers are single cells, and whose regions are touched from given cells.
class PlannerTest : public testing::Test
{
protected:
    PlannerTest() { Resize(8, 1); }

    // Call this before setting Playable by hand, since it opens every cell again.
    void Resize(int width, int height)
    {
        _board->Width = width;
        _board->Height = height;
        _board->Playable.assign(width * height, true);
        _setup.Initial.CellFlags.resize(width * height);
    }

    // A container is its index into all these parallel lists, so each gets one entry per call. The
    // reference returned is good only until the next call, which may make the vector move its
    // elements.
    PlanContainerFacts& AddContainer(ColorType color, CellPos origin)
    {
        PlanState& state = _setup.Initial;
        _board->Containers.push_back({state.ContainerCount(), {{0, 0}}, {color}, {Need}, {true}});
        state.Origins.push_back(origin);
        state.Flags.push_back(PlanState::OnBoard);
        state.Stage.push_back(0);
        state.Collected.push_back(0);
        state.GroupOf.push_back(PlanState::NoGroup);
        return _setup.Containers.emplace_back();
    }

    // The region is in reach of a container whose origin is touchedFrom. A cell off the board,
    // such as (-1, 0), makes a region that is of use only once it is joined to another.
    void AddRegion(CellPos touchedFrom, ColorType color, int grains)
    {
        const int region = _board->RegionCount();
        _board->RegionArt.push_back(0);
        _contacts[touchedFrom].push_back(region);
        _setup.Initial.RegionParent.push_back(region);
        _setup.Initial.Inventory.resize((region + 1) * PlanStatic::ColorCount);
        _setup.Initial.Inventory[PlanState::InventoryIndex(region, color)] = grains;
    }

    // Comes after all additions, because _state is made here and later changes to _setup.Initial
    // do not reach it.
    void Build()
    {
        _board->ContactProvider = [this](int, CellPos origin) { return _contacts[origin]; };
        _setup.Static = _board;
        _setup.Initial.ArtFlags = {0};
        _model = GimmickRuleRegistry::CreateDefault().CreateModel(_setup);
        _state = _model->CreateInitialState();
    }

    // Skips the drawing of grains: the container is declared full, and the resolver runs whatever
    // its fill sets off.
    void Fill(int container)
    {
        _state.Collected[container] = Need;
        FlowResolver::Resolve(*_model, _state, PipeFlowMode::Ordered);
    }

    std::vector<int> CellsWith(std::uint8_t flag) const
    {
        std::vector<int> cells;
        for (int cell = 0; cell < CountOf(_state.CellFlags); ++cell)
        {
            if (_state.CellHas(cell, flag))
                cells.push_back(cell);
        }
        return cells;
    }

    /// Red's diru lies behind blue, which stays hidden until red has filled. Blue must step aside first.
    void BuildSidingPuzzle()
    {
        Resize(4, 2);
        // In the second row only (1, 1) is open. Blue goes there, red passes to (3, 0), and blue
        // then goes to (0, 0), which makes three moves.
        _board->Playable = {true, true, true, true, false, true, false, false};
        AddContainer(Red, {0, 0});
        AddContainer(Blue, {2, 0}).Hidden = 1;
        AddRegion({3, 0}, Red, Need);
        AddRegion({0, 0}, Blue, Need);
        Build();
    }

    std::shared_ptr<PlanStatic> _board = std::make_shared<PlanStatic>();
    std::map<CellPos, std::vector<int>> _contacts;
    PlanSetup _setup;
    std::shared_ptr<const PlanModel> _model;
    PlanState _state;
};

TEST_F(PlannerTest, EverySearchFindsAPlanThatWorks)
{
    BuildSidingPuzzle();
    const Planner planner(*_model);

    for (const PlanResult& plan : {planner.FindHeuristic(_state), planner.ProveExhaustive(_state)})
    {
        ASSERT_EQ(plan.Status, PlanStatus::Solved);
        PlanState state = _state;
        // Each move has to be resolved before the next, as blue's last step counts on what red's
        // fill has changed.
        for (const PlanMove move : plan.Moves)
            state = FlowResolver::Resolved(*_model, PlanActionGenerator::Applied(state, move), PipeFlowMode::Ordered);
        EXPECT_TRUE(FlowResolver::IsSolved(state));
    }
    EXPECT_EQ(planner.FindShortest(_state, 1000).Moves, 3);
}

TEST_F(PlannerTest, SearchesSayWhenTheyRunOutOfBudget)
{
    BuildSidingPuzzle();
    const Planner planner(*_model, {.HeuristicNodeBudget = 1});

    EXPECT_EQ(planner.FindHeuristic(_state).Status, PlanStatus::NotFound);
    const PlanResult proof = planner.ProveExhaustive(_state, 1);
    EXPECT_EQ(proof.Status, PlanStatus::BudgetExhausted);
    // The node that breaks the budget is counted too.
    EXPECT_EQ(proof.Nodes, 2);
    // The inner search tells how many nodes a full run takes. One fewer must fail, with a lower
    // bound that already equals the true three moves.
    const ShortestResult shortest = planner.FindShortest(_state, planner.FindShortest(_state, 1000).Nodes - 1);
    EXPECT_EQ(shortest.Status, PlanStatus::BudgetExhausted);
    EXPECT_EQ(shortest.Moves, -1);
    EXPECT_EQ(shortest.LowerBound, 3);
}

TEST_F(PlannerTest, HeuristicMovesKeepOneWayToEachRegionAndTheFurthestParking)
{
    AddContainer(Red, {1, 0});
    AddRegion({2, 0}, Red, Need);
    // The region can also be touched from (3, 0), one cell further, and that second way is left
    // out.
    _contacts[{3, 0}] = {0};
    Build();

    const auto moves =
        PlanActionGenerator::Generate(*_model, _state, ActionBreadth::Heuristic, 2, PipeFlowMode::Ordered);

    // Moves hold offsets: from x = 1 these lead to the region at 2 and to the two furthest cells,
    // 6 and 7.
    EXPECT_THAT(moves, ElementsAre(PlanMove{0, {1, 0}}, PlanMove{0, {5, 0}}, PlanMove{0, {6, 0}}));
    EXPECT_EQ(moves.front().ToString(), "#0 (1, 0)");
}

TEST_F(PlannerTest, LinkedContainersSlideIntoEachOthersCellsAlongTheirAxis)
{
    Resize(6, 2);
    AddContainer(Red, {1, 0});
    AddContainer(Red, {2, 0});
    AddContainer(Red, {5, 0});
    Build();
    const std::vector<int> owners = BoardPathfinder::BuildOwners(*_board, _state);
    const std::vector members{0, 1};

    // An offset of 1 puts container 0 on the cell of container 1, which is moving too. An offset
    // of 3 would put container 1 on x = 5, where container 2 stands.
    EXPECT_THAT(BoardPathfinder::ReachableDeltas({*_board, _state, owners, members, ContainerMoveAxis::Horizontal}, {}),
                ElementsAre(CellPos{0, 0}, CellPos{-1, 0}, CellPos{1, 0}, CellPos{2, 0}));
}

TEST_F(PlannerTest, OnlyTouchedOrNearlyFullContainersDraw)
{
    AddContainer(Red, {0, 0});
    AddContainer(Red, {3, 0});
    AddContainer(Red, {5, 0});
    AddRegion({0, 0}, Red, 3 * Need);
    // Container 0 stands at the region but has not been moved, so it draws nothing. Container 2
    // lacks a single grain and is filled without contact; 98 is not near enough.
    _setup.Initial.Collected = {0, 98, 99};
    Build();

    FlowResolver::Resolve(*_model, _state, PipeFlowMode::Ordered);

    EXPECT_THAT(_state.Collected, ElementsAre(0, 98, 100));
    EXPECT_EQ(_state.Origins[2], PlanState::Gone);
}

TEST_F(PlannerTest, AnOrderedPipeGivesOnlyItsFront)
{
    AddContainer(Blue, {0, 0});
    AddRegion({0, 0}, Blue, 0);
    _board->Pipes = {{"pipe", 0, 0}};
    _setup.Initial.PipeRemaining = {5, 5};
    // Pipe 0 owns segments 0 up to 2, red in front and blue behind, with 5 grains each.
    _setup.Initial.Segments = std::make_shared<const PlanPipeSegments>(PlanPipeSegments{{0, 2}, {Red, Blue}});
    Build();
    // A move by nothing still marks the container as touched, without which it would not draw.
    PlanActionGenerator::Apply(_state, {0, {}});

    EXPECT_EQ(FlowResolver::Resolved(*_model, _state, PipeFlowMode::Ordered).Collected[0], 0);
    EXPECT_EQ(FlowResolver::Resolved(*_model, _state, PipeFlowMode::Unordered).Collected[0], 5);
    _state.PipeRemaining[0] = 0;
    EXPECT_EQ(FlowResolver::Resolved(*_model, _state, PipeFlowMode::Ordered).Collected[0], 5);
}

TEST_F(PlannerTest, AKeyWaitsForALockInASignalGarage)
{
    PlanContainerFacts& key = AddContainer(Red, {0, 0});
    key.KeyGrade = LockGrade::Gold;
    key.KeyPending = true;
    AddContainer(Red, {1, 0});
    AddContainer(Blue, {2, 0});
    AddContainer(Green, {3, 0}) = {.Lock = 1, .LockGrade = LockGrade::Gold};
    _setup.Garages = {{.Cells = {3}, .UnlitSlots = {Red, Red, Blue}, .Containers = {3}}};
    Build();

    // The key comes free while the only lock is still shut in the garage, which needs one more red
    // fill. It has to be kept until then.
    Fill(0);
    Fill(2);
    EXPECT_FALSE(_model->CanMove(_state, 3));
    Fill(1);
    EXPECT_TRUE(_model->CanReceive(_state, 3));
}

TEST_F(PlannerTest, OfTwoEquallyNearWallsTheSmallerIdIsHit)
{
    AddContainer(Red, {2, 0}).HammerPending = true;
    for (const int x : {5, 6, 7})
        AddRegion({x, 0}, Blue, x);
    // Wall b comes first in the list, yet a is hit, so regions 1 and 2 join and offer 6 + 7 = 13
    // grains.
    _setup.Walls = {{"b", 1, {{1, 0}}, {0, 1}}, {"a", 1, {{3, 0}}, {1, 2}}};
    Build();

    Fill(0);

    EXPECT_THAT(_state.RegionParent, ElementsAre(0, 1, 1));
    EXPECT_EQ(_state.Available(2, Blue), 13);
}

TEST_F(PlannerTest, ALinkGroupFallsApartWhereTheFilledMemberStood)
{
    for (const int x : {0, 1, 2, 3})
        AddContainer(Red, {x, 0});
    _setup.Initial.GroupOf = {0, 0, 0, 0};
    // A chain 0-1-2-3: without 1, container 0 is left alone and gets no group, while 2 and 3 go on
    // as group 2.
    _board->Adjacent = {{false, true, false, false},
                        {true, false, true, false},
                        {false, true, false, true},
                        {false, false, true, false}};
    Build();

    Fill(1);

    EXPECT_THAT(_state.GroupOf, ElementsAre(-1, -1, 2, 2));
}

TEST_F(PlannerTest, FillsShortenBarricadesAndDockRockets)
{
    Resize(12, 1);
    AddContainer(Red, {10, 0});
    AddContainer(Red, {11, 0});
    _setup.Barricades = {{{0, 1, 2, 3}, 2}};
    _setup.RocketDocks = {{{4, 5, 6, 7, 8, 9}, 2}};
    Build();

    EXPECT_THAT(CellsWith(PlanState::CellBlocked), ElementsAre(0, 1, 2, 6, 7, 8, 9));
    Fill(0);
    EXPECT_THAT(CellsWith(PlanState::CellBlocked), ElementsAre(0, 1, 7, 8, 9));
    Fill(1);
    // The last fill frees all the remaining cells at once, where the first had freed one of each
    // obstacle.
    EXPECT_THAT(CellsWith(PlanState::CellBlocked), ElementsAre());
}

TEST_F(PlannerTest, TheEstimatorsSeeAMoveThatStarvesTheHammerCarrier)
{
    // Either container can take the open diru, but only the hammer frees the rest.
    AddContainer(Red, {0, 0}).HammerPending = true;
    AddContainer(Red, {2, 0});
    AddRegion({1, 0}, Red, Need);
    // Supply matches demand exactly: if container 1 takes the open 100 grains, the wall never
    // breaks and these stay out of reach.
    AddRegion({-1, 0}, Red, Need);
    _setup.Walls = {{"wall", 1, {{1, 0}}, {0, 1}}};
    Build();
    const std::vector<PlanDecision> decisions{{_model, _state, {0, {1, 0}}}};

    const TrapDensity traps = TrapDensityEstimator::Measure(decisions, {.ParkingPerUnit = 1}, 8, 5000, 1);

    EXPECT_EQ(traps.Samples, 2);
    EXPECT_DOUBLE_EQ(traps.Mean, 0.5);
    EXPECT_EQ(TrapDensityEstimator::Measure(decisions, {}, 8, 0, 1).Samples, 0);
    EXPECT_NEAR(RandomRolloutEstimator::ClearRate(*_model, _state, 400, 1, 0, 64), 0.5, 0.1);
}

TEST(GimmickRuleRegistry, AccountsForEveryContainerGimmick)
{
    // A gimmick type added without a rule that names it fails here.
    const std::set<std::string> names = GimmickRuleRegistry::CreateDefault().CoveredNames();

    for (const auto type : EnumValues<Core::ContainerGimmickType>())
        EXPECT_TRUE(names.contains(EnumName(type))) << EnumName(type);
}
} // namespace
} // namespace Pourwell::Authoring
