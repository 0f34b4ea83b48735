/*
 * Turns the metrics of a replay into a score and a score into a label, and fits the two cuts
 * between labels to levels that already have one. Fitting tries a finite list of cuts, because the
 * error count changes only where a cut passes a sample's score. The harder cut is fitted second,
 * with the easier one as its floor.
 */
#include "authoring/scoring/difficulty_scorer.h"

#include "base/numbers.h"

#include <set>

namespace Pourwell::Authoring
{
namespace
{
constexpr double MaxScore = 100.0;

std::vector<float> CandidateCuts(std::span<const DifficultySample> samples, float fallback)
{
    std::set<float> scores;
    for (const DifficultySample& sample : samples)
        scores.insert(sample.Score);
    // One cut below the scores, one above them, and one midway between neighbours: 30 and 50 give
    // 29, 51 and 40. Reading the first and last score needs at least one sample, which Fit
    // ensures.
    std::vector<float> cuts{fallback, *scores.begin() - 1.0f, *scores.rbegin() + 1.0f};
    for (auto upper = std::next(scores.begin()); upper != scores.end(); ++upper)
        cuts.push_back((*std::prev(upper) + *upper) * 0.5f);
    return cuts;
}

/// The cut between the labels below the given one and the rest.
float BestCut(std::span<const DifficultySample> samples, StageDifficulty label, float fallback, float lowerLimit)
{
    // When the floor rules out the fallback, the floor itself is the starting cut, so the result
    // cannot fall below it.
    float best = std::max(fallback, lowerLimit);
    std::ptrdiff_t bestErrors = MaxInt;
    for (const float cut : CandidateCuts(samples, fallback))
    {
        if (cut < lowerLimit)
            continue;
        const std::ptrdiff_t errors = std::ranges::count_if(
            samples, [&](const DifficultySample& sample) { return (sample.Score >= cut) != (sample.Label >= label); });
        if (errors < bestErrors || (errors == bestErrors && std::abs(cut - fallback) < std::abs(best - fallback)))
        {
            best = cut;
            bestErrors = errors;
        }
    }
    return best;
}
} // namespace

float DifficultyScorer::Score(const DifficultyMetrics& metrics, DifficultyWeights weights)
{
    const float totalWeight = weights.Trap + (weights.Time + weights.Random);
    if (totalWeight <= 0.0f)
        return 0.0f;
    // A high random clear rate means an easy level, so it counts inverted. With equal weights,
    // 0.5, 0.25 and 0.25 give 0.5 + 0.75 + 0.25 = 1.5, which is a score of 50.
    const double weighted = Clamp01<double>(metrics.TimePressure) * weights.Time +
                            (1.0 - Clamp01(metrics.RandomClearRate)) * weights.Random +
                            Clamp01(metrics.TrapDensityMean) * weights.Trap;
    return static_cast<float>(weighted * MaxScore / totalWeight);
}

StageDifficulty DifficultyScorer::Predict(float score, DifficultyThresholds thresholds)
{
    if (score >= thresholds.HardToVeryHard)
        return StageDifficulty::VeryHard;
    return score >= thresholds.NormalToHard ? StageDifficulty::Hard : StageDifficulty::Normal;
}

DifficultyThresholds DifficultyCalibrator::Fit(std::span<const DifficultySample> samples, DifficultyThresholds fallback)
{
    if (samples.empty())
        return fallback;
    const float hard =
        BestCut(samples, StageDifficulty::Hard, fallback.NormalToHard, std::numeric_limits<float>::lowest());
    return {hard, BestCut(samples, StageDifficulty::VeryHard, fallback.HardToVeryHard, hard)};
}
} // namespace Pourwell::Authoring
