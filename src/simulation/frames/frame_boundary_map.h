#pragma once

#include "simulation/board/board_geometry.h"
#include "simulation/frames/frame_geometry.h"

#include <functional>
#include <optional>
#include <vector>

namespace Pourwell::Core
{
/// Where one frame lies and where containers may stand around it. A placed frame lies on the board. An unplaced one
/// sits above it, and the empty mask cells that connect to the board count as board interior.
class FrameBoundaryMap
{
public:
    using CellTest = std::function<bool(int x, int y)>;

    /// Unplaced, without a board.
    explicit FrameBoundaryMap(FrameMaskData mask);
    /// A placement needs a board.
    FrameBoundaryMap(FrameMaskData mask, std::optional<BoardGeometry> geometry,
                     std::optional<FramePlacementSpec> placement, bool validatePlacedOutlets, bool validatePlacedCells);

    /// Throws InvalidLevelException when a placed frame leaves the board or no container could reach it.
    static FrameBoundaryMap Create(const BoardSpec& board, const FrameSpec& frame);
    static FrameBoundaryMap Create(const BoardGeometry& geometry, const FrameSpec& frame);
    static FrameBoundaryMap CreateUnvalidated(const BoardGeometry& geometry, const FrameSpec& frame);

    /// Whether a cell beside the run from start to end, on the facing's side, is playable.
    static bool HasPlayableNeighbour(FrameFacing facing, CellPos start, CellPos end, const CellTest& isPlayableCell);

    const FrameMaskData& Mask() const { return _mask; }
    const std::optional<BoardGeometry>& Geometry() const { return _geometry; }
    bool IsPlaced() const { return _placement.has_value(); }
    const std::vector<FrameOutlet>& BoardSpaceOutlets() const { return _boardSpaceOutlets; }
    int LayoutWidth() const;
    int LayoutHeight() const;

    /// For placed maps only.
    CellPos MaskToBoardCell(CellPos maskCell) const;
    bool IsFrameCell(int x, int y) const;
    bool IsPlayableCell(int x, int y) const;
    /// For unplaced maps, in mask coordinates.
    bool IsBoardInterior(int x, int y) const;

    FrameMaskData BuildOuterWallMask() const;
    /// The board's rows, all active, under the frame's cells and the board interior.
    FrameMaskData BuildCombinedMask(int boardHeight) const;
    void EnsureOutletHasPlayableNeighbour(const CellTest& isPlayableCell) const;

private:
    int BoardHeight() const;
    void PlaceCells(bool validate);
    void PlaceOutlets();
    void FindBoardInterior();

    FrameMaskData _mask;
    std::optional<BoardGeometry> _geometry;
    std::optional<FramePlacementSpec> _placement;
    FrameMaskBounds _bounds;
    std::vector<bool> _placedCells;
    std::vector<bool> _boardInterior;
    std::vector<FrameOutlet> _boardSpaceOutlets;
};

/// The boundaries of all arts of a level, in art order.
class FrameBoundarySet
{
public:
    /// Throws InvalidLevelException for an art without a placed mask. Cells off the board are ignored.
    FrameBoundarySet(const BoardSpec& board, const std::vector<StageArtSpec>& arts);
    FrameBoundarySet(BoardGeometry geometry, const std::vector<StageArtSpec>& arts);

    const std::vector<FrameBoundaryMap>& Maps() const { return _maps; }
    const BoardGeometry& Geometry() const { return _geometry; }
    bool IsFrameCell(int x, int y) const;
    bool IsPlayableCell(int x, int y) const;

private:
    BoardGeometry _geometry;
    std::vector<FrameBoundaryMap> _maps;
};
} // namespace Pourwell::Core
