#pragma once

#include "levels/model/stage_difficulty.h"

#include <span>

namespace Pourwell::Authoring
{
using Core::StageDifficulty;

struct DifficultyWeights
{
    float Time = 1.0f;
    float Random = 1.0f;
    float Trap = 1.0f;
};

/// The lowest scores of the two harder labels.
struct DifficultyThresholds
{
    float NormalToHard = 40.0f;
    float HardToVeryHard = 70.0f;

    bool operator==(const DifficultyThresholds&) const = default;
};

/// What the replay of a level measured.
struct DifficultyMetrics
{
    /// The share of the time limit that the replay used; 1 when it did not clear.
    float TimePressure = 0.0f;
    double RandomClearRate = 0.0;
    double TrapDensityMean = 0.0;
    // These are reported, but do not enter the score.
    double TrapDensityMax = 0.0;
    int TrapSamples = 0;
    int Decisions = 0;
    int ParkingMoves = 0;
};

namespace DifficultyScorer
{
/// From 0 to 100.
float Score(const DifficultyMetrics& metrics, DifficultyWeights weights);
/// A score on a threshold takes the harder label.
StageDifficulty Predict(float score, DifficultyThresholds thresholds);
} // namespace DifficultyScorer

/// A level's score, and the label that its designer gave it.
struct DifficultySample
{
    float Score = 0.0f;
    StageDifficulty Label = StageDifficulty::Normal;
};

namespace DifficultyCalibrator
{
/// The thresholds that mislabel the fewest samples and, among those, lie nearest the fallback. They never cross.
DifficultyThresholds Fit(std::span<const DifficultySample> samples, DifficultyThresholds fallback);
} // namespace DifficultyCalibrator
} // namespace Pourwell::Authoring
