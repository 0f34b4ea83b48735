/*
 * Replays a level with its index as the seed and derives the metrics, score and predicted label
 * from that one replay. The decisions it recorded, with their models and states, are the starting
 * points for the random rollouts and the trap measure. Replays with extra seeds add just their
 * outcomes to the report and leave the score alone.
 */
#include "authoring/scoring/level_auto_validator.h"

#include "authoring/planner/estimators.h"

#include <chrono>

namespace Pourwell::Authoring
{
namespace
{
constexpr int ExtraSeedStride = 1000;

/// A move that only makes room.
bool IsParking(const PlanDecision& decision)
{
    return !decision.Chosen.IsTouchOnly() &&
           !PlanActionGenerator::TouchesFrame(decision.Model->Static(), decision.State, decision.Chosen);
}
} // namespace

LevelValidationReport LevelAutoValidator::Validate(const Core::LevelData& level, bool hasAuthoredLabel) const
{
    const auto start = std::chrono::steady_clock::now();
    const ReplayResult replay = _verifier.Run(level, _shapes, level.Index);
    LevelValidationReport report{.LevelIndex = level.Index,
                                 .AuthoredLabel = level.Difficulty,
                                 .HasAuthoredLabel = hasAuthoredLabel,
                                 .Outcome = replay.Outcome,
                                 .Detail = replay.Detail,
                                 .ElapsedSeconds = replay.ElapsedSeconds,
                                 .TimeLimit = replay.TimeLimit,
                                 .Metrics = Measure(replay, level.Index),
                                 .Moves = replay.Moves};
    for (int extra = 1; extra <= _settings.ExtraSeeds; ++extra)
    {
        // Level 7 gets the extra seeds 1007, 2007 and so on. The sum may pass the int range, hence
        // the wrapping addition.
        const int seed = WrappingAdd(level.Index, ExtraSeedStride * extra);
        report.ExtraSeedOutcomes.push_back(_verifier.Run(level, _shapes, seed).Outcome);
    }
    report.Score = DifficultyScorer::Score(report.Metrics, _settings.Weights);
    report.PredictedLabel = DifficultyScorer::Predict(report.Score, _settings.Thresholds);
    // A replay that did not clear has fixed inputs to the score: with equal weights it is (1 + 1 +
    // 0) / 3 of the maximum, about 66.7, whatever the level is like. Its prediction says nothing
    // about the label, so it raises no mismatch.
    report.LabelMismatch =
        hasAuthoredLabel && replay.Outcome == ReplayOutcome::Cleared && report.PredictedLabel != level.Difficulty;
    report.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

DifficultyMetrics LevelAutoValidator::Measure(const ReplayResult& replay, int seed) const
{
    const bool isCleared = replay.Outcome == ReplayOutcome::Cleared;
    // A level without a time limit counts as full time pressure, which also avoids dividing by 0.
    DifficultyMetrics metrics{
        .TimePressure = isCleared && replay.TimeLimit > 0.0f ? replay.ElapsedSeconds / replay.TimeLimit : 1.0f,
        .Decisions = CountOf(replay.Decisions),
        .ParkingMoves = static_cast<int>(std::ranges::count_if(replay.Decisions, IsParking)),
    };
    // The rest needs a first decision to start from. The rates stay 0 here, and Score reads a
    // random clear rate of 0 as the hardest case.
    if (!isCleared || replay.Decisions.empty())
        return metrics;

    const PlannerOptions& options = _settings.Planner;
    const PlanDecision& first = replay.Decisions.front();
    metrics.RandomClearRate = RandomRolloutEstimator::ClearRate(*first.Model, first.State, _settings.RandomRollouts,
                                                                seed, options.ParkingPerUnit, options.MaxDepth);
    const TrapDensity traps = TrapDensityEstimator::Measure(
        replay.Decisions, options, _settings.TrapAlternativesPerDecision, _settings.TrapNodeBudget, seed);
    metrics.TrapDensityMean = traps.Mean;
    metrics.TrapDensityMax = traps.Max;
    metrics.TrapSamples = traps.Samples;
    return metrics;
}
} // namespace Pourwell::Authoring
