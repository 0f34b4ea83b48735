#include "simulation/diru/diru_grid.h"
#include "support/puzzle/plain_diru_grid.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace Pourwell::Core
{
namespace
{
constexpr int Side = 256;
constexpr int Steps = 3600;
constexpr int GrainsLostPerStep = 20;

DiruGrid FullGrid()
{
    DiruGrid grid(Side, Side, std::nullopt, true, 7, false);
    for (int y = 0; y < Side; ++y)
    {
        for (int x = 0; x < Side; ++x)
            grid.TrySpawn(x, y, static_cast<ColorType>((x / 16 + y / 16) % 5), static_cast<int8_t>(x % 7));
    }
    return grid;
}

/// Takes the first grains of the bottom row from an outlet that moves by outletSpeed each step. Returns CPU seconds.
template <typename Grid>
double Drain(Grid& grid, int outletSpeed)
{
    const std::clock_t start = std::clock();
    for (int step = 0; step < Steps; ++step)
    {
        const int outlet = (Side - GrainsLostPerStep) / 2 + step * outletSpeed;
        for (int offset = 0, lost = 0; offset < Side && lost < GrainsLostPerStep; ++offset)
            lost += grid.TryRemove((outlet + offset) % Side, 0) ? 1 : 0;
        grid.Step();
    }
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void DrainFrameAgainstPlainForm(benchmark::State& state)
{
    constexpr double Microseconds = 1e6;
    const auto outletSpeed = static_cast<int>(state.range(0));
    double fastSeconds = 0.0;
    double plainSeconds = 0.0;
    for ([[maybe_unused]] auto iteration : state)
    {
        DiruGrid fast = FullGrid();
        PlainDiruGrid plain(fast);
        fastSeconds += Drain(fast, outletSpeed);
        plainSeconds += Drain(plain, outletSpeed);
        if (!plain.Matches(fast))
            state.SkipWithError("The grid and the plain form ended differently.");
    }
    const double steps = static_cast<double>(state.iterations()) * Steps;
    state.counters["step_us"] = fastSeconds * Microseconds / steps;
    state.counters["plain_step_us"] = plainSeconds * Microseconds / steps;
    state.counters["speedup"] = plainSeconds / fastSeconds;
}

/// A grid in which nothing can move, full or drained, of a given side. Each iteration is one step.
void StepOfAStillGrid(benchmark::State& state)
{
    const auto side = static_cast<int>(state.range(0));
    const bool drained = state.range(1) != 0;
    DiruGrid grid(side, side, std::nullopt, true, 7, false);
    for (int y = 0; y < side && !drained; ++y)
    {
        for (int x = 0; x < side; ++x)
            grid.TrySpawn(x, y, ColorType::Red, 0);
    }
    grid.Step();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(grid.Step());
}

BENCHMARK(DrainFrameAgainstPlainForm)->ArgName("outlet_speed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StepOfAStillGrid)
    ->ArgNames({"side", "drained"})
    ->ArgsProduct({{64, 256, 1024}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace Pourwell::Core
