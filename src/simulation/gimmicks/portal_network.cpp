/*
 * Works out whether cells pushed against a wall can go through a portal there, and by which
 * translation they come out at the other end. Evaluate looks for an entrance on that wall which
 * the front of the shape touches. When the opening spans the whole shape, EvaluateTransit computes
 * the translation and tests the way in, the exit and the way out. Directions go through Facing, so
 * one calculation serves the side walls and the bottom. Nothing here moves a block: the caller
 * supplies the board's state through two predicates and acts on the result.
 */
#include "simulation/gimmicks/portal_network.h"

#include "simulation/board/board_geometry.h"
#include "simulation/board/facing.h"

#include <numeric>

namespace Pourwell::Core
{
namespace
{
// WallsFor slices this by position, the first two for horizontal movement and the last one for
// vertical, so the order matters.
constexpr std::array AllWalls{PortalWall::Left, PortalWall::Right, PortalWall::Bottom};

FrameFacing SideOf(PortalWall wall)
{
    if (wall == PortalWall::Bottom)
        return FrameFacing::Down;
    return wall == PortalWall::Left ? FrameFacing::Left : FrameFacing::Right;
}

/// The row or column of the bounds that lies nearest the wall.
int FrontOf(const CellBounds& bounds, PortalWall wall)
{
    return Facing::LineOf(SideOf(wall), wall == PortalWall::Right ? bounds.Max : bounds.Min);
}

bool IsAcrossOpening(CellPos cell, const PortalEndSpec& end)
{
    const int along = Facing::AlongOf(SideOf(end.Wall), cell);
    // The end is exclusive: an opening that starts at 3 with width 2 takes in 3 and 4.
    return along >= end.AlongStart() && along < end.AlongStart() + end.Width;
}

// One cell must be both on the line and within the opening. The bounds alone can't tell, since an
// uneven shape may reach the line with a cell beside the opening.
bool FrontTouches(std::span<const CellPos> cells, const PortalEndSpec& end)
{
    return std::ranges::any_of(cells, [&](CellPos cell) {
        return Facing::LineOf(SideOf(end.Wall), cell) == end.Line() && IsAcrossOpening(cell, end);
    });
}
} // namespace

PortalNetwork::PortalNetwork(std::span<const PortalPairSpec> pairs)
{
    std::ranges::copy_if(pairs, std::back_inserter(_pairs),
                         [](const PortalPairSpec& pair) { return !pair.IsNull && !pair.A.IsNull && !pair.B.IsNull; });
}

const PortalNetwork& PortalNetwork::Empty()
{
    static const PortalNetwork empty;
    return empty;
}

std::span<const PortalWall> PortalNetwork::Walls()
{
    return AllWalls;
}

std::span<const PortalWall> PortalNetwork::WallsFor(ContainerMoveAxis axis)
{
    if (axis == ContainerMoveAxis::Horizontal)
        return Walls().first(2);
    return axis == ContainerMoveAxis::Vertical ? Walls().last(1) : Walls();
}

bool PortalNetwork::AllowsPush(PortalWall wall, ContainerMoveAxis axis)
{
    return std::ranges::count(WallsFor(axis), wall) > 0;
}

CellPos PortalNetwork::AlongOf(PortalWall wall)
{
    return Facing::CellAt(SideOf(wall), 1, 0);
}

CellPos PortalNetwork::OutwardOf(PortalWall wall)
{
    return Facing::Outward(SideOf(wall));
}

std::optional<CellPos> PortalNetwork::TryExitDelta(CellPos min, CellPos max, int entryOffset, const PortalEndSpec& exit)
{
    const FrameFacing side = SideOf(exit.Wall);
    // Min and max are both part of the shape, so a span from 2 to 4 is 3 cells long.
    const int extent = Facing::AlongOf(side, max - min) + 1;
    if (extent > exit.Width)
        return std::nullopt;
    // The width check above keeps the upper limit of the clamp from going below zero. With an
    // opening from 5 of width 4, an extent of 2 and an entryOffset of 3, the offset is clamped to
    // 2 and the shape's minimum lands on 7; if that minimum is now at 1, the move along the wall
    // is 6.
    const int along = exit.AlongStart() + Clamp(entryOffset, 0, exit.Width - extent) - Facing::AlongOf(side, min);
    return Facing::CellAt(side, along, exit.Line() - FrontOf({min, max}, exit.Wall));
}

bool PortalNetwork::PathClear(std::span<const CellPos> cells, CellPos offset, PortalWall wall, int line,
                              const CellPredicate& cellFree)
{
    if (!cellFree)
        return true;
    const CellPos step = OutwardOf(wall);
    for (const CellPos cell : cells)
    {
        const int position = Facing::LineOf(SideOf(wall), cell + offset);
        const int distance = wall == PortalWall::Right ? line - position : position - line;
        for (int steps = 1; steps <= distance; ++steps)
        {
            const CellPos passed = cell + step * steps;
            // Cells of the shape itself don't count as obstacles, because they slide along with
            // it. They are looked up without the offset, which is added just for the question to
            // the board.
            if (std::ranges::find(cells, passed) == cells.end() && !cellFree(passed + offset))
                return false;
        }
    }
    return true;
}

PortalComponentGroups PortalNetwork::ComponentGroups(std::span<const PortalPairSpec> pairs,
                                                     const BoardGeometry& geometry)
{
    // Every component is labelled with the smallest one that it is joined to.
    std::vector<int> smallest(static_cast<size_t>(geometry.ComponentCount()));
    std::iota(smallest.begin(), smallest.end(), 0);
    const PortalNetwork network(pairs);
    for (const PortalPairSpec& pair : network.Pairs())
    {
        const int a = geometry.ComponentAt(pair.A.Start.x, pair.A.Start.y);
        const int b = geometry.ComponentAt(pair.B.Start.x, pair.B.Start.y);
        // An end whose start cell has a negative component joins nothing, so the pair is skipped
        // before it can be used as an index.
        if (a < 0 || b < 0)
            continue;
        const int kept = std::min(smallest[a], smallest[b]);
        const int merged = std::max(smallest[a], smallest[b]);
        // Relabels the whole group, not just the two ends. With labels 0, 1, 2, 2 and a pair
        // joining components 1 and 3, kept is 1 and merged is 2, which gives 0, 1, 1, 1.
        std::ranges::replace(smallest, merged, kept);
    }

    PortalComponentGroups groups;
    for (int component = 0; component < CountOf(smallest); ++component)
    {
        const int root = smallest[component];
        // The root is the smallest member of its group, so its entry was pushed earlier in this
        // loop. Labels 0, 0, 2, 0 become groups 0, 0, 1, 0.
        groups.GroupOfComponent.push_back(root == component ? groups.GroupCount++ : groups.GroupOfComponent[root]);
    }
    return groups;
}

PortalPushResult PortalNetwork::Evaluate(std::span<const CellPos> cells, PortalWall wall, ContainerMoveAxis axis,
                                         const CellPredicate& exitFits, const CellPredicate& pathCellFree) const
{
    PortalPushResult refusal = PortalPushResult::None();
    if (cells.empty() || !AllowsPush(wall, axis))
        return refusal;

    const CellBounds bounds = Bounds(cells);
    for (int pair = 0; pair < CountOf(_pairs); ++pair)
    {
        for (const int end : {0, 1})
        {
            const PortalEndSpec& entry = _pairs[pair].End(end);
            if (entry.Wall != wall || entry.Line() != FrontOf(bounds, wall) || !FrontTouches(cells, entry))
                continue;
            if (IsAcrossOpening(bounds.Min, entry) && IsAcrossOpening(bounds.Max, entry))
                return EvaluateTransit(cells, pair, end, exitFits, pathCellFree);
            // Remembers the first entrance that is too narrow but goes on searching, since another
            // end on this wall may still take the shape.
            if (refusal.Kind == PortalPushKind::NotAtEntrance)
                refusal = {PortalPushKind::TooWide, pair, end};
        }
    }
    return refusal;
}

PortalPushResult PortalNetwork::EvaluateTransit(std::span<const CellPos> cells, int pair, int end,
                                                const CellPredicate& exitFits, const CellPredicate& pathCellFree) const
{
    const PortalEndSpec& entry = _pairs[pair].End(end);
    const PortalEndSpec& exit = _pairs[pair].Other(end);
    const CellBounds bounds = Bounds(cells);
    const int entryOffset = Facing::AlongOf(SideOf(entry.Wall), bounds.Min) - entry.AlongStart();

    const std::optional<CellPos> delta = TryExitDelta(bounds.Min, bounds.Max, entryOffset, exit);
    // The shape fits the entrance but not the exit, so there is no translation to report and
    // ExitDelta keeps its default.
    if (!delta)
        return {PortalPushKind::TooWide, pair, end};
    // The first failing test decides the kind that is reported. This one slides the cells from
    // where they stand to the entrance; the last one does the same from their translated place to
    // the exit's line.
    if (!PathClear(cells, {}, entry.Wall, entry.Line(), pathCellFree))
        return {PortalPushKind::PathBlocked, pair, end, *delta};
    if (exitFits && !exitFits(*delta))
        return {PortalPushKind::ExitBlocked, pair, end, *delta};
    if (!PathClear(cells, *delta, exit.Wall, exit.Line(), pathCellFree))
        return {PortalPushKind::PathBlocked, pair, end, *delta};
    return {PortalPushKind::CanEnter, pair, end, *delta};
}
} // namespace Pourwell::Core
