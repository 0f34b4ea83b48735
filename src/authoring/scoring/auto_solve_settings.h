#pragma once

#include "authoring/planner/planner.h"
#include "authoring/scoring/difficulty_scorer.h"

namespace Pourwell::Authoring
{
/// The settings of a replay and of the measures taken from it.
struct AutoSolveSettings
{
    PlannerOptions Planner;
    /// The time that each move takes.
    float ActionSeconds = 1.0f;
    /// The time without progress that counts as a stall.
    float StallSeconds = 3.0f;
    int MaxDecisions = 200;
    /// Planner runs per decision.
    int ReplanLimit = 6;
    // The bounds of the search for moves that clear the way.
    int RouteDepth = 6;
    int RouteNodeBudget = 30000;
    /// Decisions in a row that play no move.
    int MaxIdlePasses = 50;
    int RandomRollouts = 200;
    int TrapAlternativesPerDecision = 8;
    int TrapNodeBudget = 5000;
    /// For callers of Planner::FindShortest.
    int ShortestNodeBudget = 200000;
    /// Further replays, with other seeds.
    int ExtraSeeds = 0;
    DifficultyWeights Weights;
    DifficultyThresholds Thresholds;
};
} // namespace Pourwell::Authoring
