/*
 * Looks for move sequences that solve a start state, with three searches built on Step and a
 * SearchTree. Each resolves the start, returns at once if that is already solved, then expands
 * known states, counts every generated move against a budget and tests the child for a solution
 * before storing it. The tree refuses states met before and yields the plan through its parent
 * links. The beam cuts each depth down to its best scores, while the other two discard only
 * repeats, which is why running out of states means NoSolution there but NotFound in the beam.
 */
#include "authoring/planner/planner.h"

#include "authoring/planner/search_tree.h"

namespace Pourwell::Authoring
{
namespace
{
using Node = SearchTree::Node;

/// The complete searches assume the kindest pipes, so that "no solution" can be trusted.
constexpr PipeFlowMode ProofFlow = PipeFlowMode::Unordered;
constexpr PipeFlowMode BeamFlow = PipeFlowMode::Ordered;

struct ScoredNode
{
    const Node* node = nullptr;
    double score = 0.0;
};

/// Among equal scores the older node wins.
void KeepBest(std::vector<ScoredNode>& nodes, int count)
{
    std::ranges::stable_sort(nodes, std::greater{}, &ScoredNode::score);
    // The clamp stops resize from growing the list with null nodes: with 10 nodes and a count of
    // 64, all 10 stay. A negative count empties it.
    nodes.resize(Clamp(count, 0, CountOf(nodes)));
}
} // namespace

PlanResult Planner::FindHeuristic(const PlanState& start) const
{
    // The root is resolved in the same mode as its descendants, so that a later return to the
    // start position compares equal to it.
    SearchTree tree(FlowResolver::Resolved(_model, start, BeamFlow));
    if (FlowResolver::IsSolved(tree.Root().State))
        return {PlanStatus::Solved};

    std::vector<ScoredNode> frontier{{&tree.Root()}};
    int nodes = 0;
    for (int depth = 0; depth < _options.MaxDepth && !frontier.empty(); ++depth)
    {
        std::vector<ScoredNode> next;
        for (const ScoredNode& entry : frontier)
        {
            const Node& parent = *entry.node;
            for (const PlanMove move : PlanActionGenerator::Generate(_model, parent.State, ActionBreadth::Heuristic,
                                                                     _options.ParkingPerUnit, BeamFlow))
            {
                // Repeated states count too, because the count rises before TryAdd. With a budget
                // of 20000, the 20001st move ends the search and Nodes reads 20001.
                if (++nodes > _options.HeuristicNodeBudget)
                    return {PlanStatus::NotFound, {}, nodes};
                PlanState state = Step(parent.State, move, BeamFlow);
                if (FlowResolver::IsSolved(state))
                    return {PlanStatus::Solved, SearchTree::PathThrough(parent, move), nodes};
                if (const Node* child = tree.TryAdd(parent, move, std::move(state)))
                    next.push_back({child, Score(_model, child->State)});
            }
        }
        KeepBest(next, _options.BeamWidth);
        // The frontier holds bare pointers into the tree. States cut by the beam stay stored
        // there, so they are still refused if another path reaches them at a later depth.
        frontier = std::move(next);
    }
    return {PlanStatus::NotFound, {}, nodes};
}

PlanResult Planner::ProveExhaustive(const PlanState& start, std::optional<int> nodeBudget) const
{
    SearchTree tree(FlowResolver::Resolved(_model, start, ProofFlow));
    if (FlowResolver::IsSolved(tree.Root().State))
        return {PlanStatus::Solved};

    const int budget = nodeBudget.value_or(_options.ExhaustiveNodeBudget);
    std::vector<const Node*> stack{&tree.Root()};
    int nodes = 0;
    while (!stack.empty())
    {
        const Node& parent = *stack.back();
        stack.pop_back();
        // Pushed from the last to the first, so that the first is explored first.
        std::vector<PlanMove> moves = AllMoves(parent.State);
        std::ranges::reverse(moves);
        for (const PlanMove move : moves)
        {
            if (++nodes > budget)
                return {PlanStatus::BudgetExhausted, {}, nodes};
            PlanState state = Step(parent.State, move, ProofFlow);
            if (FlowResolver::IsSolved(state))
                return {PlanStatus::Solved, SearchTree::PathThrough(parent, move), nodes};
            if (const Node* child = tree.TryAdd(parent, move, std::move(state)))
                stack.push_back(child);
        }
    }
    return {PlanStatus::NoSolution, {}, nodes};
}

ShortestResult Planner::FindShortest(const PlanState& start, int nodeBudget) const
{
    SearchTree tree(FlowResolver::Resolved(_model, start, ProofFlow));
    if (FlowResolver::IsSolved(tree.Root().State))
        return {.Status = PlanStatus::Solved, .Moves = 0};

    std::vector<const Node*> layer{&tree.Root()};
    int nodes = 0;
    for (int depth = 1; !layer.empty(); ++depth)
    {
        // The exchange empties the layer while the old one is walked, so children pushed below
        // belong to the next depth.
        for (const Node* parent : std::exchange(layer, {}))
        {
            for (const PlanMove move : AllMoves(parent->State))
            {
                // If the budget runs out at depth 4, all states within 3 moves were already tested
                // unsolved, so a plan needs at least 4.
                if (++nodes > nodeBudget)
                    return {.Status = PlanStatus::BudgetExhausted, .LowerBound = depth, .Nodes = nodes};
                PlanState state = Step(parent->State, move, ProofFlow);
                // The first solved state is a shortest one, since every shallower depth was
                // finished before this one began.
                if (FlowResolver::IsSolved(state))
                    return {.Status = PlanStatus::Solved, .Moves = depth, .LowerBound = depth, .Nodes = nodes};
                if (const Node* child = tree.TryAdd(*parent, move, std::move(state)))
                    layer.push_back(child);
            }
        }
    }
    return {.Status = PlanStatus::NoSolution, .Nodes = nodes};
}

double Planner::Score(const PlanModel& model, const PlanState& state)
{
    int gated = 0;
    for (int container = 0; container < state.ContainerCount(); ++container)
    {
        if (!state.Has(container, PlanState::Filled | PlanState::Inert) && !model.CanReceive(state, container))
            ++gated;
    }
    // Two gated containers and a remaining demand of 150 give -(200 * 2 + 150) = -550.
    return -(GatePenalty * gated + FlowResolver::RemainingDemand(model.Static(), state));
}

PlanState Planner::Step(const PlanState& state, PlanMove move, PipeFlowMode mode) const
{
    return FlowResolver::Resolved(_model, PlanActionGenerator::Applied(state, move), mode);
}

std::vector<PlanMove> Planner::AllMoves(const PlanState& state) const
{
    return PlanActionGenerator::Generate(_model, state, ActionBreadth::Exhaustive, 0, ProofFlow);
}
} // namespace Pourwell::Authoring
