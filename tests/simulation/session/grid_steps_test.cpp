/*
 * Steps two equal sets of frames, one through GridSteps and one by plain Step calls, and expects
 * the same moves, cells and random state. Each tick adds its frames anew and then calls Run, which
 * returns the moves of that tick.
 */
#include "simulation/session/grid_steps.h"

#include "simulation/frames/frame_set.h"
#include "support/puzzle/level_builder.h"

#include <gtest/gtest.h>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;

constexpr int Ticks = 40;

/// Two frames of 208 x 208 grains whose lowest rows have been taken, so that both rain for a while.
std::shared_ptr<FrameSet> DrainingFrames()
{
    auto frames = StageFrameFactory::Create(
        LevelBuilder(32, 32).SolidArt({0, 4}, 13, Red).SolidArt({16, 4}, 13, Blue).Build(), 3);
    for (const FrameEntry& entry : frames->Entries())
    {
        DiruGrid& grid = entry.Frame->Grid();
        // Each frame has a single colour, so one of the two passes finds nothing. The limit of
        // width times height is the whole grid, so the count never cuts the taking short.
        for (const ColorType color : {Red, Blue})
            grid.Collect(color, 0, grid.Width() - 1, grid.Height() / 3, grid.Width() * grid.Height(), nullptr, 1,
                         FrameFacing::Down);
    }
    return frames;
}

std::vector<DiruCell> CellsOf(const DiruGrid& grid)
{
    std::vector<DiruCell> cells;
    for (int y = 0; y < grid.Height(); ++y)
    {
        for (int x = 0; x < grid.Width(); ++x)
            cells.push_back(grid.Get(x, y));
    }
    return cells;
}

struct SteppedFrames
{
    const char* name;
    /// Indices into the frames, in the order in which a tick adds them.
    std::vector<int> order;
    // Whether GridSteps is expected to have started workers by the end. A frame added twice in one
    // tick depends on its own first step, so that case must run in order without them.
    bool isSideBySide;
};

TEST(GridSteps, GridsSteppedSideBySideEndAsOnesSteppedOneAfterAnother)
{
    ASSERT_TRUE(GridSteps::IsWorthHandingOut(2 * 208 * 208, 2));
    // hardware_concurrency may return 0 when the number is unknown, and that counts as a machine
    // without workers.
    const bool machineHasWorkers = std::thread::hardware_concurrency() > 1;
    for (const SteppedFrames& test : {SteppedFrames{"two frames", {0, 1}, machineHasWorkers},
                                      SteppedFrames{"one frame added twice", {0, 1, 0}, false}})
    {
        const std::shared_ptr<FrameSet> frames = DrainingFrames();
        const std::shared_ptr<FrameSet> alone = DrainingFrames();
        GridSteps steps;
        for (int tick = 0; tick < Ticks; ++tick)
        {
            int expectedMoves = 0;
            for (const int index : test.order)
            {
                steps.AddFrame(*frames->Entries()[static_cast<size_t>(index)].Frame);
                IFrame& frame = *alone->Entries()[static_cast<size_t>(index)].Frame;
                expectedMoves += frame.Step() ? frame.Grid().LastStepMoveCount() : 0;
            }
            // Without moves the two sets would match trivially, so each tick must still have
            // grains falling.
            ASSERT_GT(expectedMoves, 0) << test.name << ", tick " << tick;
            ASSERT_EQ(steps.Run(), expectedMoves) << test.name << ", tick " << tick;
        }
        for (size_t index = 0; index < frames->Entries().size(); ++index)
        {
            const DiruGrid& grid = frames->Entries()[index].Frame->Grid();
            EXPECT_EQ(CellsOf(grid), CellsOf(alone->Entries()[index].Frame->Grid())) << test.name;
            // Equal random states show that both ways drew the same numbers, so later ticks would
            // agree too.
            EXPECT_EQ(grid.RandomState(), alone->Entries()[index].Frame->Grid().RandomState()) << test.name;
        }
        EXPECT_EQ(steps.WorkerCount() > 0, test.isSideBySide) << test.name;
    }
}
} // namespace
} // namespace Pourwell::Core
