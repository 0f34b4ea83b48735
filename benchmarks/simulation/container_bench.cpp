#include "simulation/containers/container_model.h"
#include "support/puzzle/level_builder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Pourwell::Core
{
namespace
{
/// As the largest vacuum's container: a three-cell square at 48 grains a cell side.
constexpr int CellGrains = 48;

/// The grains of a vacuum's landing: all but the one that fills the container, their lanes dealt out in turn from
/// the right, as a landing hands its run over from its end.
std::vector<ArrivingGrain> VacuumLanding(const ContainerModel& container, FrameFacing facing)
{
    const int lanes = container.Interior().Width();
    std::vector<ArrivingGrain> grains(static_cast<size_t>(container.QuietRoom()));
    for (size_t index = 0; index < grains.size(); ++index)
    {
        const int lane = lanes - 1 - static_cast<int>(index) % lanes;
        grains[index] = {facing, lane, static_cast<int8_t>(index % 13 - 6)};
    }
    return grains;
}

/// One landing of a whole container's worth of grains, laid into its interior at once. The argument is the side the
/// grains enter by.
void LayingALandingIntoAContainer(benchmark::State& state)
{
    const auto facing = static_cast<FrameFacing>(state.range(0));
    int grains = 0;
    for ([[maybe_unused]] const auto iteration : state)
    {
        state.PauseTiming();
        ContainerModel container(0, ColorType::Red, *TestShapes().Get("O3"), CellGrains);
        // As on a board on which the vacuum may be used.
        container.PrepareRoomToReceive();
        const std::vector<ArrivingGrain> landing = VacuumLanding(container, facing);
        state.ResumeTiming();
        grains = container.ReceiveQuietly(landing);
        benchmark::DoNotOptimize(container.Interior().Count());
    }
    state.counters["grains"] = grains;
    state.counters["per_grain"] =
        benchmark::Counter(static_cast<double>(grains) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(LayingALandingIntoAContainer)
    ->Arg(static_cast<int>(FrameFacing::Up))
    ->Arg(static_cast<int>(FrameFacing::Down))
    ->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace Pourwell::Core
