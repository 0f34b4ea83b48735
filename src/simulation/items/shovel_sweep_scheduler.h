#pragma once

#include "simulation/frames/frame_diru_source.h"

namespace Pourwell::Core
{
/// One pass of the shovel across a source. Times count from the start of the fill; places are grains of the source.
struct FocusedFillSweep
{
    std::string ArtId;
    std::string PipeId;
    float StartDelaySeconds = 0.0f;
    float EndDelaySeconds = 0.0f;
    int MinX = 0;
    int MaxX = 0;
    int Y = 0;
};

struct ShovelSweepPlan
{
    /// When each sample is thrown.
    std::vector<float> delays;
    std::vector<FocusedFillSweep> sweeps;
    float flightSeconds = 0.0f;
    float totalSeconds = 0.0f;
};

namespace ShovelSweepScheduler
{
/// Sources beyond the third share the third sweep.
inline constexpr int MaxSweeps = 3;

/// Also sorts the samples into the order in which the shovel meets them, from left to right.
ShovelSweepPlan Plan(std::vector<FrameSourceSample>& samples, float baseDurationSeconds);
} // namespace ShovelSweepScheduler
} // namespace Pourwell::Core
