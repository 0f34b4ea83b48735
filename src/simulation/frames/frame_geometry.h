#pragma once

#include "levels/model/level_data.h"
#include "simulation/board/cell_bounds.h"
#include "simulation/frames/frame_outlet.h"

#include <optional>
#include <vector>

namespace Pourwell::Core
{
/// The bounding box of a frame mask's active cells.
struct FrameMaskBounds : CellBounds
{
    /// Throws InvalidLevelException for an absent mask or one without an active cell.
    static FrameMaskBounds From(const FrameMaskData& mask);

    /// The placement is the board cell on which Min lands.
    CellPos ToBoardCell(CellPos maskCell, const FramePlacementSpec& placement) const;
};

/// An art's placement names the board cell of mask cell (0, 0); these give the one of the bounds' lower left corner.
/// The frame must have a placement.
namespace ArtFramePlacement
{
CellPos BoundsAnchoredPosition(const FrameSpec& frame);
FramePlacementSpec BoundsAnchoredPlacement(const FrameSpec& frame);
FrameSpec BoundsAnchoredFrame(const FrameSpec& frame);
} // namespace ArtFramePlacement

/// The scale between a picture and the grains of the frame, if any, that holds it.
namespace FrameArtScale
{
/// Grains along one edge of a pixel. Throws InvalidLevelException unless the pixels tile the frame exactly.
int EdgeGrains(const PixelArtData& art, const std::optional<FrameSpec>& frame);
int ArtPixelsPerFrameCell(const PixelArtData& art, const std::optional<FrameSpec>& frame);
} // namespace FrameArtScale

/// What follows from the shape of a frame mask, above all its outlets (in mask cells).
class FrameGeometry
{
public:
    explicit FrameGeometry(std::optional<FrameMaskData> mask);

    const std::optional<FrameMaskData>& Mask() const { return _mask; }
    int ActiveCellCount() const { return _activeCellCount; }
    bool IsConnected() const { return _isConnected; }
    const std::vector<FrameOutlet>& Outlets() const { return _outlets; }
    /// Whether two active cells touch only at a corner.
    bool HasDiagonalPointContact() const { return _diagonalPointContact.has_value(); }
    CellPos DiagonalPointContactVertex() const { return _diagonalPointContact.value_or(CellPos{-1, -1}); }

private:
    std::optional<FrameMaskData> _mask;
    int _activeCellCount = 0;
    bool _isConnected = false;
    std::vector<FrameOutlet> _outlets;
    std::optional<CellPos> _diagonalPointContact;
};
} // namespace Pourwell::Core
