/*
 * Checks the board from its shape up to the moves made on it. BoardGeometry validates a spec and
 * divides its active cells into components, and BoardGrid adds owners, frames and blocked cells on
 * top. Shapes are lists of offsets from an origin, and -1 stands for no owner or no component.
 * Several tests reuse one grid, so their later checks depend on the earlier commits.
 */
#include "levels/model/invalid_level_exception.h"
#include "simulation/board/board_grid.h"
#include "simulation/frames/frame_boundary_map.h"
#include "support/puzzle/level_builder.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using Cells = std::vector<CellPos>;
const Cells Single{{0, 0}};
const Cells Bar{{0, 0}, {1, 0}};

TEST(BoardGeometry, RefusesBadBoards)
{
    const std::pair<std::optional<BoardSpec>, const char*> cases[] = {
        {std::nullopt, "Level must define a board"},
        {BoardSpec{3, 33}, "Board dimensions must be between 4 and 32 (was 3 x 33)"},
        {BoardSpec{4, 4, std::vector(5, true)}, "Board Cells length 5 must equal 4 x 4"},
        {BoardSpec{4, 4, std::vector(16, false)}, "Board Cells must contain at least one active cell"}};
    for (const auto& [spec, message] : cases)
        EXPECT_THAT([&] { BoardGeometry{spec}; },
                    testing::ThrowsMessage<InvalidLevelException>(testing::StrEq(message)));
}

TEST(BoardGeometry, IslandsThatTouchAtACornerAreSeparateComponents)
{
    // The holes leave two 2 x 2 islands, at (0, 0) and (2, 2), which meet only at a corner. Column
    // 4 is all hole, so the active bounds are 4 wide on a board of 5.
    const BoardGeometry board(
        LevelBuilder(5, 4).Hole({0, 2, 2, 2}).Hole({2, 0, 2, 2}).Hole({4, 0, 1, 4}).Build().Board);
    EXPECT_EQ(board.ComponentCount(), 2);
    EXPECT_EQ(board.ActiveCellCount(), 8);
    EXPECT_EQ(board.ActiveBounds(), (CellRect{0, 0, 4, 4}));
    EXPECT_EQ(board.ComponentForShape({2, 2}, Bar), 1);
    // Both cells, (1, 1) and (2, 2), are active, but they lie in different components.
    EXPECT_EQ(board.ComponentForShape({1, 1}, Cells{{0, 0}, {1, 1}}), -1);
    using enum BoardBoundarySide;
    const std::vector<BoardBoundaryRun> runs{{Down, {0, 0}, 2},  {Down, {2, 2}, 2}, {Up, {0, 1}, 2},
                                             {Up, {2, 3}, 2},    {Left, {0, 0}, 2}, {Left, {2, 2}, 2},
                                             {Right, {1, 0}, 2}, {Right, {3, 2}, 2}};
    EXPECT_EQ(board.BoundaryRuns(), runs);
}

TEST(BoardGeometry, ResizingKeepsTheOverlapAndDropsAFullMask)
{
    BoardSpec spec = *LevelBuilder(6, 6).Hole({1, 4, 1, 1}).Build().Board;
    BoardGeometry::ResizeMask(spec, 8, 5, true);
    EXPECT_FALSE(BoardGeometry(spec).IsActive(1, 4));
    // 8 x 5 is 40 cells, less the hole at (1, 4) that was kept. Cutting to four rows then removes
    // the hole, and a mask with all cells active is dropped.
    EXPECT_EQ(BoardGeometry(spec).ActiveCellCount(), 39);
    BoardGeometry::ResizeMask(spec, 8, 4, false);
    EXPECT_FALSE(spec.Cells);
}

TEST(BoardGrid, PlacesOnlyOnFreeUnblockedFloor)
{
    // The art covers only x = 4 in rows 3 and 4; its dots leave (3, 3) as free floor.
    const LevelData level = LevelBuilder(6, 6).Art({3, 3}, {".R", ".R"}).Build();
    BoardGrid grid(BoardGeometry(level.Board), FrameBoundarySet(*level.Board, level.Arts));
    EXPECT_TRUE(grid.CanPlace(0, {3, 3}, Single));
    EXPECT_FALSE(grid.CanPlace(0, {4, 3}, Single));
    ASSERT_TRUE(grid.TryCommit(0, {0, 0}, Bar));
    EXPECT_FALSE(grid.TryCommit(1, {1, 0}, Bar));
    // The new place overlaps the container's own cell at (1, 0), which stops container 1 but not
    // its owner. The cell it leaves, (0, 0), becomes free.
    ASSERT_TRUE(grid.TryCommit(0, {1, 0}, Bar));
    EXPECT_EQ(grid.OwnerAt({0, 0}), -1);

    grid.SetBlocked(Single);
    EXPECT_FALSE(grid.CanPlace(1, {0, 0}, Single));
    EXPECT_TRUE(grid.IsStructurallyInBounds({0, 0}));
    int top = 0;
    EXPECT_EQ(grid.TopmostOwnerInColumn(2, top), 0);
    grid.Remove(0);
    EXPECT_EQ(grid.TopmostOwnerInColumn(2, top), -1);
    EXPECT_EQ(top, -1);
    EXPECT_EQ(grid.ComponentForContainer(0), -1);
}

TEST(BoardGrid, AGroupMovesOverItsOwnCellsOrNotAtAll)
{
    BoardGrid grid(BoardGeometry(BoardSpec{4, 4}));
    for (int id = 0; id < 3; ++id)
        grid.Commit(id, {id, id / 2}, Single);
    const std::array ids{0, 1};
    const std::array<BoardGrid::Shape, 2> shapes{Single, Single};
    // The refusals have different causes: both members aim at one cell, then (2, 1) belongs to
    // container 2, then this undivided board has no component 1.
    EXPECT_FALSE(grid.TryCommitManyInComponent(ids, Cells{{3, 3}, {3, 3}}, shapes, 0));
    EXPECT_FALSE(grid.TryCommitManyInComponent(ids, Cells{{1, 1}, {2, 1}}, shapes, 0));
    EXPECT_FALSE(grid.TryCommitManyInComponent(ids, Cells{{1, 0}, {2, 0}}, shapes, 1));
    EXPECT_EQ(grid.OwnerAt({0, 0}), 0);
    // Container 0 enters the cell that container 1 leaves in the same move, which works only if
    // the group's own cells are ignored.
    EXPECT_TRUE(grid.TryCommitManyInComponent(ids, Cells{{1, 0}, {2, 0}}, shapes, 0));
    EXPECT_EQ(grid.OwnerAt({1, 0}), 0);
    EXPECT_EQ(grid.OwnerAt({2, 0}), 1);
}

TEST(BoardGrid, AnUnplacedFrameAddsTheGapsThatOpenOntoTheBoard)
{
    // The mask is read row by row, four cells to a row. Column 0 is open in both rows, so it leads
    // from the board up to (0, 7), while column 2 is frame in one of them. Two frame rows on top
    // of six make the height 8.
    const FrameMaskData mask{4, 2, {false, true, true, true, false, true, false, true}};
    const BoardGeometry geometry(BoardSpec{4, 6});
    const FrameBoundaryMap map = FrameBoundaryMap::Create(geometry, {mask});
    const BoardGrid grid(geometry, &map);
    EXPECT_EQ(grid.Height(), 8);
    EXPECT_TRUE(map.IsFrameCell(1, 6));
    EXPECT_TRUE(grid.CanPlaceInComponent(0, {0, 7}, Single, 0));
    EXPECT_FALSE(grid.CanPlace(0, {2, 7}, Single));
    EXPECT_EQ(std::ranges::count(map.BuildOuterWallMask().Cells, false), 1);
    // The map was made for a board 4 wide, so a geometry of 5 doesn't fit it.
    EXPECT_THROW(BoardGrid(BoardGeometry(BoardSpec{5, 6}), &map), ArgumentError);
}
} // namespace
} // namespace Pourwell::Core
