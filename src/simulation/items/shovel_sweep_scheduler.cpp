/*
 * Turns the grains picked for a fill into a timetable of when each is thrown and when the shovel
 * passes over which source. Samples are grouped by art and pipe in the order these turn up,
 * reordered by sweep and by progress along their source, and then given delays sweep by sweep.
 * Delays match samples by position alone, so a caller must read both in the new order.
 */
#include "simulation/items/shovel_sweep_scheduler.h"

namespace Pourwell::Core
{
namespace
{
// Shares of the base duration.
constexpr float LeadFraction = 0.15f;
constexpr float FirstWindowFraction = 0.4f;
constexpr float ExtraWindowFraction = 0.25f;
constexpr float HopFraction = 0.08f;
constexpr float FlightFraction = 0.45f;

// Enters the list only together with a sample, so count is at least one when MeanY divides by it.
// The extremes start inverted so that the first sample sets both.
struct Source
{
    std::string artId;
    std::string pipeId;
    int minX = MaxInt;
    int maxX = MinInt;
    int64_t sumY = 0;
    int count = 0;

    bool Holds(const FrameSourceSample& sample) const { return sample.ArtId == artId && sample.PipeId == pipeId; }
    int MeanY() const { return RoundToInt(static_cast<float>(sumY) / static_cast<float>(count)); }

    // With columns 10 to 30, x = 15 gives 0.25. A source one column wide would divide by zero, so
    // its grains count as halfway.
    float ProgressAt(int x) const
    {
        return maxX > minX ? static_cast<float>(x - minX) / static_cast<float>(maxX - minX) : 0.5f;
    }
};

// Gives the list's size when no source matches, which SourcesOf takes as the sign to add one.
int IndexOfSource(const std::vector<Source>& sources, const FrameSourceSample& sample)
{
    const auto found = std::ranges::find_if(sources, [&](const Source& source) { return source.Holds(sample); });
    return static_cast<int>(found - sources.begin());
}

int GroupOf(int sourceIndex)
{
    return std::min(sourceIndex, ShovelSweepScheduler::MaxSweeps - 1);
}

std::vector<Source> SourcesOf(const std::vector<FrameSourceSample>& samples)
{
    std::vector<Source> sources;
    for (const FrameSourceSample& sample : samples)
    {
        const int index = IndexOfSource(sources, sample);
        Source& source = index < CountOf(sources) ? sources[index] : sources.emplace_back(sample.ArtId, sample.PipeId);
        source.minX = std::min(source.minX, sample.Position.x);
        source.maxX = std::max(source.maxX, sample.Position.x);
        source.sumY += sample.Position.y;
        ++source.count;
    }
    return sources;
}

/// Returns the number of samples of each sweep.
std::vector<int> SortBySweep(std::vector<FrameSourceSample>& samples, const std::vector<Source>& sources)
{
    std::vector<int> counts(std::min<size_t>(sources.size(), ShovelSweepScheduler::MaxSweeps));
    std::vector<std::tuple<int, float, size_t>> order;
    for (size_t index = 0; index < samples.size(); ++index)
    {
        const int source = IndexOfSource(sources, samples[index]);
        // Progress is relative to each source's own width, so sources that share the last sweep
        // are interleaved. The index breaks ties by the former order and later finds the sample to
        // move.
        order.emplace_back(GroupOf(source), sources[source].ProgressAt(samples[index].Position.x), index);
        ++counts[GroupOf(source)];
    }
    std::ranges::sort(order);

    std::vector<FrameSourceSample> unsorted = std::exchange(samples, {});
    for (const auto& [group, progress, index] : order)
        samples.push_back(std::move(unsorted[index]));
    return counts;
}
} // namespace

ShovelSweepPlan ShovelSweepScheduler::Plan(std::vector<FrameSourceSample>& samples, float baseDurationSeconds)
{
    ShovelSweepPlan plan{.flightSeconds = baseDurationSeconds * FlightFraction};
    const std::vector<Source> sources = SourcesOf(samples);
    const std::vector<int> counts = SortBySweep(samples, sources);
    const auto sweeps = static_cast<float>(counts.size());
    // At a base of 10 seconds, one sweep gets 4 seconds of throwing, two get 6.5 and three get 9.
    const float allWindows = (FirstWindowFraction + ExtraWindowFraction * (sweeps - 1.0f)) * baseDurationSeconds;

    float start = baseDurationSeconds * LeadFraction;
    for (size_t group = 0; group < counts.size(); ++group)
    {
        // Half an equal share of the time, and half a share by grains.
        const auto grains = static_cast<float>(counts[group]);
        // With 6.5 seconds for two sweeps of 30 and 10 grains, the windows are 6.5 * (0.25 +
        // 0.375) = 4.06 and 6.5 * (0.25 + 0.125) = 2.44 seconds.
        const float window = allWindows * (0.5f / sweeps + 0.5f * grains / static_cast<float>(samples.size()));
        // The first grain goes at the window's start and the last at its end; a lone grain goes in
        // the middle.
        for (int grain = 0; grain < counts[group]; ++grain)
            plan.delays.push_back(start +
                                  window * (grains > 1.0f ? static_cast<float>(grain) / (grains - 1.0f) : 0.5f));

        const Source& source = sources[group];
        plan.sweeps.push_back(
            {source.artId, source.pipeId, start, start + window, source.minX, source.maxX, source.MeanY()});
        // Overwritten by each sweep, so the last one's end plus a flight stands. One sweep at a
        // base of 10 gives 1.5 + 4 + 4.5 = 10, the base itself; more sweeps run past it.
        plan.totalSeconds = start + window + plan.flightSeconds;
        start += window + baseDurationSeconds * HopFraction;
    }
    return plan;
}
} // namespace Pourwell::Core
