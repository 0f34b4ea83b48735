#pragma once

// Two measures of how hard a board is for a player.

#include "authoring/planner/planner.h"

namespace Pourwell::Authoring
{
namespace RandomRolloutEstimator
{
/// The share of games of random moves that solve the board.
double ClearRate(const PlanModel& model, const PlanState& start, int rollouts, int seed, int parkingPerUnit,
                 int maxDepth);
} // namespace RandomRolloutEstimator

/// Of the moves that could have been played in place of a decision, the share that leaves no solution.
struct TrapDensity
{
    double Mean = 0.0;
    double Max = 0.0;
    /// The alternatives that a proof could decide.
    int Samples = 0;
};

namespace TrapDensityEstimator
{
TrapDensity Measure(std::span<const PlanDecision> decisions, const PlannerOptions& options, int maxAlternatives,
                    int nodeBudget, int seed);
} // namespace TrapDensityEstimator
} // namespace Pourwell::Authoring
