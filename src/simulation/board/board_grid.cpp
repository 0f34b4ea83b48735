/*
 * Tracks which container owns each cell of a board and which cells are blocked, and decides where
 * shapes may go. The constructors fix the floor once, and later calls change only owners and
 * blocks. Placements go through a check and then Commit, which updates both the cells and the
 * per-container record in _placements, so the two must stay in step. While a frame is not yet
 * placed, its mask forms extra rows above the board, and component lookups take a separate path.
 */
#include "simulation/board/board_grid.h"

#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::Core
{
// Appends in the row order that IndexOf assumes, so _columns and _height must be final before the
// call.
template <typename IsFloor>
void BoardGrid::BuildCells(IsFloor isFloor)
{
    for (int y = 0; y < _height; ++y)
    {
        for (int x = 0; x < _columns; ++x)
            _cells.push_back({.isFloor = isFloor(x, y)});
    }
}

BoardGrid::BoardGrid(BoardGeometry geometry, const FrameBoundaryMap* frameBoundaries)
    : _geometry(std::move(geometry)), _columns(_geometry.Width()), _height(_geometry.Height()),
      _hasUnplacedFrame(frameBoundaries && !frameBoundaries->IsPlaced())
{
    if (frameBoundaries && frameBoundaries->Geometry() && *frameBoundaries->Geometry() != _geometry)
        throw ArgumentError("FrameBoundaryMap must share the BoardGrid geometry");
    if (_hasUnplacedFrame)
    {
        // The grid grows to hold the frame's mask on top of the board: a 6 x 8 board and a 7 x 5
        // mask give 7 columns and 13 rows.
        _columns = std::max(_columns, frameBoundaries->Mask().Width);
        _height += frameBoundaries->Mask().Height;
    }
    BuildCells([&](int x, int y) {
        if (frameBoundaries && frameBoundaries->IsPlaced())
            return frameBoundaries->IsPlayableCell(x, y);
        if (y < _geometry.Height())
            return _geometry.IsActive(x, y);
        // Rows above the board are mapped back to the mask's own rows. With a board height of 8,
        // cell (2, 10) asks for (2, 2).
        return frameBoundaries && frameBoundaries->IsBoardInterior(x, y - _geometry.Height());
    });
}

BoardGrid::BoardGrid(BoardGeometry geometry, const FrameBoundarySet& frameBoundarySet)
    : _geometry(std::move(geometry)), _columns(_geometry.Width()), _height(_geometry.Height())
{
    if (frameBoundarySet.Geometry() != _geometry)
        throw ArgumentError("FrameBoundarySet must share the BoardGrid geometry");
    BuildCells([&](int x, int y) { return frameBoundarySet.IsPlayableCell(x, y); });
}

bool BoardGrid::IsStructurallyInBounds(CellPos cell) const
{
    return CellAt(cell).isFloor;
}

bool BoardGrid::InBounds(CellPos cell) const
{
    return IsStructurallyInBounds(cell) && !IsBlocked(cell);
}

bool BoardGrid::IsBlocked(CellPos cell) const
{
    return CellAt(cell).isBlocked;
}

int BoardGrid::OwnerAt(CellPos cell) const
{
    return CellAt(cell).owner;
}

int BoardGrid::TopmostOwnerInColumn(int column, int& topCellY) const
{
    // The scan runs downward from the top row and leaves topCellY at -1 when the column holds no
    // container.
    topCellY = _height - 1;
    while (topCellY >= 0 && OwnerAt({column, topCellY}) == NoOwner)
        --topCellY;
    return OwnerAt({column, topCellY});
}

int BoardGrid::ComponentForContainer(int id) const
{
    const auto found = _placements.find(id);
    // Also -1 after a removal, since Remove keeps the entry but resets its component.
    return found == _placements.end() ? -1 : found->second.component;
}

int BoardGrid::ComponentForShape(CellPos origin, Shape shape) const
{
    return _hasUnplacedFrame ? ComponentUnderUnplacedFrame(origin, shape) : _geometry.ComponentForShape(origin, shape);
}

bool BoardGrid::CanPlace(int id, CellPos origin, Shape shape) const
{
    return CanPlaceInComponent(id, origin, shape, ComponentForShape(origin, shape));
}

bool BoardGrid::CanPlaceInComponent(int id, CellPos origin, Shape shape, int requiredComponent) const
{
    if (requiredComponent < 0 || ComponentForShape(origin, shape) != requiredComponent)
        return false;
    return std::ranges::all_of(shape, [&](CellPos offset) {
        const int owner = OwnerAt(origin + offset);
        // Cells that the container itself holds count as free, so it can move by less than its own
        // length. A container on columns 2 and 3 may move to 3 and 4.
        return InBounds(origin + offset) && (owner == NoOwner || owner == id);
    });
}

// Checks the group as if all its members had been lifted off first, so two containers may swap
// places. Components are not compared here; TryCommitManyInComponent does that.
bool BoardGrid::CanPlaceMany(std::span<const int> ids, std::span<const CellPos> origins,
                             std::span<const Shape> shapes) const
{
    if (ids.empty() || origins.size() != ids.size() || shapes.size() != ids.size())
        return false;
    _groupClaimed.clear();
    for (size_t member = 0; member < ids.size(); ++member)
    {
        for (const CellPos offset : shapes[member])
        {
            const CellPos cell = origins[member] + offset;
            const int owner = OwnerAt(cell);
            const bool heldByOutsider = owner != NoOwner && std::ranges::find(ids, owner) == ids.end();
            // _groupClaimed holds the target cells of this call so far, which catches two members
            // that want the same cell or an id's shape that repeats one.
            if (!InBounds(cell) || heldByOutsider || std::ranges::find(_groupClaimed, cell) != _groupClaimed.end())
                return false;
            _groupClaimed.push_back(cell);
        }
    }
    return true;
}

// Tests only the component. Blocked cells and other owners are not looked at, so callers that need
// those rules must use the Try methods.
bool BoardGrid::Commit(int id, CellPos origin, Shape shape)
{
    // Found before the removal, so that a refused commit leaves the old placement untouched.
    const int component = ComponentForShape(origin, shape);
    if (component < 0)
        return false;
    // Without this the old cells would keep their owner, and placement.cells would list the old
    // and the new cells together.
    Remove(id);
    Placement& placement = _placements[id];
    placement.component = component;
    for (const CellPos offset : shape)
    {
        placement.cells.push_back(origin + offset);
        _cells[IndexOf(origin + offset)].owner = id;
    }
    return true;
}

bool BoardGrid::TryCommit(int id, CellPos origin, Shape shape)
{
    return CanPlace(id, origin, shape) && Commit(id, origin, shape);
}

bool BoardGrid::TryCommitInComponent(int id, CellPos origin, Shape shape, int requiredComponent)
{
    return CanPlaceInComponent(id, origin, shape, requiredComponent) && Commit(id, origin, shape);
}

bool BoardGrid::TryCommitManyInComponent(std::span<const int> ids, std::span<const CellPos> origins,
                                         std::span<const Shape> shapes, int requiredComponent)
{
    if (requiredComponent < 0 || !CanPlaceMany(ids, origins, shapes))
        return false;
    for (size_t member = 0; member < ids.size(); ++member)
    {
        if (ComponentForShape(origins[member], shapes[member]) != requiredComponent)
            return false;
    }

    // Every member has a component, so no commit below can fail and nothing needs to be undone.
    for (const int id : ids)
        Remove(id);
    // All members had to be removed before the first commit. If container 1 takes a cell that 2
    // held, the Remove inside 2's own commit would otherwise wipe 1's fresh ownership.
    for (size_t member = 0; member < ids.size(); ++member)
        Commit(ids[member], origins[member], shapes[member]);
    return true;
}

void BoardGrid::Remove(int id)
{
    const auto found = _placements.find(id);
    if (found == _placements.end())
        return;
    // The entry stays, emptied, so that moving a container allocates nothing.
    Placement& placement = found->second;
    for (const CellPos cell : placement.cells)
        _cells[IndexOf(cell)].owner = NoOwner;
    placement.cells.clear();
    placement.component = -1;
}

void BoardGrid::SetBlocked(std::span<const CellPos> cells)
{
    MarkBlocked(cells, true);
}

void BoardGrid::ClearBlocked(std::span<const CellPos> cells)
{
    MarkBlocked(cells, false);
}

bool BoardGrid::Contains(CellPos cell) const
{
    return cell.x >= 0 && cell.y >= 0 && cell.x < _columns && cell.y < _height;
}

size_t BoardGrid::IndexOf(CellPos cell) const
{
    // Callers make sure that the cell lies in the grid. The row length is _columns, which can
    // exceed the board's width, so indexes of _geometry do not fit _cells.
    return static_cast<size_t>(cell.x + cell.y * _columns);
}

BoardGrid::Cell BoardGrid::CellAt(CellPos cell) const
{
    // Coordinates outside the grid read as a default cell, so the query methods need no bounds
    // check of their own.
    return Contains(cell) ? _cells[IndexOf(cell)] : Cell{};
}

// Only the cells on the board decide the component. A shape may reach up into the frame's rows, as
// long as each cell there is floor.
int BoardGrid::ComponentUnderUnplacedFrame(CellPos origin, Shape shape) const
{
    int component = -1;
    for (const CellPos offset : shape)
    {
        const CellPos cell{SaturatingAdd(origin.x, offset.x), SaturatingAdd(origin.y, offset.y)};
        if (!IsStructurallyInBounds(cell))
            return -1;
        if (cell.y >= _geometry.Height())
            continue;
        const int here = _geometry.ComponentAt(cell.x, cell.y);
        if (component >= 0 && here != component)
            return -1;
        component = here;
    }
    const bool isWhollyAboveBoard = component < 0 && !shape.empty();
    // A shape wholly above the board touches no component. With a single one the answer can only
    // be 0, but with several it is ambiguous and stays -1. An empty shape gives -1 as well.
    return isWhollyAboveBoard && _geometry.ComponentCount() == 1 ? 0 : component;
}

void BoardGrid::MarkBlocked(std::span<const CellPos> cells, bool isBlocked)
{
    for (const CellPos cell : cells)
    {
        // Cells outside the grid are skipped, and owners stay as they are. Blocks are not counted,
        // so one clearing frees a cell that was blocked twice.
        if (Contains(cell))
            _cells[IndexOf(cell)].isBlocked = isBlocked;
    }
}
} // namespace Pourwell::Core
