/*
 * Works out the cells and colour rules of the board gimmicks from their specs, without changing
 * them. Barricades, generators and portal openings all get their cells from CellsInLine, given a
 * start, a step and a count. SpawnOrigin relies on FrontLateralOffset to line a new block up with
 * its generator. The garage methods decide which completed blocks count, and the route check
 * returns the first problem it finds.
 */
#include "levels/model/board_gimmick_specs.h"

#include "base/format.h"
#include "levels/model/shape_catalog.h"

#include <set>

namespace Pourwell::Core
{
namespace
{
std::vector<CellPos> CellsInLine(CellPos first, CellPos step, int count)
{
    std::vector<CellPos> cells;
    for (int i = 0; i < count; ++i)
        cells.push_back(first + step * i);
    return cells;
}
} // namespace

bool GarageSpec::IsUniform(const std::vector<ColorType>& slots)
{
    // Looks for two neighbours that differ. An empty list is uniform too, so callers test HasSlots
    // first.
    return std::ranges::adjacent_find(slots, std::not_equal_to{}) == slots.end();
}

ColorType GarageSpec::SingleColor() const
{
    // Color goes before the slots here, whereas Accepts and ColorDemand look at the slots first.
    if (HasColor())
        return Color;
    return HasSlots() && IsUniform(*Slots) ? Slots->front() : ColorType::None;
}

bool GarageSpec::Accepts(ColorType completionColor) const
{
    if (HasSlots())
        return std::ranges::find(*Slots, completionColor) != Slots->end();
    return !HasColor() || Color == completionColor;
}

// Slots A, A, B demand two of A and one of B, whatever Requirement says. With neither slots nor a
// colour the result is empty, since no particular colour is needed.
ColorCounts GarageSpec::ColorDemand() const
{
    ColorCounts demand;
    if (HasSlots())
    {
        for (const ColorType slot : *Slots)
            ++demand[slot];
    }
    else if (HasColor())
    {
        demand[Color] = Requirement;
    }
    return demand;
}

CellPos BarricadeSpec::Step() const
{
    switch (Direction)
    {
    case BarricadeDirection::Up:
        return {0, 1};
    case BarricadeDirection::Down:
        return {0, -1};
    case BarricadeDirection::Left:
        return {-1, 0};
    default:
        return {1, 0};
    }
}

std::vector<CellPos> BarricadeSpec::Cells() const
{
    // The base comes on top of Length: from (2, 3) upward, Length 2 gives (2, 3), (2, 4) and (2,
    // 5). A negative Length still leaves the base.
    return CellsInLine(Origin(), Step(), std::max(Length, 0) + 1);
}

std::vector<CellPos> GeneratorSpec::Cells() const
{
    return CellsInLine(Origin(), Orientation == GeneratorOrientation::Vertical ? CellPos{0, 1} : CellPos{1, 0}, Size);
}

bool GeneratorSpec::FacingMatchesOrientation() const
{
    // Blocks must leave at right angles to the generator's line, so a horizontal one faces Up or
    // Down.
    if (Orientation == GeneratorOrientation::Horizontal)
        return Facing == GeneratorFacing::Up || Facing == GeneratorFacing::Down;
    return Orientation == GeneratorOrientation::Vertical &&
           (Facing == GeneratorFacing::Left || Facing == GeneratorFacing::Right);
}

int GeneratorSpec::FrontLateralOffset(const ShapeDef& shape) const
{
    const bool spawnsVertically = Facing == GeneratorFacing::Up || Facing == GeneratorFacing::Down;
    // The edge that touches the generator is the shape's near side: its bottom row for Up, top row
    // for Down, right column for Left and left column for Right.
    int edge = 0;
    if (Facing == GeneratorFacing::Down)
        edge = shape.Height - 1;
    else if (Facing == GeneratorFacing::Left)
        edge = shape.Width - 1;

    std::optional<int> lowest;
    for (const CellPos cell : shape.Cells)
    {
        if ((spawnsVertically ? cell.y : cell.x) == edge)
            lowest = std::min(lowest.value_or(MaxInt), spawnsVertically ? cell.x : cell.y);
    }
    // A shape without cells on that edge is not shifted.
    return lowest.value_or(0);
}

CellPos GeneratorSpec::SpawnOrigin(const ShapeDef& shape) const
{
    // The offset puts the lowest edge cell in line with the generator's origin. Take a shape with
    // cells (1, 0), (0, 1) and (1, 1), and a generator at (4, 0) facing Up: the offset is 1, the
    // origin becomes (3, 1), and cell (1, 0) lands on (4, 1).
    const int offset = FrontLateralOffset(shape);
    switch (Facing)
    {
    case GeneratorFacing::Up:
        return {X - offset, Y + 1};
    case GeneratorFacing::Down:
        // The origin is the shape's lower left corner, so going down takes its full height: at Y
        // 5, a height of 2 fills rows 3 and 4.
        return {X - offset, Y - shape.Height};
    case GeneratorFacing::Left:
        return {X - shape.Width, Y - offset};
    default:
        return {X + 1, Y - offset};
    }
}

bool RocketDockSpec::IsAdjacent(CellPos a, CellPos b)
{
    // A diagonal neighbour has distance 2 and the same cell 0, so neither counts.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

std::optional<std::string> RocketDockSpec::RouteShapeError() const
{
    if (CountOf(Route) < MinRouteCells)
        return Format("route needs at least {0} cells (back, path, front)", MinRouteCells);

    std::set<CellPos> visited;
    for (int i = 0; i < CountOf(Route); ++i)
    {
        // A route may not cross itself or return to its start.
        if (!visited.insert(Route[i]).second)
            return Format("route visits {0} twice", Route[i]);
        if (i > 0 && !IsAdjacent(Route[i - 1], Route[i]))
            return Format("route cells {0} and {1} are not orthogonally adjacent", Route[i - 1], Route[i]);
    }
    return std::nullopt;
}

CellPos PortalEndSpec::Outward() const
{
    if (Wall == PortalWall::Bottom)
        return {0, -1};
    return {Wall == PortalWall::Left ? -1 : 1, 0};
}

std::vector<CellPos> PortalEndSpec::OpeningCells() const
{
    // Along steps right or up, so Start is the leftmost or lowest cell of the opening.
    return CellsInLine(Start, Along(), Width);
}
} // namespace Pourwell::Core
