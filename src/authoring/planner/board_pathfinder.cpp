/*
 * Searches breadth first for the offsets by which a group of containers can move together.
 * BuildOwners notes who covers each cell; ReachableDeltas spreads out from no movement in single
 * steps, tests them with Fits, and lets extensions add jumps. Offsets are relative to the origins
 * in the unit's state, so state and owners must stay unchanged during a search.
 */
#include "authoring/planner/board_pathfinder.h"

namespace Pourwell::Authoring
{
namespace
{
// An axis that is neither horizontal nor vertical allows every step.
bool AxisAllows(ContainerMoveAxis axis, CellPos step)
{
    return (axis != ContainerMoveAxis::Horizontal || step.y == 0) &&
           (axis != ContainerMoveAxis::Vertical || step.x == 0);
}

/// The deltas already tried. One that fits is shorter than the board, so one more step stays within its size.
class SeenDeltas
{
public:
    explicit SeenDeltas(const PlanStatic& board)
        : _reach{board.Width, board.Height}, _seen(static_cast<size_t>((2 * _reach.x + 1) * (2 * _reach.y + 1)))
    {
    }

    bool TryAdd(CellPos delta)
    {
        // Shifts both parts to start at 0. A board of 5 x 4 has 11 x 9 entries, with (-5, -4) at 0
        // and (0, 0) at 5 + 4 * 11 = 49. The range is not checked, so jumps must keep within the
        // board's size too.
        std::uint8_t& seen = _seen[delta.x + _reach.x + (delta.y + _reach.y) * (2 * _reach.x + 1)];
        return std::exchange(seen, 1) == 0;
    }

private:
    CellPos _reach;
    std::vector<std::uint8_t> _seen;
};
} // namespace

std::vector<int> BoardPathfinder::BuildOwners(const PlanStatic& board, const PlanState& state)
{
    std::vector<int> owners(static_cast<size_t>(board.Width * board.Height), NoOwner);
    for (int container = 0; container < state.ContainerCount(); ++container)
    {
        // A container that is off the board must not block the cells at its origin.
        if (!state.Has(container, PlanState::OnBoard))
            continue;
        for (const CellPos offset : board.Containers[container].Cells)
        {
            const CellPos cell = state.Origins[container] + offset;
            if (board.InBounds(cell))
                owners[board.CellIndex(cell)] = container;
        }
    }
    return owners;
}

std::vector<CellPos> BoardPathfinder::ReachableDeltas(const MovingUnit& unit,
                                                      std::span<const IReachExtension* const> extensions)
{
    // The list is its own queue.
    std::vector<CellPos> reached{CellPos{}};
    SeenDeltas seen(unit.Static);
    seen.TryAdd({});
    std::vector<CellPos> jumps;
    for (size_t taken = 0; taken < reached.size(); ++taken)
    {
        const CellPos delta = reached[taken];
        for (const CellPos step : Steps)
        {
            // The order matters: a step against the axis is not marked as seen, so a jump may
            // still reach it. One that does not fit stays marked and is tested just once.
            if (AxisAllows(unit.Axis, step) && seen.TryAdd(delta + step) && Fits(unit, delta + step))
                reached.push_back(delta + step);
        }
        jumps.clear();
        for (const IReachExtension* extension : extensions)
            extension->Extend(unit, delta, jumps);
        for (const CellPos jump : jumps)
        {
            // Jumps are taken without a test of axis or fit, so the extension answers for both.
            // They join the queue, and the search goes on from where they land.
            if (seen.TryAdd(jump))
                reached.push_back(jump);
        }
    }
    return reached;
}

bool BoardPathfinder::Fits(const MovingUnit& unit, CellPos delta)
{
    for (const int member : unit.Members)
    {
        for (const CellPos offset : unit.Static.Containers[member].Cells)
        {
            if (!CellFits(unit, unit.State.Origins[member] + delta + offset))
                return false;
        }
    }
    return true;
}

bool BoardPathfinder::CellFits(const MovingUnit& unit, CellPos cell)
{
    if (!unit.Static.InBounds(cell))
        return false;
    const int index = unit.Static.CellIndex(cell);
    if (!unit.Static.Playable[index] || unit.State.CellHas(index, PlanState::CellBlocked))
        return false;
    const int owner = unit.Owners[index];
    // Members move together and so do not block each other or themselves: a container two cells
    // wide that slides by one lands partly on its own cells.
    return owner == NoOwner || std::ranges::find(unit.Members, owner) != unit.Members.end();
}
} // namespace Pourwell::Authoring
