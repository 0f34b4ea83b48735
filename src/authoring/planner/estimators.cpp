/*
 * Estimates by sampling how forgiving a planned board is. One estimator plays whole games with
 * random moves and returns the share that is solved. The other takes the decisions of a solution
 * and lets the planner search on from moves that were not chosen. Both settle the flow before they
 * ask for moves, and both seed their own random source, so a seed repeats its choices.
 */
#include "authoring/planner/estimators.h"

#include "base/seeded_random.h"

namespace Pourwell::Authoring
{
namespace
{
std::vector<PlanMove> PlausibleMoves(const PlanModel& model, const PlanState& state, int parkingPerUnit)
{
    return PlanActionGenerator::Generate(model, state, ActionBreadth::Heuristic, parkingPerUnit, PipeFlowMode::Ordered);
}

// Works on its own copy of the state, so each rollout begins from the same start. Running out of
// moves or depth while unsolved counts as a loss.
bool PlayAtRandom(const PlanModel& model, PlanState state, SeededRandom& random, int parkingPerUnit, int maxDepth)
{
    FlowResolver::Resolve(model, state, PipeFlowMode::Ordered);
    for (int depth = 0; depth < maxDepth && !FlowResolver::IsSolved(state); ++depth)
    {
        const std::vector<PlanMove> moves = PlausibleMoves(model, state, parkingPerUnit);
        if (moves.empty())
            break;
        PlanActionGenerator::Apply(state, moves[random.Next(CountOf(moves))]);
        FlowResolver::Resolve(model, state, PipeFlowMode::Ordered);
    }
    return FlowResolver::IsSolved(state);
}

void KeepRandom(std::vector<PlanMove>& moves, int count, SeededRandom& random)
{
    // A shuffle from the back, in which each move is swapped with one at or before its place;
    // cutting the list then leaves a random choice.
    for (int remaining = CountOf(moves); remaining > 1; --remaining)
        std::swap(moves[remaining - 1], moves[random.Next(remaining)]);
    moves.resize(Clamp(count, 0, CountOf(moves)));
}
} // namespace

double RandomRolloutEstimator::ClearRate(const PlanModel& model, const PlanState& start, int rollouts, int seed,
                                         int parkingPerUnit, int maxDepth)
{
    if (rollouts < 1)
        return 0.0;
    // Shared by the rollouts; seeding anew for each would replay the same game.
    SeededRandom random(seed);
    int cleared = 0;
    for (int rollout = 0; rollout < rollouts; ++rollout)
        cleared += PlayAtRandom(model, start, random, parkingPerUnit, maxDepth) ? 1 : 0;
    return static_cast<double>(cleared) / rollouts;
}

TrapDensity TrapDensityEstimator::Measure(std::span<const PlanDecision> decisions, const PlannerOptions& options,
                                          int maxAlternatives, int nodeBudget, int seed)
{
    SeededRandom random(seed);
    TrapDensity density;
    double shareSum = 0.0;
    int counted = 0;
    for (const PlanDecision& decision : decisions)
    {
        const PlanState state = FlowResolver::Resolved(*decision.Model, decision.State, PipeFlowMode::Ordered);
        std::vector<PlanMove> alternatives = PlausibleMoves(*decision.Model, state, options.ParkingPerUnit);
        // Removed before the random cut, so the chosen move takes up none of the maxAlternatives
        // places.
        std::erase(alternatives, decision.Chosen);
        KeepRandom(alternatives, maxAlternatives, random);

        const Planner planner(*decision.Model, options);
        int trapped = 0;
        int decided = 0;
        for (const PlanMove move : alternatives)
        {
            const PlanStatus status =
                planner.ProveExhaustive(PlanActionGenerator::Applied(state, move), nodeBudget).Status;
            // A search that runs out of budget proves nothing and is left out of both counts. Of
            // five alternatives with two dead ends and one undecided, the share is 2 / 4 = 0.5.
            trapped += status == PlanStatus::NoSolution ? 1 : 0;
            decided += status != PlanStatus::BudgetExhausted ? 1 : 0;
        }
        // Nothing was proven here, so the decision is left out of the mean, and the division by
        // zero is avoided.
        if (decided == 0)
            continue;
        const double share = static_cast<double>(trapped) / decided;
        shareSum += share;
        ++counted;
        density.Max = std::max(density.Max, share);
        density.Samples += decided;
    }
    // Decisions weigh the same however many alternatives they had: shares of 1 / 1 and 1 / 4 give
    // a mean of 0.625, not 2 / 5.
    density.Mean = counted > 0 ? shareSum / counted : 0.0;
    return density;
}
} // namespace Pourwell::Authoring
