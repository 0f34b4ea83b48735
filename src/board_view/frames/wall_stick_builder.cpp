/*
 * Turns the cells of a breakable wall into stick pieces, cell by cell. Describe collects an arm
 * for each of the four sides where the wall goes on, either into another of its cells or into
 * solid boundary. AddPieces then chooses the drawing by the number and direction of those arms.
 * Arms into boundary carry a trim, which shortens or shifts the piece so that it ends at the rim.
 */
#include "board_view/frames/wall_stick_builder.h"

#include "board_view/frames/inner_wall_builder.h"

namespace Pourwell::View::WallStickBuilder
{
using Core::CellPos;

namespace
{
constexpr float CapOffset = 0.125f;
constexpr float HalfArmLength = 0.5f;
constexpr float UprightDegrees = 90.0f;
// The positive direction comes first in each pair, so Straight receives it as forwards.
constexpr std::array<CellPos, 4> Directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// A way from a cell to a solid neighbour.
struct Arm
{
    Vec2 direction;
    /// What the frame's rim takes off it.
    float trim = 0.0f;
};

WallStickPiece Stick(CellPos cell, std::string_view key, Vec2 direction, float shift, float length)
{
    // The drawing lies along x, so upright sticks are turned, and the length is the x scale either
    // way. The exact comparison works because directions come from whole cell steps.
    const float rotation = direction.x == 0.0f ? UprightDegrees : 0.0f;
    return {cell, key, direction * shift, rotation, {length, ThicknessScale}, StickSortingOrder};
}

WallStickPiece EndCap(CellPos cell, const Arm& arm)
{
    // One component is always zero, so the sum is 1 for right and up and -1 for left and down.
    const bool goesOnForwards = arm.direction.x + arm.direction.y > 0.0f;
    return Stick(cell, goesOnForwards ? CapLeftRoundKey : CapRightRoundKey, arm.direction, CapOffset - arm.trim, 1.0f);
}

WallStickPiece Straight(CellPos cell, const Arm& forwards, const Arm& backwards)
{
    // With a trim of 0.1875 forwards and none backwards, the length is 0.8125 and the shift
    // -0.09375: the stick spans -0.5 to 0.3125.
    return Stick(cell, StraightKey, forwards.direction, (backwards.trim - forwards.trim) / 2.0f,
                 1.0f - backwards.trim - forwards.trim);
}

void AddPieces(std::vector<WallStickPiece>& pieces, CellPos cell, std::span<const Arm> arms)
{
    if (arms.empty())
    {
        pieces.push_back(Stick(cell, IsolatedKey, {1.0f, 0.0f}, 0.0f, 1.0f));
    }
    else if (arms.size() == 1)
    {
        pieces.push_back(EndCap(cell, arms[0]));
    }
    else if (arms.size() == 2 && arms[0].direction == -arms[1].direction)
    {
        pieces.push_back(Straight(cell, arms[0], arms[1]));
    }
    else
    {
        // Corners, junctions and crossings get a half stick for each arm, with a knot over the
        // place where they meet. An untrimmed arm is 0.5 long and centred at 0.25, so it starts at
        // the cell's centre.
        for (const Arm& arm : arms)
        {
            const float length = HalfArmLength - arm.trim;
            pieces.push_back(Stick(cell, StraightKey, arm.direction, length / 2.0f, length));
        }
        pieces.push_back({cell, KnotKey, {}, 0.0f, {ThicknessScale, ThicknessScale}, KnotSortingOrder});
    }
}
} // namespace

std::vector<WallStickPiece> Describe(std::span<const CellPos> cells,
                                     const std::function<bool(CellPos)>& isBoundarySolid)
{
    std::vector<WallStickPiece> pieces;
    for (const CellPos cell : cells)
    {
        std::vector<Arm> arms;
        for (const CellPos step : Directions)
        {
            // A step sideways meets a vertical edge of the frame, a step up or down a horizontal
            // one.
            const float rim = step.x != 0 ? InnerWallBuilder::VerticalThickness : InnerWallBuilder::HorizontalThickness;
            // The wall's own cells are tested first, so a neighbour in the list is never trimmed,
            // whatever the boundary test says.
            if (std::ranges::find(cells, cell + step) != cells.end())
                arms.push_back({step.ToVec2()});
            else if (isBoundarySolid && isBoundarySolid(cell + step))
                arms.push_back({step.ToVec2(), rim});
        }
        AddPieces(pieces, cell, arms);
    }
    return pieces;
}
} // namespace Pourwell::View::WallStickBuilder
