/*
 * Times four ways of working out the random choices of a block of cells: draw by draw, through
 * XorshiftCellBlock, and through its wide form with blocks that are independent or chained. The
 * two plain benchmarks and the independent wide one run over the same list of start states, so
 * their times compare directly. The chained ones feed each block's end state or bits into the
 * next, which shows waiting time that independent blocks can hide by overlapping. Each benchmark
 * reports through ReportBlocks after its loop, when the iteration count is final.
 */
#include "simulation/diru/step_instructions.h"
#include "simulation/diru/xorshift_block.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace Pourwell::Core
{
namespace
{
// The bound of the frames' side chance of 0.1.
constexpr uint32_t SideChanceBound = 1677722;
constexpr int Blocks = 1024;

// The fixed seed gives every benchmark and every run the same states. The lowest bit is set
// because a xorshift generator that starts at zero stays at zero.
std::vector<uint32_t> BlockStates()
{
    std::mt19937 random(11);
    std::vector<uint32_t> states(Blocks);
    for (uint32_t& state : states)
        state = static_cast<uint32_t>(random()) | 1u;
    return states;
}

/// The choices made as a row would make them without blocks: the generator stepped draw by draw into two masks.
CellChoiceBits CellByCell(uint32_t state, uint32_t bound)
{
    CellChoiceBits choices;
    for (int cell = 0; cell < XorshiftCellBlock::Cells; ++cell)
    {
        // Each cell takes two draws in this order, the side first and then the diagonals. Swapping
        // them or skipping one would shift the draws of all later cells.
        state = Xorshift::Next(state);
        // Widened to 64 bits before the shift, so that a cell number of 32 or more still has a bit
        // of its own.
        choices.rightFirst |= uint64_t{state & 1u} << cell;
        state = Xorshift::Next(state);
        // The shift leaves 24 bits, 0 to 16,777,215. With a bound of 1,677,722 about one draw in
        // ten falls below it.
        choices.diagonalsFirst |= uint64_t{(state >> 8) < bound} << cell;
    }
    return choices;
}

void ReportBlocks(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Blocks);
    // The rate is blocks per second, and inverting it gives seconds per block. So 1,000 iterations
    // in 10.24 ms are 1,024,000 blocks, 100 million a second, or 10 ns each.
    state.counters["ns_per_block"] = benchmark::Counter(static_cast<double>(state.iterations()) * Blocks,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void CellChoicesCellByCell(benchmark::State& state)
{
    const std::vector<uint32_t> states = BlockStates();
    for ([[maybe_unused]] auto iteration : state)
    {
        for (const uint32_t start : states)
            benchmark::DoNotOptimize(CellByCell(start, SideChanceBound));
    }
    ReportBlocks(state);
}

void CellChoicesByPlanes(benchmark::State& state)
{
    const std::vector<uint32_t> states = BlockStates();
    // Built outside the timed loop, so that only the choices are measured.
    const XorshiftCellBlock block(SideChanceBound);
    for ([[maybe_unused]] auto iteration : state)
    {
        for (const uint32_t start : states)
            benchmark::DoNotOptimize(block.Choices(start, XorshiftCellBlock::Cells));
    }
    ReportBlocks(state);
}

#if POURWELL_WIDE_STEP_INSTRUCTIONS
// May run only after HasWideStepInstructions has said yes. The loop sits inside the function with
// the target, so that flatten can inline the wide code into it.
[[gnu::target(POURWELL_WIDE_STEP_TARGET), gnu::flatten]] void ChooseWide(const XorshiftCellBlock& block,
                                                                         const std::vector<uint32_t>& states)
{
    for (const uint32_t start : states)
        benchmark::DoNotOptimize(block.ChoicesWide(start, XorshiftCellBlock::Cells));
}

/// Each block begins where the one before ends, as a row's blocks do, so that each waits for the jump before it.
[[gnu::target(POURWELL_WIDE_STEP_TARGET), gnu::flatten]] uint32_t ChooseWideInARow(const XorshiftCellBlock& block,
                                                                                   uint32_t start)
{
    const XorshiftJumper& jumper = XorshiftJumper::Shared();
    for (int count = 0; count < Blocks; ++count)
    {
        benchmark::DoNotOptimize(block.ChoicesWide(start, XorshiftCellBlock::Cells));
        start = XorshiftCellBlock::StateAfter(jumper, start, XorshiftCellBlock::Cells);
    }
    return start;
}

/// Each block begins from a state that hangs on the bits of the one before, so that a block waits for all of the one
/// before: the time from a block's state to its bits.
[[gnu::target(POURWELL_WIDE_STEP_TARGET), gnu::flatten]] uint32_t ChooseWideEachAfterTheLast(
    const XorshiftCellBlock& block, uint32_t start)
{
    for (int count = 0; count < Blocks; ++count)
    {
        const CellChoiceBits choices = block.ChoicesWide(start, XorshiftCellBlock::Cells);
        // Only the low 32 bits of the two masks enter the next state, but both masks must be ready
        // before it can be formed.
        start = Xorshift::Next(start ^ static_cast<uint32_t>(choices.rightFirst ^ choices.diagonalsFirst));
    }
    return start;
}

void CellChoicesByPlanesWide(benchmark::State& state)
{
    // Comes before any call to a function built for the wide target, which could stop the process
    // with an illegal instruction on a processor without it.
    if (!HasWideStepInstructions())
    {
        state.SkipWithError("This processor has no wide instructions.");
        return;
    }
    const std::vector<uint32_t> states = BlockStates();
    const XorshiftCellBlock block(SideChanceBound);
    for ([[maybe_unused]] auto iteration : state)
        ChooseWide(block, states);
    ReportBlocks(state);
}

void CellChoicesByPlanesWideInARow(benchmark::State& state)
{
    if (!HasWideStepInstructions())
    {
        state.SkipWithError("This processor has no wide instructions.");
        return;
    }
    const XorshiftCellBlock block(SideChanceBound);
    // Not zero, and kept from one iteration to the next, so that the chain of blocks runs unbroken
    // through the whole measurement.
    uint32_t start = 1;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(start = ChooseWideInARow(block, start));
    ReportBlocks(state);
}

void CellChoicesByPlanesWideEachAfterTheLast(benchmark::State& state)
{
    if (!HasWideStepInstructions())
    {
        state.SkipWithError("This processor has no wide instructions.");
        return;
    }
    const XorshiftCellBlock block(SideChanceBound);
    uint32_t start = 1;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(start = ChooseWideEachAfterTheLast(block, start));
    ReportBlocks(state);
}

BENCHMARK(CellChoicesByPlanesWide);
BENCHMARK(CellChoicesByPlanesWideEachAfterTheLast);
BENCHMARK(CellChoicesByPlanesWideInARow);
#endif

BENCHMARK(CellChoicesCellByCell);
BENCHMARK(CellChoicesByPlanes);
} // namespace
} // namespace Pourwell::Core
