/*
 * Works out which cells belong to picture frames and which are open to play, for one frame or for
 * several on one board. A placed frame is mapped onto board cells; an unplaced one is stacked
 * above the board, or stands alone, and the gaps in its mask that reach its bottom row are open to
 * play. The constructor computes the placed cells and outlets, or the interior, once, and the
 * queries read them. The set combines the maps of its frames, which it builds without validation.
 */
#include "simulation/frames/frame_boundary_map.h"

#include "base/format.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/board/cell_regions.h"
#include "simulation/board/facing.h"

namespace Pourwell::Core
{
namespace
{
const FrameMaskData& MaskOf(const FrameSpec& frame)
{
    if (!frame.HasMask())
        throw ArgumentError("mask");
    return frame.Mask;
}
} // namespace

FrameBoundaryMap::FrameBoundaryMap(FrameMaskData mask)
    : FrameBoundaryMap(std::move(mask), std::nullopt, std::nullopt, false, false)
{
}

FrameBoundaryMap::FrameBoundaryMap(FrameMaskData mask, std::optional<BoardGeometry> geometry,
                                   std::optional<FramePlacementSpec> placement, bool validatePlacedOutlets,
                                   bool validatePlacedCells)
    : _mask(std::move(mask)), _geometry(std::move(geometry)), _placement(placement)
{
    // Without a placement the geometry may be absent, so this branch comes before the check for
    // it.
    if (!IsPlaced())
    {
        FindBoardInterior();
        return;
    }
    if (!_geometry)
        throw ArgumentError("geometry");

    // The order matters: both Place calls map cells through the bounds, and the outlet check reads
    // the cells and outlets that they fill in.
    _bounds = FrameMaskBounds::From(_mask);
    PlaceCells(validatePlacedCells);
    PlaceOutlets();
    if (validatePlacedOutlets)
        EnsureOutletHasPlayableNeighbour([this](int x, int y) { return IsPlayableCell(x, y); });
}

FrameBoundaryMap FrameBoundaryMap::Create(const BoardSpec& board, const FrameSpec& frame)
{
    return Create(BoardGeometry(board), frame);
}

FrameBoundaryMap FrameBoundaryMap::Create(const BoardGeometry& geometry, const FrameSpec& frame)
{
    return {MaskOf(frame), geometry, frame.Placement, true, true};
}

// Frame cells that fall off the board are dropped instead of throwing, and outlets may all be
// blocked.
FrameBoundaryMap FrameBoundaryMap::CreateUnvalidated(const BoardGeometry& geometry, const FrameSpec& frame)
{
    return {MaskOf(frame), geometry, frame.Placement, false, false};
}

bool FrameBoundaryMap::HasPlayableNeighbour(FrameFacing facing, CellPos start, CellPos end,
                                            const CellTest& isPlayableCell)
{
    const CellPos step = Facing::Outward(facing);
    // Counted in 64 bits, so that an end at the largest int still stops the loop and adding the
    // step cannot overflow before the clamp. A start past the end gives no cells, hence false.
    for (int64_t x = start.x; x <= end.x; ++x)
    {
        for (int64_t y = start.y; y <= end.y; ++y)
        {
            if (isPlayableCell(ClampToInt(x + step.x), ClampToInt(y + step.y)))
                return true;
        }
    }
    return false;
}

int FrameBoundaryMap::LayoutWidth() const
{
    return _geometry ? _geometry->Width() : _mask.Width;
}

int FrameBoundaryMap::LayoutHeight() const
{
    // An unplaced mask adds its rows: a board of 10 rows and a mask of 6 give 16, with mask row 0
    // at y = 10.
    return BoardHeight() + (IsPlaced() ? 0 : _mask.Height);
}

CellPos FrameBoundaryMap::MaskToBoardCell(CellPos maskCell) const
{
    return _bounds.ToBoardCell(maskCell, _placement.value());
}

bool FrameBoundaryMap::IsFrameCell(int x, int y) const
{
    if (IsPlaced())
        return _geometry->IsInBounds(x, y) && _placedCells[_geometry->IndexOf(x, y)];
    return y >= BoardHeight() && _mask.IsActive(x, y - BoardHeight());
}

bool FrameBoundaryMap::IsPlayableCell(int x, int y) const
{
    if (x < 0 || y < 0 || x >= LayoutWidth() || y >= LayoutHeight())
        return false;
    // A placed map never gets in here, as its layout ends at the board's height. Without a
    // geometry that height is 0, so every row is answered here and the geometry below is not read.
    if (y >= BoardHeight())
        return IsBoardInterior(x, y - BoardHeight());
    return _geometry->IsActive(x, y) && !IsFrameCell(x, y);
}

bool FrameBoundaryMap::IsBoardInterior(int x, int y) const
{
    if (x < 0 || x >= _mask.Width || y >= _mask.Height)
        return false;
    // Rows below the mask count as interior, whatever the board's own shape. Testing them first
    // also keeps a negative row out of the index.
    return y < 0 || (!IsPlaced() && _boardInterior[x + y * _mask.Width]);
}

FrameMaskData FrameBoundaryMap::BuildOuterWallMask() const
{
    return IsPlaced() ? _geometry->ToMask() : BuildCombinedMask(BoardHeight());
}

FrameMaskData FrameBoundaryMap::BuildCombinedMask(int boardHeight) const
{
    std::vector<bool> cells;
    // With a boardHeight of 2 and a mask of 3 rows, y runs from -2 to 2: two filled rows, then the
    // mask with its open gaps filled in.
    for (int y = -boardHeight; y < _mask.Height; ++y)
    {
        for (int x = 0; x < _mask.Width; ++x)
            cells.push_back(_mask.IsActive(x, y) || IsBoardInterior(x, y));
    }
    return {_mask.Width, boardHeight + _mask.Height, std::move(cells)};
}

void FrameBoundaryMap::EnsureOutletHasPlayableNeighbour(const CellTest& isPlayableCell) const
{
    const auto isReachable = [&](const FrameOutlet& outlet) {
        return HasPlayableNeighbour(outlet.Facing, FrameOutletCells::First(outlet), FrameOutletCells::Last(outlet),
                                    isPlayableCell);
    };
    // One reachable outlet is enough. An unplaced frame passes unchecked, while a placed one
    // without outlets throws, since none_of holds for an empty list.
    if (IsPlaced() && std::ranges::none_of(_boardSpaceOutlets, isReachable))
        throw InvalidLevelException("Placed frame has no outlet with a playable board cell beside it");
}

int FrameBoundaryMap::BoardHeight() const
{
    return _geometry ? _geometry->Height() : 0;
}

void FrameBoundaryMap::PlaceCells(bool validate)
{
    _placedCells.resize(static_cast<size_t>(_geometry->Width() * _geometry->Height()));
    for (const CellPos maskCell : CellRegions::ActiveCells(_mask))
    {
        const auto [x, y] = MaskToBoardCell(maskCell);
        if (_geometry->IsInBounds(x, y))
            _placedCells[_geometry->IndexOf(x, y)] = true;
        else if (validate)
            throw InvalidLevelException(Format("Placed frame cell ({0},{1}) maps to ({2},{3}) outside board {4}x{5}",
                                               maskCell.x, maskCell.y, x, y, _geometry->Width(), _geometry->Height()));
    }
}

void FrameBoundaryMap::PlaceOutlets()
{
    const FrameGeometry frame(_mask);
    for (const FrameOutlet& outlet : frame.Outlets())
    {
        const FrameFacing side = outlet.Facing;
        const CellPos first = MaskToBoardCell(FrameOutletCells::First(outlet));
        const CellPos last = MaskToBoardCell(FrameOutletCells::Last(outlet));
        _boardSpaceOutlets.push_back(
            {side, Facing::AlongOf(side, first), Facing::AlongOf(side, last), Facing::LineOf(side, first)});
    }
}

// Marks the gaps that are open at the bottom. If the bottom row holds gaps 0 and 1 and a hole
// higher up is gap 2, lastOpenGap ends at 1 and the hole is left out. A mask without cells skips
// both loops.
void FrameBoundaryMap::FindBoardInterior()
{
    const CellRegions::Labels gaps =
        CellRegions::Label(_mask.Width, _mask.Height, [this](int x, int y) { return !_mask.IsActive(x, y); });
    // Gaps are numbered from the bottom row up, so those that reach that row have the lowest numbers.
    int lastOpenGap = -1;
    for (int x = 0; x < std::min(_mask.Width, CountOf(gaps.OfCell)); ++x)
        lastOpenGap = std::max(lastOpenGap, gaps.OfCell[x]);
    for (const int gap : gaps.OfCell)
        _boardInterior.push_back(gap >= 0 && gap <= lastOpenGap);
}

FrameBoundarySet::FrameBoundarySet(const BoardSpec& board, const std::vector<StageArtSpec>& arts)
    : FrameBoundarySet(BoardGeometry(board), arts)
{
}

FrameBoundarySet::FrameBoundarySet(BoardGeometry geometry, const std::vector<StageArtSpec>& arts)
    : _geometry(std::move(geometry))
{
    for (const StageArtSpec& art : arts)
    {
        // Each art before this one added one map, so the number of maps is this art's index.
        if (art.IsNull)
            throw InvalidLevelException(Format("Art at index {0} is null", _maps.size()));
        if (!art.Frame.HasMask() || !art.Frame.Placement)
            throw InvalidLevelException(Format("Art '{0}' frame placement is missing", art.Id));
        _maps.push_back(
            FrameBoundaryMap::CreateUnvalidated(_geometry, ArtFramePlacement::BoundsAnchoredFrame(art.Frame)));
    }
}

bool FrameBoundarySet::IsFrameCell(int x, int y) const
{
    return std::ranges::any_of(_maps, [=](const FrameBoundaryMap& map) { return map.IsFrameCell(x, y); });
}

bool FrameBoundarySet::IsPlayableCell(int x, int y) const
{
    return _geometry.IsActive(x, y) && !IsFrameCell(x, y);
}
} // namespace Pourwell::Core
