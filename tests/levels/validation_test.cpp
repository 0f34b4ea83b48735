/*
 * Checks the exact message that level validation reports for each kind of fault. The EXPECT_FAULT
 * cases take a freshly built level that uses every gimmick, change one thing in it and compare the
 * text, so no case affects another. Their indices and coordinates are tied to that sample level:
 * reordering its arts, containers or gimmicks shifts what a case changes. Later tests build small
 * levels or deep stages of their own, and some stack changes on one level to pin which check comes
 * first.
 */
#include "levels/budgets/deep_stage_composer.h"
#include "support/puzzle/level_faults.h"
#include "support/puzzle/sample_levels.h"

#include <gmock/gmock.h>

/// Makes one change to the valid level, which the change calls "level", and expects that fault.
#define EXPECT_FAULT(message, ...) EXPECT_EQ(FaultAfter([](LevelData& level) { __VA_ARGS__; }), message)

namespace Pourwell::Core
{
namespace
{
using enum ColorType;

// Passes the validation to FaultOf as a callable and returns the text that gives. Playability is
// checked too unless a test turns it off.
std::string FaultIn(const LevelData& level, bool includePlayability = true)
{
    return FaultOf([&] { level.Validate(TestShapes(), includePlayability); });
}

// Takes a plain function pointer, so the lambda in EXPECT_FAULT can't capture anything: a change
// may use only its level parameter, constants and types. The level is built anew for each call.
std::string FaultAfter(void (*change)(LevelData&))
{
    LevelData level = EveryGimmickLevel().Build();
    change(level);
    return FaultIn(level);
}

TEST(LevelValidation, ArtsAndBlocks)
{
    EXPECT_FAULT("Level schema version 10 requires schema 11", level.SchemaVersion = 10);
    EXPECT_FAULT("Art id 'art1' is a duplicate", level.Arts[2].Id = "art1");
    EXPECT_FAULT("Art 'art2' display size must be between 2 and 16", level.Arts[2].DisplaySize = 17);
    EXPECT_FAULT("Art 'art1' overlaps art 'art2'", level.Arts[2].Frame.Placement->Position.x = 8);
    EXPECT_FAULT("Art 'art2' occupies structurally inactive cell (14, 8)",
                 level.Arts[2].Frame.Placement->Position.x = 13);
    // The first and last of the four cells share no side, so the mask falls into two areas.
    EXPECT_FAULT("Art 'art2' mask must form one connected area",
                 level.Arts[2].Frame.Mask.Cells = {true, false, false, true});
    EXPECT_FAULT("Shape key 'o2' not found in catalog", level.Containers[0].Shape = "o2");
    EXPECT_FAULT("Container 'O2' at (2, 0) overlaps another container at cell (2, 0)",
                 level.Containers[0].Position = {1, 0});
    // O2 reaches one cell further on both axes: from (0, 7) it covers (1, 8), so the fault names
    // that cell and not the block's origin.
    EXPECT_FAULT("Container 'O2' at (0, 7) overlaps placed art at cell (1, 8)", level.Containers[0].Position = {0, 7});
    EXPECT_FAULT("Art color Green has no container of that color", level.Containers[3].Color = Red);
    EXPECT_FAULT("Container color Brown is temporarily unavailable in this build", level.Containers[0].Color = Brown);
}

TEST(LevelValidation, BlockGimmicks)
{
    EXPECT_FAULT("ConnectedPit group pair cells are not four-connected", level.Containers[5].Position.y = 2);
    EXPECT_FAULT("ConnectedPit group pair has 1 container; a group needs at least 2",
                 level.Containers[5].Gimmicks.clear());
    // The order of this container's gimmicks matters: popping the last removes its Scissors, while
    // the countdown case below edits the first.
    EXPECT_FAULT("Scissors count 0 does not match rope count 1 for Pink", level.Containers[7].Gimmicks.pop_back());
    EXPECT_FAULT("Key count 1 does not match Lock demand 2 for Gold", level.Containers[1].Gimmicks[0].Count = 2);
    EXPECT_FAULT("CountdownAxis count 10 exceeds the 9 other containers", level.Containers[7].Gimmicks[0].Count = 10);
    EXPECT_FAULT("Hammer hole count 1 does not match wall hammer demand 3", level.Arts[0].Walls[0].Hammers = 3);
}

TEST(LevelValidation, FrameGimmicks)
{
    EXPECT_FAULT("Art 'art2' glass count -1 must not be negative", level.Arts[2].Glass = -1);
    EXPECT_FAULT("Pipe id 'art0' is a duplicate", level.Pipes[0].Id = "art0");
    EXPECT_FAULT("Pipe 'pipe' length 5 must be 1..4 for facing Up", level.Pipes[0].LengthCells = 5);
    EXPECT_FAULT("Pipe 'pipe' color 1 value 77 is not defined", level.Pipes[0].Colors[1] = ColorType{77});
    // The cells of the contents are summed: 10 + 7 = 17, one above the limit.
    EXPECT_FAULT("Floor pipe 'floor' holds more than 16 cells", level.FloorPipes[0].Contents = {{Red, 10}, {Blue, 7}});
    EXPECT_FAULT("Floor pipe 'floor' cannot feed printer frame 'art1'", level.FloorPipes[0].TargetArtId = "art1");
    EXPECT_FAULT("Wall 'wall' must reach the inner wall at both ends", level.Arts[0].Walls[0].Cells.pop_back());
    EXPECT_FAULT("Wall 'wall' branches at (1, 2); walls must be a single path",
                 level.Arts[0].Walls[0].Cells.push_back({1, 1}));
    EXPECT_FAULT("Printer frame 'art1' page 2 shape differs from page 1 at (16, 0)",
                 level.Arts[1].Pages[0] = TestPicture({"GG", "G."}));
}

TEST(LevelValidation, BoardGimmicks)
{
    EXPECT_FAULT("Container at (8, 0) straddles garage 'garage'", level.Garages[0].Width = 3);
    EXPECT_FAULT("Garage 'garage' declares both Color and Slots; use one of them", level.Garages[0].Color = Red);
    EXPECT_FAULT("Garage 'other' overlaps garage 'garage' at (7, 1)",
                 level.Garages.push_back({"other", 7, 1, 1, 1, 1}));
    EXPECT_FAULT("Barricade 'bar' overlaps container at (0, 0) at (1, 1)",
                 level.Barricades[0].Direction = BarricadeDirection::Down);
    EXPECT_FAULT("Barricade at index 1 is null", level.Barricades.push_back({.IsNull = true}));
    EXPECT_FAULT("Generator 'gen' facing Left does not match Horizontal",
                 level.Generators[0].Facing = GeneratorFacing::Left);
    EXPECT_FAULT("Generator 'gen' queue item 0 may only carry Key, HammerHole, TimeBlock or Scissors",
                 level.Generators[0].Queue[0].Gimmicks = {Gimmick::Ice(1)});
    EXPECT_FAULT("Generator 'gen' queue item 0 would emerge onto blocked cell (5, 14)", level.Generators[0].Y = 13);
    EXPECT_FAULT("Lift 'lift' content 0 leaves the lift at (8, 3)", level.Lifts[0].Width = 1);
    EXPECT_FAULT("Hidden block (generator or lift) at (5, 4) sits on a Blue color path it cannot pass",
                 level.ColorPaths[0] = {5, 4, Blue});
    EXPECT_FAULT("", level.ColorPaths[0] = {7, 3, Green});
    EXPECT_FAULT("Rocket 'rocket' route visits (10, 3) twice", level.Rockets[0].Route.back() = {10, 3});
    EXPECT_FAULT("Rocket 'rocket' overlaps lift 'lift' at (8, 3)", level.Rockets[0].Route = {{10, 3}, {9, 3}, {8, 3}});
    EXPECT_FAULT("Floor pipe 'floor' overlaps pipe 'pipe' at (2, 12)",
                 level.FloorPipes[0] = {"floor", "art0", {2, 12}, FrameFacing::Down, {{Red, 1}}});
    // An end belongs on a cell whose neighbour on the wall side is off the board. From x = 12 the
    // next cell to the right, x = 13, is still board.
    EXPECT_FAULT("Portal pair 0 end B at (12, 5) is not on a Right board wall (cell (13, 5) is board)",
                 level.Portals[0].B.Start.x = 12);
    // The new pair reuses the first pair's ends in swapped order, so its end A is pair 0's end B.
    EXPECT_FAULT("Portal pair 1 end A opening cell (13, 5) overlaps Portal pair 0 end B",
                 level.Portals.push_back({level.Portals[0].B, level.Portals[0].A}));
}

TEST(LevelValidation, SizesThatWouldOverflowOrExhaustMemory)
{
    EXPECT_FAULT("ContainerCellGrains is 65536; the limit is 256", level.ContainerCellGrains = 65536);
    EXPECT_FAULT("Garage 'garage' has position or size 2147483647; the limit is 128 cells",
                 level.Garages[0].Width = MaxInt);
    EXPECT_FAULT("Lift 'lift' has position or size 100000; the limit is 128 cells", level.Lifts[0].Height = 100000);
    // The smallest int has no positive counterpart, so even taking its absolute value would
    // overflow, which makes it the extreme to try on the negative side.
    EXPECT_FAULT("Container has position or size -2147483648; the limit is 128 cells",
                 level.Containers[0].Position.x = MinInt);
    // The sample has 10 blocks outside this queue, so 5000 queued ones make 5010: queued blocks
    // count toward the limit too.
    EXPECT_FAULT("Level has 5010 blocks; the limit is 2048", level.Generators[0].Queue.resize(5000));
}

TEST(LevelValidation, AStageWhoseTimeIsUpBeforeItStartsIsRefused)
{
    EXPECT_FAULT("Level TimeLimit is 0 seconds; a stage needs at least 1", level.TimeLimit = 0);
    EXPECT_FAULT("Level TimeLimit is -30 seconds; a stage needs at least 1", level.TimeLimit = -30);
    EXPECT_FAULT("", level.TimeLimit = 1);

    // The zero is set on the stage itself after composing, yet the fault is reported for
    // Boards[0]: the stage's own limit is what its board is checked with.
    LevelData stage = DeepStageComposer::Compose(1, {TinyLevel().Build(), TinyLevel().Build()}, {{}, {}});
    stage.TimeLimit = 0;
    EXPECT_EQ(FaultIn(stage), "Deep stage Boards[0]: Level TimeLimit is 0 seconds; a stage needs at least 1");
}

TEST(LevelValidation, PlayabilityIsOptional)
{
    const LevelData level = TinyLevel().Glass(1).Build();
    EXPECT_THAT(FaultIn(level), testing::StartsWith("Container 0 stage 0 (Red) is unreachable: needs 624 more"));
    EXPECT_EQ(FaultIn(level, false), "");
}

TEST(LevelValidation, DeepStages)
{
    // Each change below is made on top of the earlier ones, and the newest fault is the one
    // reported. That pins the order of the checks: schema version, number of boards, root fields,
    // difficulty, then the boards themselves.
    LevelData stage = DeepStageComposer::Compose(1, {TinyLevel().Build(), TinyLevel().Build()}, {{}, {}});
    stage.Boards[1].Board.reset();
    EXPECT_EQ(FaultIn(stage), "Deep stage Boards[1]: V3 level must define a board");
    stage.Boards[1].Difficulty = StageDifficulty::VeryHard;
    EXPECT_EQ(FaultIn(stage), "Deep stage Difficulty must equal the highest board difficulty VeryHard but is Normal");
    stage.ContainerCellGrains = 16;
    EXPECT_EQ(FaultIn(stage), "Deep stage must keep board content inside Boards; root board fields must be empty");
    // This also drops the board that lost its layout, but the root field set above stays, so the
    // count must be checked ahead of it.
    stage.Boards.pop_back();
    EXPECT_EQ(FaultIn(stage), "Deep stage Boards must contain 2..5 boards but has 1");
    stage.SchemaVersion = 12;
    EXPECT_EQ(FaultIn(stage), "Level schema version 12 is newer than supported 11");
}

TEST(LevelValidation, SingleFrameLevels)
{
    LevelData level = LevelBuilder(8, 8).CellGrains(64).Block(Red, "O2", {0, 0}).Build();
    level.SchemaVersion = 2;
    // The mask has one flag per cell, 8 x 8 = 64, and the picture 32 x 32 = 1024 pixels, four to a
    // cell along each side.
    level.Frame = FrameSpec{{8, 8, std::vector<bool>(64, true)}};
    level.PixelArt = PixelArtData{32, 32, std::vector<ColorType>(1024, Red)};
    EXPECT_EQ(FaultIn(level), "");
    level.Containers[0].Position.x = 7;
    EXPECT_EQ(FaultIn(level), "Container 'O2' at (7, 0) is out of board bounds (8x8)");
    // Index 33 in rows of 32 is row 1, column 1. The container is still out of bounds, so the
    // picture's fault has to come first.
    level.PixelArt->Pixels[33] = None;
    EXPECT_EQ(FaultIn(level), "Active frame pixel (1,1) cannot contain None");
}
} // namespace
} // namespace Pourwell::Core
