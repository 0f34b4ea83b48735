/*
 * Checks the geometry that links a frame's cells to its grains: where a frame can be entered,
 * which grains a touching container reaches, and which grains stay closed. Cell pictures become
 * masks, masks give outlets, and outlets give contacts in grain coordinates. The expected numbers
 * share one scale, 16 grains to a cell, with a wall 3 grains thick at the sides and 4 at top and
 * bottom.
 */
#include "levels/model/invalid_level_exception.h"
#include "simulation/frames/frame_boundary_map.h"
#include "simulation/frames/frame_contact_geometry.h"
#include "simulation/frames/frame_grain_masks.h"
#include "support/puzzle/level_builder.h"

#include <gmock/gmock.h>

namespace Pourwell::Core
{
namespace
{
using enum FrameFacing;
using Cells = std::vector<CellPos>;

// Rows are written from the top down, so the last string is cell row 0, and a dot is an empty
// cell. The board is 8 by 8, which lets a test build a frame here that is too big for the smaller
// board it tries next.
FrameSpec FrameOf(const std::vector<std::string>& rows, CellPos position = {})
{
    return LevelBuilder(8, 8).Art(position, rows).Build().Arts[0].Frame;
}

TEST(FrameGeometry, FindsOutletsAndCornerContacts)
{
    const FrameGeometry corner(FrameOf({"R.", "RR"}).Mask);
    // An outlet is a facing, the first and last cell along the edge, and the row or column it lies
    // on. Neighbouring cells on one line merge, as in Down 0..1; the step in the corner splits Up
    // and Right in two. The order is compared as well.
    const std::vector<FrameOutlet> outlets{{Down, 0, 1, 0}, {Up, 1, 1, 0},    {Up, 0, 0, 1},
                                           {Left, 0, 1, 0}, {Right, 1, 1, 0}, {Right, 0, 0, 1}};
    EXPECT_EQ(corner.Outlets(), outlets);
    EXPECT_TRUE(corner.IsConnected());
    EXPECT_FALSE(corner.HasDiagonalPointContact());

    const FrameGeometry diagonal(FrameOf({".R", "R."}).Mask);
    EXPECT_FALSE(diagonal.IsConnected());
    // The cells (0, 0) and (1, 1) share only the corner point (1, 1).
    EXPECT_EQ(diagonal.DiagonalPointContactVertex(), (CellPos{1, 1}));
}

TEST(FrameOutlet, ItsBandLiesJustInsideTheWall)
{
    const std::pair<FrameFacing, const char*> cases[] = {{Down, "Down(x 48..95, y 36..39)"},
                                                         {Up, "Up(x 48..95, y 40..43)"},
                                                         {Left, "Left(x 35..38, y 48..95)"},
                                                         {Right, "Right(x 41..44, y 48..95)"}};
    for (const auto& [facing, text] : cases)
    {
        const FrameOutlet outlet{facing, 3, 5, 2};
        EXPECT_EQ(outlet.ToContact(outlet.AlongStartGrain(), outlet.AlongEndGrain(), -1).ToString(), text);
    }
}

TEST(FrameBoundaryMap, APlacedFrameMustLieOnTheBoardAndBeReachable)
{
    const FrameSpec frame = FrameOf({"RRRR", "RRRR", "RRRR", "RRRR"});
    // The fifth board row leaves room above the frame, so its top edge can be reached.
    EXPECT_EQ(FrameBoundaryMap::Create(BoardSpec{4, 5}, frame).BoardSpaceOutlets()[1], (FrameOutlet{Up, 0, 3, 3}));
    // Here the frame fills the whole board, and no cell is left from which to reach it.
    EXPECT_THROW(FrameBoundaryMap::Create(BoardSpec{4, 4}, frame), InvalidLevelException);
    EXPECT_THAT([] { FrameBoundaryMap::Create(BoardSpec{4, 4}, FrameOf({"RR", "RR"}, {3, 0})); },
                testing::ThrowsMessage<InvalidLevelException>(
                    testing::StrEq("Placed frame cell (1,0) maps to (4,0) outside board 4x4")));
}

TEST(FrameContactGeometry, TouchesWithinTheTolerances)
{
    // A box at 3.5 covers grains 48 to 63. The reach goes 18 further, to 81, and on the left it is
    // cut at the outlet's start, 32. At 6.6 the preferred grain, 105, is pulled back to 95. The
    // box may overlap by half a cell but not more, and a gap of 0.03 below or 0.2 beyond the end
    // is too wide.
    const std::pair<Vec2, const char*> cases[] = {{{3.5f, -0.5f}, "Down(x 32..81, y 4..7, preferred 56)"},
                                                  {{3.5f, 0.0f}, "Down(x 32..81, y 4..7, preferred 56)"},
                                                  {{6.6f, -0.5f}, "Down(x 79..95, y 4..7, preferred 95)"},
                                                  {{3.5f, -0.53f}, ""},
                                                  {{3.5f, 0.01f}, ""},
                                                  {{6.7f, -0.5f}, ""}};
    for (const auto& [center, text] : cases)
    {
        const WorldBox box{{center.x, center.y, 0.0f}, {0.5f, 0.5f, 0.5f}};
        EXPECT_EQ(ToString(FrameContactGeometry::TryGetContact({Down, 2, 5, 0}, box, 0.0f, 0.0f)), text);
    }
}

TEST(FrameContactGeometry, GivesEachTouchingCellItsLanes)
{
    const FrameGeometry frame(FrameOf({"RR", "RR"}).Mask);
    const auto lanesAt = [&](Vec3 center) {
        std::vector<FrameContact> contacts;
        // H2 is two cells wide, with 16 lanes to a cell.
        FrameContactGeometry::GetContacts(frame.Outlets(), *TestShapes().Get("H2"), 16, center, 0.0f, 0.0f, contacts);
        std::vector<std::string> lanes;
        for (const FrameContact& contact : contacts)
            lanes.push_back(Format("{0} {1}..{2}", contact.Facing, contact.MinEntryLane, contact.MaxEntryLane));
        return lanes;
    };
    EXPECT_THAT(lanesAt({1.0f, -0.5f}), testing::ElementsAre("Down 0..15", "Down 16..31"));
    EXPECT_THAT(lanesAt({1.0f, 2.5f}), testing::ElementsAre("Up 0..15", "Up 16..31"));
    // Side on, the bar meets the frame with one cell's height, so just the first 16 lanes take
    // part.
    EXPECT_THAT(lanesAt({-1.0f, 0.5f}), testing::ElementsAre("Left 0..15"));
    EXPECT_THAT(lanesAt({3.0f, 0.5f}), testing::ElementsAre("Right 0..15"));
}

TEST(FrameGrainMasks, InsetsTheOuterWallAndClosesPocketsThatCannotDrain)
{
    GrainMask expected(32, 32);
    // Only the lower cell row is filled. Its open part is 32 - 6 = 26 wide and 16 - 8 = 8 high,
    // because the edge towards the empty cells above is a wall too.
    expected.SetRect(3, 4, 26, 8);
    EXPECT_EQ(FrameOpenMaskBuilder::Build(FrameOf({"..", "RR"}), 32, 32), expected);

    const GrainMask overhang = *FrameOpenMaskBuilder::Build(FrameOf({"RR", ".R"}), 32, 32);
    // The left wall of the lower cell closes columns 16 to 18 up to row 15. A grain at (17, 16)
    // would rest on it with no open cell below, straight or diagonal, and one at (16, 17) would
    // rest on closed pockets.
    for (const CellPos pocket : Cells{{16, 16}, {17, 16}, {16, 17}})
        EXPECT_FALSE(overhang.Get(pocket.x, pocket.y));
    // From (18, 16) the cell diagonally below, (19, 15), is open, so this one can drain.
    EXPECT_TRUE(overhang.Get(18, 16));
}

TEST(FrameGrainMasks, AWallIsAStickThatReachesItsNeighboursAndTheFrameEdge)
{
    const FrameMaskData mask{4, 4, std::vector(16, true)};
    // A lone stick is 4 by 4. At the frame edge it gains 6 by 4 grains to reach it: 16 + 24 = 40.
    // Two neighbours join into 20 by 4, an L adds another 12 by 4 link and 16 grains, and a full
    // square also closes its middle: 20 by 20 = 400.
    const std::pair<Cells, size_t> cases[] = {{{{1, 1}}, 16},
                                              {{{0, 1}}, 40},
                                              {{{1, 1}, {2, 1}}, 80},
                                              {{{1, 1}, {2, 1}, {1, 2}}, 144},
                                              {{{1, 1}, {2, 1}, {1, 2}, {2, 2}}, 400}};
    for (const auto& [cells, grainCount] : cases)
    {
        Cells grains;
        FrameWallFootprint::AppendBlockedGrains(grains, cells, mask);
        EXPECT_EQ(grains.size(), grainCount);
    }
}
} // namespace
} // namespace Pourwell::Core
