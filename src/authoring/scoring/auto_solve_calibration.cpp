/*
 * Binds flat JSON keys to the members of the wrapped settings, some of which sit in nested
 * structs.
 */
#include "authoring/scoring/auto_solve_calibration.h"

namespace Pourwell::Authoring
{
void AutoSolveCalibrationSO::Fields(JsonFields& fields)
{
    fields("beamWidth", _settings.Planner.BeamWidth);
    fields("parkingPerUnit", _settings.Planner.ParkingPerUnit);
    fields("heuristicNodeBudget", _settings.Planner.HeuristicNodeBudget);
    fields("exhaustiveNodeBudget", _settings.Planner.ExhaustiveNodeBudget);
    fields("maxDepth", _settings.Planner.MaxDepth);
    fields("actionSeconds", _settings.ActionSeconds);
    fields("stallSeconds", _settings.StallSeconds);
    fields("maxDecisions", _settings.MaxDecisions);
    fields("replanLimit", _settings.ReplanLimit);
    fields("routeDepth", _settings.RouteDepth);
    fields("routeNodeBudget", _settings.RouteNodeBudget);
    fields("maxIdlePasses", _settings.MaxIdlePasses);
    fields("randomRollouts", _settings.RandomRollouts);
    fields("trapAlternativesPerDecision", _settings.TrapAlternativesPerDecision);
    fields("trapNodeBudget", _settings.TrapNodeBudget);
    fields("shortestNodeBudget", _settings.ShortestNodeBudget);
    fields("extraSeeds", _settings.ExtraSeeds);
    // Score divides by the sum of the weights, so it is their ratio that counts: 1, 1, 1 and 2, 2,
    // 2 give the same score.
    fields("timeWeight", _settings.Weights.Time);
    fields("randomWeight", _settings.Weights.Random);
    fields("trapWeight", _settings.Weights.Trap);
    // Keep this at or below hardToVeryHard. Predict tests the harder cut first, so with 80 and 70
    // no score would come out as Hard.
    fields("normalToHard", _settings.Thresholds.NormalToHard);
    fields("hardToVeryHard", _settings.Thresholds.HardToVeryHard);
}
} // namespace Pourwell::Authoring
