/*
 * Turns a board specification into a checked, labelled grid of cells and answers which connected
 * component a cell or shape lies in. The constructor validates the size and mask, labels the
 * components, and then derives the count, bounds and edge runs from those labels. The static mask
 * helpers work on a BoardSpec before any geometry is built. Cells are stored row by row, and a
 * specification without a mask means that every cell is active.
 */
#include "simulation/board/board_geometry.h"

#include "base/format.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/board/cell_bounds.h"
#include "simulation/board/cell_regions.h"
#include "simulation/board/facing.h"

namespace Pourwell::Core
{
namespace
{
const BoardSpec& Required(const std::optional<BoardSpec>& spec)
{
    if (!spec)
        throw InvalidLevelException("Level must define a board");
    return *spec;
}

bool HasFittingMask(const BoardSpec& spec)
{
    // False for an absent mask too, so callers that accept one must test for it separately. The
    // product is taken in 64 bits because the dimensions may not have been validated yet.
    return spec.Cells && std::ssize(*spec.Cells) == int64_t{spec.Width} * spec.Height;
}
} // namespace

BoardBoundaryRun::BoardBoundaryRun(BoardBoundarySide side, CellPos startCell, int length)
    : Side(side), StartCell(startCell), Length(length)
{
    if (length < 1)
        throw RangeError("length");
}

BoardGeometry::BoardGeometry(const std::optional<BoardSpec>& spec) : BoardGeometry(Required(spec)) {}

BoardGeometry::BoardGeometry(const BoardSpec& spec) : _width(spec.Width), _height(spec.Height)
{
    // Must precede the labelling, which relies on a bounded size.
    ValidateDimensions(_width, _height);
    if (spec.Cells && !HasFittingMask(spec))
        throw InvalidLevelException(
            Format("Board Cells length {0} must equal {1} x {2}", spec.Cells->size(), _width, _height));

    CellRegions::Labels labels =
        CellRegions::Label(_width, _height, [&](int x, int y) { return !spec.Cells || (*spec.Cells)[IndexOf(x, y)]; });
    if (labels.Count == 0)
        throw InvalidLevelException("Board Cells must contain at least one active cell");
    // Has to happen before ToMask below, which rebuilds the mask from _components.
    _components = std::move(labels.OfCell);
    _componentCount = labels.Count;

    const FrameMaskData mask = ToMask();
    const std::vector<CellPos> active = CellRegions::ActiveCells(mask);
    const CellBounds bounds = CellBounds::Of(active);
    _activeCellCount = CountOf(active);
    _activeBounds = {bounds.Min.x, bounds.Min.y, bounds.Width(), bounds.Height()};
    for (const CellRegions::EdgeRun& run : CellRegions::ExposedRuns(mask))
    {
        // The cast goes by number, so the values of run.Side must match the order of
        // BoardBoundarySide. Both ends of a run are inclusive: 2 to 5 has length 4.
        _boundaryRuns.emplace_back(static_cast<BoardBoundarySide>(run.Side),
                                   Facing::CellAt(run.Side, run.Start, run.Line), run.End - run.Start + 1);
    }
}

bool BoardGeometry::HasValidDimensions(int width, int height)
{
    return width >= MinDimension && width <= MaxDimension && height >= MinDimension && height <= MaxDimension;
}

void BoardGeometry::ValidateDimensions(int width, int height)
{
    if (!HasValidDimensions(width, height))
        throw InvalidLevelException(Format("Board dimensions must be between {0} and {1} (was {2} x {3})", MinDimension,
                                           MaxDimension, width, height));
}

void BoardGeometry::ResizeMask(BoardSpec& spec, int width, int height, bool activateNewCells)
{
    // A board without a mask stays fully active at its new size, whatever activateNewCells says.
    if (spec.Cells)
    {
        std::vector<bool> cells(CheckedCast<size_t>(CheckedMultiply(width, height)), activateNewCells);
        // A mask that does not fit its own dimensions cannot be indexed reliably, so none of it is
        // kept and every cell takes activateNewCells. The old width and height are still needed
        // here and in the copy, hence they are overwritten only afterwards. Going from width 4 to
        // 6, cell (1, 2) moves from index 9 to 13.
        const int keptRows = HasFittingMask(spec) ? std::min(height, spec.Height) : 0;
        for (int y = 0; y < keptRows; ++y)
        {
            for (int x = 0; x < std::min(width, spec.Width); ++x)
                cells[x + y * width] = (*spec.Cells)[x + y * spec.Width];
        }
        spec.Cells = std::move(cells);
    }
    spec.Width = width;
    spec.Height = height;
    NormalizeFullMask(spec);
}

bool BoardGeometry::NormalizeFullMask(BoardSpec& spec)
{
    if (!HasValidDimensions(spec.Width, spec.Height) || !HasFittingMask(spec))
        return false;
    if (std::find(spec.Cells->begin(), spec.Cells->end(), false) != spec.Cells->end())
        return false;
    spec.Cells.reset();
    return true;
}

int BoardGeometry::ComponentForShape(CellPos origin, std::span<const CellPos> cells) const
{
    int component = -1;
    for (const CellPos cell : cells)
    {
        // Saturating sums keep an extreme origin from overflowing and wrapping back onto the
        // board.
        const int here = ComponentAt(SaturatingAdd(origin.x, cell.x), SaturatingAdd(origin.y, cell.y));
        if (here < 0 || (component >= 0 && here != component))
            return -1;
        component = here;
    }
    // Still -1 for an empty shape, which therefore fits nowhere.
    return component;
}

bool BoardGeometry::ContainsShape(CellPos origin, std::span<const CellPos> cells) const
{
    // Active cells alone are not enough: a shape that spans two separate components is refused.
    return ComponentForShape(origin, cells) >= 0;
}

FrameMaskData BoardGeometry::ToMask() const
{
    std::vector<bool> cells;
    for (const int component : _components)
        cells.push_back(component >= 0);
    return {_width, _height, std::move(cells)};
}

bool BoardGeometry::operator==(const BoardGeometry& other) const
{
    // The width is compared because 4 x 8 and 8 x 4 boards have equally many cells. The height
    // follows from the width and the number of cells, and the other fields derive from the labels.
    return _width == other._width && _components == other._components;
}
} // namespace Pourwell::Core
