#pragma once

#include "authoring/planner/plan_action_generator.h"

#include <optional>

namespace Pourwell::Authoring
{
/// NotFound: the beam search gave up. NoSolution: a complete search proved that there is no plan.
POURWELL_ENUM(PlanStatus, Solved, NotFound, NoSolution, BudgetExhausted);

struct PlannerOptions
{
    /// States kept per depth.
    int BeamWidth = 64;
    /// Moves per group that gain no diru.
    int ParkingPerUnit = 8;
    int HeuristicNodeBudget = 20000;
    int ExhaustiveNodeBudget = 500000;
    int MaxDepth = 64;
};

struct PlanResult
{
    PlanStatus Status = PlanStatus::NotFound;
    /// In playing order.
    std::vector<PlanMove> Moves;
    /// The states that the search created.
    int Nodes = 0;

    bool HasFirstMove() const { return Status == PlanStatus::Solved && !Moves.empty(); }
};

struct ShortestResult
{
    PlanStatus Status = PlanStatus::NotFound;
    /// The length of the shortest plan; -1 when none was found.
    int Moves = -1;
    /// The moves that a plan needs at least.
    int LowerBound = 0;
    int Nodes = 0;
};

/// The searches for a plan that fills every container. The model must outlive the planner.
class Planner
{
public:
    /// The grains that a container which cannot receive yet counts as in a score.
    static constexpr double GatePenalty = 200.0;

    explicit Planner(const PlanModel& model, PlannerOptions options = {}) : _model(model), _options(options) {}

    /// A beam search: quick, but it may miss a plan.
    PlanResult FindHeuristic(const PlanState& start) const;
    /// Depth first over all moves.
    PlanResult ProveExhaustive(const PlanState& start, std::optional<int> nodeBudget = std::nullopt) const;
    /// Breadth first over all moves.
    ShortestResult FindShortest(const PlanState& start, int nodeBudget) const;

    /// Higher is better; a solved state has 0.
    static double Score(const PlanModel& model, const PlanState& state);

private:
    PlanState Step(const PlanState& state, PlanMove move, PipeFlowMode mode) const;
    std::vector<PlanMove> AllMoves(const PlanState& state) const;

    const PlanModel& _model;
    PlannerOptions _options;
};
} // namespace Pourwell::Authoring
