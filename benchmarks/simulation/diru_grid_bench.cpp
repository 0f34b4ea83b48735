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

struct DrainCost
{
    double seconds = 0.0;
    /// Every grain's move of one cell, summed over the steps: each is a cell that pulled.
    double moves = 0.0;
};

/// Takes the first grains of the bottom row from an outlet that moves by outletSpeed each step, in CPU time.
template <typename Grid>
DrainCost Drain(Grid& grid, int outletSpeed)
{
    DrainCost cost;
    const std::clock_t start = std::clock();
    for (int step = 0; step < Steps; ++step)
    {
        const int outlet = (Side - GrainsLostPerStep) / 2 + step * outletSpeed;
        for (int offset = 0, lost = 0; offset < Side && lost < GrainsLostPerStep; ++offset)
            lost += grid.TryRemove((outlet + offset) % Side, 0) ? 1 : 0;
        grid.Step();
        cost.moves += grid.LastStepMoveCount();
    }
    cost.seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return cost;
}

void DrainFrameAgainstPlainForm(benchmark::State& state)
{
    constexpr double Microseconds = 1e6;
    constexpr double Nanoseconds = 1e9;
    const auto outletSpeed = static_cast<int>(state.range(0));
    DrainCost fast;
    double plainSeconds = 0.0;
    for ([[maybe_unused]] auto iteration : state)
    {
        DiruGrid grid = FullGrid();
        PlainDiruGrid plain(grid);
        const DrainCost cost = Drain(grid, outletSpeed);
        fast.seconds += cost.seconds;
        fast.moves += cost.moves;
        plainSeconds += Drain(plain, outletSpeed).seconds;
        if (!plain.Matches(grid))
            state.SkipWithError("The grid and the plain form ended differently.");
    }
    const double steps = static_cast<double>(state.iterations()) * Steps;
    state.counters["step_us"] = fast.seconds * Microseconds / steps;
    state.counters["plain_step_us"] = plainSeconds * Microseconds / steps;
    state.counters["speedup"] = plainSeconds / fast.seconds;
    state.counters["moves_per_step"] = fast.moves / steps;
    state.counters["ns_per_move"] = fast.seconds * Nanoseconds / fast.moves;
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

/// A grid of a given side, with closed cells in squares as a frame's picture or a container's shape has them, built as
/// a stage or a new container builds it: it finds the routes between its open cells.
void BuildOfAGridWithClosedCells(benchmark::State& state)
{
    constexpr int SquareSide = 16;
    const auto side = static_cast<int>(state.range(0));
    GrainMask open(side, side);
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
            open.Set(x, y, (x / SquareSide + y / SquareSide) % 3 != 2);
    }
    for ([[maybe_unused]] auto iteration : state)
    {
        DiruGrid grid(side, side, open, false, 0, false);
        benchmark::DoNotOptimize(grid);
    }
}

BENCHMARK(DrainFrameAgainstPlainForm)->ArgName("outlet_speed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StepOfAStillGrid)
    ->ArgNames({"side", "drained"})
    ->ArgsProduct({{64, 256, 1024}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildOfAGridWithClosedCells)->Arg(48)->Arg(208)->Arg(676)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace Pourwell::Core
