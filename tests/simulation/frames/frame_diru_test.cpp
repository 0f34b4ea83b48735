/*
 * Builds small levels and checks how the grains in their frames are counted, collected, refilled
 * by pipes, blocked by walls and reprinted page by page. LevelBuilder describes the level,
 * StageFrameFactory fills a FrameSet from it, and the pipes, the collecting source, the walls and
 * the printer then work on the grids of that set. The tests empty or drain a grid directly, step
 * the system under test and compare exact counts. Those counts rest on 16 by 16 grains to a cell,
 * less the wall round a frame's edge.
 */
#include "levels/model/invalid_level_exception.h"
#include "simulation/board/board_grid.h"
#include "simulation/frames/frame_diru_source.h"
#include "simulation/frames/frame_model.h"
#include "simulation/frames/frame_set.h"
#include "simulation/gimmicks/floor_pipe_system.h"
#include "simulation/gimmicks/printer_frame.h"
#include "simulation/gimmicks/wall_system.h"
#include "support/puzzle/level_builder.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using enum ColorType;
using testing::ElementsAre;

constexpr float Tick = 1.0f / 60.0f;
// A frame of 2 by 2 cells has 32 by 32 grains; the wall takes 3 columns on each side and 4 rows at
// top and bottom, which leaves 26 by 24.
constexpr int SmallFrameGrains = 26 * 24;

TEST(StageFrameFactory, FillsFramesFromTheirPictures)
{
    const auto frames =
        StageFrameFactory::Create(LevelBuilder(12, 8).SolidArt({0, 4}, 4, Red).Art({6, 4}, {"YY", "BG"}).Build(), 1);
    // Four cells are 64 grains, so the open part is 58 by 56, or 3248.
    EXPECT_EQ(frames->Get("art0")->CountOf(Red), 3248);
    EXPECT_EQ(frames->Count(), 3248 + SmallFrameGrains);
    EXPECT_EQ(frames->Get("art1")->BottomColorAt(20), Green);
    // The depth counts from grid row 0, wall rows included. The yellow cells begin at row 16, so a
    // depth of 16 stops at row 15 and 17 just reaches them. The column range may run past the
    // frame's 32 columns.
    EXPECT_FALSE(frames->Get("art1")->HasColorInBottomRange(0, 99, Yellow, 16));
    EXPECT_TRUE(frames->Get("art1")->HasColorInBottomRange(0, 99, Yellow, 17));
    EXPECT_FALSE(frames->Step());
    EXPECT_THROW(frames->Get("ART0"), InvalidOperationError);
    EXPECT_THROW(frames->Add("art0", frames->Get("art1")), ArgumentError);
}

TEST(PipeSystem, DripsIntoTheFrameAtTheRateOfItsSide)
{
    const LevelData level = LevelBuilder(8, 8)
                                .SolidArt({2, 2}, 2, Red)
                                .Pipe({"top", "art0", FrameFacing::Up, 3, 2, {Blue, Yellow}})
                                .Pipe({"side", "art0", FrameFacing::Left, 2, 1, {Green}})
                                .Build();
    const auto frames = StageFrameFactory::Create(level, 1);
    PipeSystem pipes = StagePipeFactory::Create(level, frames.get(), 1);
    // The pipe's 3 is a board column. The frame starts at column 2, so the mouth is its local
    // column 1, in the top row.
    EXPECT_EQ(pipes.Pipes()[0]->MouthCell(), (CellPos{1, 1}));
    // Cell 1 starts at grain column 16, and the highest open row is 31 - 4 = 27.
    EXPECT_EQ(pipes.Pipes()[0]->Band().front(), (CellPos{16, 27}));
    // A full frame leaves a pipe no free cell to drip into.
    EXPECT_EQ(pipes.Step(), 0);

    frames->Get("art0")->Grid().Clear();
    // The predicate names the pipes to hold back. The top pipe alone gives 6, and with the side
    // pipe's 2 the next step gives 8.
    EXPECT_EQ(pipes.Step([](const PipeModel& pipe) { return pipe.Id() == "side"; }), 6);
    EXPECT_EQ(pipes.Step(), 8);
    // The frame itself isn't stepped, so the drops stay in the band. After 6 + 6 blue grains only
    // one of the 13 cells, columns 16 to 28, is left: 1 + 2 = 3.
    EXPECT_EQ(pipes.Step(), 3) << "the top band has 13 cells";
    EXPECT_EQ(frames->CountOf(Blue), 13);
    EXPECT_EQ(pipes.Count() + frames->Count(), 3 * 256);
    // The frame covers board cells 2 and 3, so 5 lies beyond its mask.
    EXPECT_THROW(PipeModel::ResolveMouthCell({.AlongCell = 5}, level.Arts[0].Frame.Mask, {2, 2}),
                 InvalidLevelException);
}

TEST(FloorPipeSystem, GaugesItsSegmentsAndSinksOnceWhenEmpty)
{
    const LevelData level =
        LevelBuilder(8, 8)
            .SolidArt({2, 2}, 2, Red)
            .FloorPipe({"floor", "art0", {2, 4}, FrameFacing::Down, {{Red, 2}, {Blue, 1}, {Red, 1}}})
            .Build();
    const PipeSystem pipes = StagePipeFactory::Create(level, StageFrameFactory::Create(level, 1).get(), 1);
    BoardGrid board(BoardGeometry(level.Board));
    FloorPipeSystem system(pipes, board);
    FloorPipeModel& pipe = *system.Pipes()[0];
    int sinkings = 0;
    pipe.Sunk.Add([&](FloorPipeModel&) { ++sinkings; });

    // The first segment spans two red cells, 512 grains. Taking 168 leaves 344 on its gauge, and
    // the red of the last segment is not added in.
    pipe.Pipe()->Grid().Collect(Red, 0, 15, 63, 168, nullptr, 1, FrameFacing::Down);
    system.Step();
    EXPECT_EQ(pipe.CurrentRemaining(), 344);
    EXPECT_EQ(pipe.NextColor(), Blue);
    EXPECT_TRUE(board.IsBlocked({2, 4}));

    pipe.Pipe()->Grid().Clear();
    system.Step();
    // A second step with the pipe already empty shows that Sunk isn't raised again.
    system.Step();
    EXPECT_EQ(sinkings, 1);
    EXPECT_EQ(pipe.CurrentColor(), None);
    EXPECT_TRUE(system.IsSunk("floor"));
    EXPECT_FALSE(board.IsBlocked({2, 4}));
}

TEST(FrameDiruSource, TakesFromOpenFramesInOrderAndThenFromPipes)
{
    const LevelData level = LevelBuilder(12, 8)
                                .SolidArt({0, 2}, 2, Red)
                                .SolidArt({3, 2}, 2, Red)
                                .SolidArt({6, 2}, 2, Red)
                                .Pipe({"pipe", "art0", FrameFacing::Up, 0, 1, {Red}})
                                .Build();
    const auto frames = StageFrameFactory::Create(level, 1);
    PipeSystem pipes = StagePipeFactory::Create(level, frames.get(), 1);
    // The predicate marks closed frames. With art1 closed, the red on offer is art0, art2 and the
    // 256 grains of the pipe.
    FrameDiruSource source(*frames, [](const std::string& artId) { return artId == "art1"; }, &pipes);
    EXPECT_EQ(source.CountOf(Red), 2 * SmallFrameGrains + 256);
    // CountOfAll also counts closed frames, and here the predicate picks what to include: art1 and
    // art2. Leaving out art0 leaves out its pipe too.
    EXPECT_EQ(source.CountOfAll(Red, [](const std::string& artId) { return artId != "art0"; }), 2 * SmallFrameGrains);

    std::vector<FrameSourceSample> samples;
    const auto lastFirst = [](const FrameEntry& a, const FrameEntry& b) { return a.ArtId > b.ArtId; };
    // The amount is one grain more than the two open frames hold, which forces the last grain to
    // come from the pipe. The comparison puts art2 ahead of art0.
    ASSERT_EQ(source.Collect(Red, 2 * SmallFrameGrains + 1, samples, {}, lastFirst), 2 * SmallFrameGrains + 1);
    EXPECT_EQ(samples.front().ArtId, "art2");
    EXPECT_EQ(samples.front().Position, (CellPos{3, 4}));
    EXPECT_EQ(samples.back().PipeId, "pipe");
    // What remains is the closed art1, untouched.
    EXPECT_EQ(frames->Count(), SmallFrameGrains);
}

TEST(WallSystem, HammersGoToTheNearestFreeWallAndBreakingFreesItsGrains)
{
    const LevelData level =
        LevelBuilder(8, 8).SolidArt({2, 2}, 4, Red).Wall({"W9", {{1, 1}}, 1}).Wall({"W10", {{2, 1}}, 2}).Build();
    const auto frames = StageFrameFactory::Create(level, 1);
    bool isCovered = false;
    // Cells passed to the predicate are on the board: {3, 3} is W9's local {1, 1} moved by the
    // frame's {2, 2}.
    WallSystem walls(*frames, level.Arts, [&](CellPos cell) { return isCovered && cell == CellPos{3, 3}; });
    std::vector<std::string> broken;
    walls.WallBroken.Add([&](WallModel& wall) { broken.push_back(wall.Id()); });
    // Each one-cell wall blocks a stick of 4 by 4 grains. They are separate walls, so no link
    // between the neighbours is blocked.
    EXPECT_EQ(frames->Count(), 3248 - 2 * 16);
    // A hammer needs a reservation first.
    EXPECT_FALSE(walls.ApplyHammer("W9"));
    // Reservations count against the hits a wall still needs: W10 takes two, W9 takes one, and
    // then there is none to give.
    for (const std::string expected : {"W10", "W10", "W9", ""})
        EXPECT_EQ(walls.TryReserveNearest({4.0f, 0.0f}).value_or(""), expected);

    // A covered wall refuses the hammer but keeps its reservation, so the same blow succeeds once
    // the cover is gone.
    isCovered = true;
    EXPECT_FALSE(walls.ApplyHammer("W9"));
    isCovered = false;
    EXPECT_TRUE(walls.ApplyHammer("W9"));
    EXPECT_TRUE(walls.ApplyHammer("W10"));
    EXPECT_THAT(broken, ElementsAre("W9"));
    // The stick begins 6 grains into its cell: 16 + 6 = 22 for W9, now open, and 32 + 6 = 38 for
    // W10, which has taken one of its two hits.
    EXPECT_TRUE(frames->Get("art0")->Grid().IsOpen(22, 22));
    EXPECT_TRUE(frames->Get("art0")->Grid().IsBlocked(38, 22));
}

// Holds one red frame with a single further page of blue. Both references point into the frame
// set, so frames has to be declared, and thus built, before them.
class PrinterFrameTest : public testing::Test
{
protected:
    void Run(int steps)
    {
        for (int step = 0; step < steps; ++step)
            printer.Step(Tick);
    }

    std::shared_ptr<FrameSet> frames =
        StageFrameFactory::Create(LevelBuilder(8, 8).SolidArt({2, 2}, 2, Red).Page({"BB", "BB"}).Build(), 1);
    DiruGrid& live = frames->Get("art0")->Grid();
    PrinterFrame& printer = *dynamic_cast<FrameModel&>(*frames->Get("art0")).Printer();
};

TEST_F(PrinterFrameTest, PrintsTheNextPageAfterAPauseAndFinishesWithTheLast)
{
    std::vector<std::string> events;
    printer.LampTurnedOff.Add([&](int lamp) { events.push_back(Format("lamp {0}", lamp)); });
    printer.PrintStarted.Add([&](int page) { events.push_back(Format("start {0}", page)); });
    printer.PrintCompleted.Add([&](int page) { events.push_back(Format("done {0}", page)); });
    // While the frame still has its red grains, stepping prints nothing.
    Run(5);
    live.Clear();
    Run(23);
    // The pause outlasts these 23 steps: no beam yet, and the whole page is still waiting.
    EXPECT_EQ(printer.BeamRow(), -1.0f);
    EXPECT_EQ(printer.UnprintedCountOf(Blue), SmallFrameGrains);
    Run(20);
    // The tolerance of 52 is two rows of 26 grains.
    EXPECT_NEAR(live.Count(), SmallFrameGrains / 2, 52);
    EXPECT_EQ(live.Count() + printer.UnprintedCount(), SmallFrameGrains);
    Run(20);
    EXPECT_EQ(live.CountOf(Blue), SmallFrameGrains);
    live.Clear();
    Run(5);
    EXPECT_TRUE(printer.IsFinished());
    // Lamp 1 goes out before page 1 starts, but lamp 0 only when that last page has been emptied
    // as well.
    EXPECT_THAT(events, ElementsAre("lamp 1", "start 1", "done 1", "lamp 0"));
}

TEST_F(PrinterFrameTest, HoldsGrainsThatFindNoCellUntilThereIsRoom)
{
    live.Clear();
    // One step on the empty frame comes before the strays are added; otherwise the printer would
    // first meet a frame that still holds grains.
    Run(1);
    for (int grain = 0; grain < 3; ++grain)
        live.TrySpawnNear(10, Red, 0);
    Run(70);
    EXPECT_FALSE(printer.IsPrinting());
    // The three red strays occupy cells the page needs, so three blue grains are held back
    // although the beam has finished.
    EXPECT_EQ(printer.UnprintedCountOf(Blue), 3);

    live.Clear();
    Run(1);
    EXPECT_EQ(live.CountOf(Blue), 3);
    EXPECT_EQ(printer.UnprintedCount(), 0);
    // Placing the held grains completes the page, but the printer is finished only when those
    // grains are gone too.
    EXPECT_FALSE(printer.IsFinished());
}
} // namespace
} // namespace Pourwell::Core
