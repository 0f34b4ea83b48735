/*
 * Checks the lists of pieces that the wall, shadow, rim and stick builders describe for tiny
 * masks, without drawing anything. A frame's rim is described by way of a boundary map, which can
 * reject the mask, while a free-standing inner wall is described straight from a cell test.
 * Expected sprites, offsets and lengths are exact, so a change to the artwork's measures has to be
 * made here too.
 */
#include "board_view/board/board_shadow_builder.h"
#include "board_view/frames/grid_wall_builder.h"
#include "board_view/frames/inner_wall_builder.h"
#include "board_view/frames/wall_stick_builder.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/frames/frame_boundary_map.h"

#include <gmock/gmock.h>

namespace Pourwell::View
{
namespace
{
using namespace Core;
using testing::Contains;
using testing::ElementsAre;

// Keeps the builder's order and any duplicates, so matching the result with ElementsAre also
// checks both.
std::vector<std::string> NamesAt(const std::vector<WallPieceDescriptor>& pieces, CellPos cell)
{
    std::vector<std::string> names;
    for (const WallPieceDescriptor& piece : pieces)
    {
        if (piece.Position == cell)
            names.push_back(piece.SpriteName);
    }
    return names;
}

std::vector<WallPieceDescriptor> StandAlone(const FrameMaskData& mask)
{
    return InnerWallBuilder::Describe([&](int x, int y) { return mask.IsActive(x, y); }, mask.Width, mask.Height);
}

TEST(WallBuildersTest, TheOuterRingGoesRoundACellAndIntoANotch)
{
    const auto single = GridWallBuilder::Describe({1, 1, {true}});
    EXPECT_THAT(NamesAt(single, {0, -1}), ElementsAre("Wall_Horizontal_00", "Wall_Horizontal_03"));
    EXPECT_THAT(NamesAt(single, {1, 0}), ElementsAre("Wall_Vertical_02", "Wall_Vertical_03"));
    EXPECT_THAT(NamesAt(single, {-1, -1}), ElementsAre("Wall_OutCorner_00"));
    // Two half edges on each of 4 sides and one piece on each of 4 corners: 4 * 2 + 4 = 12.
    EXPECT_EQ(single.size(), 12u);

    EXPECT_THAT(GridWallBuilder::Describe({2, 2, {true, true, true, false}}),
                Contains(WallPieceDescriptor{{1, 1}, "Wall_InCorner_02", 1, true, {-1, -1}}));
}

TEST(WallBuildersTest, TheShadowOfACellHasFourSidesAndFourCorners)
{
    std::vector<std::string> names;
    for (const WallPieceDescriptor& piece : BoardShadowBuilder::Describe(std::array{CellPos{}}, -2))
        names.push_back(piece.SpriteName);
    // The order matters: corner, side, corner, then the two sides beside the cell, then corner,
    // side, corner, as in a walk row by row through the surrounding 3 by 3 block.
    EXPECT_THAT(names, ElementsAre("Shadow_Diagonal_00", "Shadow_01", "Shadow_Diagonal_03", "Shadow_02", "Shadow_08",
                                   "Shadow_Diagonal_01", "Shadow_04", "Shadow_Diagonal_02"));
}

TEST(WallBuildersTest, CornersOfARimReplaceItsHalfEdges)
{
    const auto strip = InnerWallBuilder::Describe(FrameBoundaryMap({2, 1, {true, true}}));
    // The left end of the strip has three open sides, or six half edges. Its two corners each
    // stand in for two of them, which leaves two horizontal halves and no vertical one.
    EXPECT_THAT(NamesAt(strip, {0, 0}), ElementsAre("InnerWall_Horizontal_00", "InnerWall_Horizontal_01",
                                                    "InnerWall_InCorner_02", "InnerWall_InCorner_03"));
}

TEST(WallBuildersTest, EachNotchOfARimGetsItsCorner)
{
    struct Case
    {
        CellPos missing;
        std::string corner;
        Vec2 offset;
        std::string standAloneCorner;
    };
    // The offset points from the missing cell towards the cells that remain. For (0, 1) these lie
    // to the right and below, hence +0.1875 in x and -0.25 in y.
    for (const Case& notch : {Case{{0, 1}, "InnerWall_InCorner_01", {0.1875f, -0.25f}, "InnerWall_OutCorner_03"},
                              Case{{1, 1}, "InnerWall_InCorner_02", {-0.1875f, -0.25f}, "InnerWall_OutCorner_00"},
                              Case{{1, 0}, "InnerWall_InCorner_03", {-0.1875f, 0.25f}, "InnerWall_OutCorner_01"},
                              Case{{0, 0}, "InnerWall_InCorner_00", {0.1875f, 0.25f}, "InnerWall_OutCorner_02"}})
    {
        FrameMaskData mask{2, 2, {true, true, true, true}};
        // Cells are stored row by row, so (0, 1) is index 0 + 2 * 1 = 2.
        mask.Cells[notch.missing.x + 2 * notch.missing.y] = false;
        EXPECT_THAT(InnerWallBuilder::Describe(FrameBoundaryMap(mask)),
                    Contains(WallPieceDescriptor{notch.missing, notch.corner, 2, false, {}, notch.offset}));
        // The free-standing wall puts its corner in the cell diagonally across from the gap: for
        // (0, 1) that is (1, 0).
        EXPECT_THAT(NamesAt(StandAlone(mask), CellPos{1, 1} - notch.missing), Contains(notch.standAloneCorner));
    }
}

TEST(WallBuildersTest, OnlyAFrameRefusesCellsThatTouchAtACorner)
{
    const FrameMaskData mask{2, 2, {true, false, false, true}};
    EXPECT_THROW(InnerWallBuilder::Describe(FrameBoundaryMap(mask)), InvalidLevelException);
    // Without a frame the two cells count as separate walls with four corner pieces each, 2 * 4 =
    // 8.
    EXPECT_EQ(std::ranges::count(StandAlone(mask), 2, &WallPieceDescriptor::SortingOrder), 8);
}

TEST(WallBuildersTest, SticksStopAtTheRimAndKnotWhereTheyBranch)
{
    const auto outsideThreeByThree = [](CellPos cell) { return !CellRect{0, 0, 3, 3}.Contains(cell); };
    const auto describe = [&](std::vector<CellPos> cells) {
        return WallStickBuilder::Describe(cells, outsideThreeByThree);
    };
    using Piece = WallStickPiece;

    EXPECT_THAT(describe({{1, 1}}), ElementsAre(Piece{{1, 1}, "Wall_M00", {}, 0, {1, 1.75f}, 1}));
    EXPECT_THAT(describe({{0, 1}}), ElementsAre(Piece{{0, 1}, "Wall_M03", {0.0625f, 0}, 0, {1, 1.75f}, 1}));
    EXPECT_THAT(describe({{1, 2}}), ElementsAre(Piece{{1, 2}, "Wall_M01", {0, -0.125f}, 90, {1, 1.75f}, 1}));
    // A length of 0.8125 centred on 0.09375 runs from -0.3125 to 0.5. The stick thus stops 0.1875
    // short of the cell's left border and reaches the right one, where its neighbour carries on.
    EXPECT_THAT(describe({{0, 1}, {1, 1}}),
                ElementsAre(Piece{{0, 1}, "Wall_L02", {0.09375f, 0}, 0, {0.8125f, 1.75f}, 1},
                            Piece{{1, 1}, "Wall_M03", {-0.125f, 0}, 0, {1, 1.75f}, 1}));
    // A wall in the corner of the area sends one arm to each rim: from -0.3125 to 0 across and
    // from -0.25 to 0 down. The knot covers the joint and has the higher order, 2 against 1.
    EXPECT_THAT(describe({{0, 0}}), ElementsAre(Piece{{0, 0}, "Wall_L02", {-0.15625f, 0}, 0, {0.3125f, 1.75f}, 1},
                                                Piece{{0, 0}, "Wall_L02", {0, -0.125f}, 90, {0.25f, 1.75f}, 1},
                                                Piece{{0, 0}, "Wall_S00", {}, 0, {1.75f, 1.75f}, 2}));
}
} // namespace
} // namespace Pourwell::View
