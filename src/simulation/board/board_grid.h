#pragma once

#include "simulation/board/board_geometry.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace Pourwell::Core
{
class FrameBoundaryMap;
class FrameBoundarySet;

/// The live occupancy of a board: which container stands where, which cells gimmicks block for now, and whether a
/// shape may be placed. A refused placement changes nothing. The grid keeps no reference to what it was built from.
class BoardGrid
{
public:
    /// Offsets from a container's origin.
    using Shape = std::span<const CellPos>;

    static constexpr int NoOwner = -1;

    explicit BoardGrid(BoardGeometry geometry, const FrameBoundaryMap* frameBoundaries = nullptr);
    BoardGrid(BoardGeometry geometry, const FrameBoundarySet& frameBoundarySet);

    const BoardGeometry& Geometry() const { return _geometry; }
    int Width() const { return _geometry.Width(); }
    /// Includes the rows of an unplaced frame above the board.
    int Height() const { return _height; }

    /// Whether the board and its frames allow a container on the cell.
    bool IsStructurallyInBounds(CellPos cell) const;
    /// Structurally in bounds and not blocked.
    bool InBounds(CellPos cell) const;
    bool IsBlocked(CellPos cell) const;
    int OwnerAt(CellPos cell) const;
    /// The owner of the column's highest occupied cell, and that cell's row; -1 for both when the column is empty.
    int TopmostOwnerInColumn(int column, int& topCellY) const;
    /// -1 when the container is not placed.
    int ComponentForContainer(int id) const;
    /// -1 unless the shape lies in one component.
    int ComponentForShape(CellPos origin, Shape shape) const;

    bool CanPlace(int id, CellPos origin, Shape shape) const;
    bool CanPlaceInComponent(int id, CellPos origin, Shape shape, int requiredComponent) const;
    /// For a group that moves as one: members may take each other's old cells but not each other's new ones.
    bool CanPlaceMany(std::span<const int> ids, std::span<const CellPos> origins, std::span<const Shape> shapes) const;

    /// Checks neither bounds nor other owners; fails only when the shape has no component.
    bool Commit(int id, CellPos origin, Shape shape);
    bool TryCommit(int id, CellPos origin, Shape shape);
    bool TryCommitInComponent(int id, CellPos origin, Shape shape, int requiredComponent);
    bool TryCommitManyInComponent(std::span<const int> ids, std::span<const CellPos> origins,
                                  std::span<const Shape> shapes, int requiredComponent);
    void Remove(int id);

    /// A container that stands on a blocked cell stays there.
    void SetBlocked(std::span<const CellPos> cells);
    void ClearBlocked(std::span<const CellPos> cells);

private:
    struct Cell
    {
        int owner = NoOwner;
        bool isFloor = false;
        bool isBlocked = false;
    };

    struct Placement
    {
        std::vector<CellPos> cells;
        int component = -1;
    };

    template <typename IsFloor>
    void BuildCells(IsFloor isFloor);
    bool Contains(CellPos cell) const;
    size_t IndexOf(CellPos cell) const;
    /// Outside the layout there is no floor and no owner.
    Cell CellAt(CellPos cell) const;
    int ComponentUnderUnplacedFrame(CellPos origin, Shape shape) const;
    void MarkBlocked(std::span<const CellPos> cells, bool isBlocked);

    BoardGeometry _geometry;
    int _columns;
    int _height;
    bool _hasUnplacedFrame = false;
    std::vector<Cell> _cells;
    std::unordered_map<int, Placement> _placements;
    /// Scratch of CanPlaceMany, which runs on every step of a drag.
    mutable std::vector<CellPos> _groupClaimed;
};
} // namespace Pourwell::Core
