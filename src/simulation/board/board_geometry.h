#pragma once

#include "levels/model/level_data.h"

#include <optional>
#include <span>
#include <vector>

namespace Pourwell::Core
{
POURWELL_ENUM(BoardBoundarySide, Down, Up, Left, Right);

/// A straight piece of the board's edge. It runs from StartCell toward +x (Down, Up) or +y (Left, Right).
struct BoardBoundaryRun
{
    BoardBoundaryRun(BoardBoundarySide side, CellPos startCell, int length);
    bool operator==(const BoardBoundaryRun&) const = default;

    BoardBoundarySide Side;
    CellPos StartCell;
    int Length;
};

/// The immutable shape of a board: its floor cells, their connected components and its exposed edges.
class BoardGeometry
{
public:
    static constexpr int MinDimension = 4;
    static constexpr int MaxDimension = 32;

    /// Throws InvalidLevelException for a bad or absent board.
    explicit BoardGeometry(const BoardSpec& spec);
    explicit BoardGeometry(const std::optional<BoardSpec>& spec);

    static bool HasValidDimensions(int width, int height);
    static void ValidateDimensions(int width, int height);
    /// Keeps the cells that both sizes share, anchored at (0, 0).
    static void ResizeMask(BoardSpec& spec, int width, int height, bool activateNewCells);
    /// Drops a mask that marks every cell active, and returns whether it did.
    static bool NormalizeFullMask(BoardSpec& spec);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int ActiveCellCount() const { return _activeCellCount; }
    int ComponentCount() const { return _componentCount; }
    CellRect ActiveBounds() const { return _activeBounds; }
    const std::vector<BoardBoundaryRun>& BoundaryRuns() const { return _boundaryRuns; }

    bool IsInBounds(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    bool IsActive(int x, int y) const { return ComponentAt(x, y) >= 0; }
    int IndexOf(int x, int y) const { return x + y * _width; }
    /// -1 outside the board and on an inactive cell.
    int ComponentAt(int x, int y) const { return IsInBounds(x, y) ? _components[IndexOf(x, y)] : -1; }
    /// The one component that holds every cell of the shape, or -1.
    int ComponentForShape(CellPos origin, std::span<const CellPos> cells) const;
    bool ContainsShape(CellPos origin, std::span<const CellPos> cells) const;
    FrameMaskData ToMask() const;

    /// Whether both describe the same board.
    bool operator==(const BoardGeometry& other) const;

private:
    int _width;
    int _height;
    int _activeCellCount = 0;
    int _componentCount = 0;
    CellRect _activeBounds;
    std::vector<int> _components;
    std::vector<BoardBoundaryRun> _boundaryRuns;
};
} // namespace Pourwell::Core
