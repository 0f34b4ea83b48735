/*
 * Describes the rim along the inside of a region of cells, first the straight halves of each open
 * side and then the corners at each grid vertex. A half is left out where a convex corner will
 * take its place, so the two passes must agree on what such a corner is. Frames and stand-alone
 * regions share the walk but differ at concave corners and where cells meet only diagonally.
 */
#include "board_view/frames/inner_wall_builder.h"

#include "base/format.h"
#include "levels/model/invalid_level_exception.h"
#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::View::InnerWallBuilder
{
using Core::CellPos;

namespace
{
constexpr int EdgeOrder = 1;
constexpr int CornerOrder = 2;

// Clockwise. The value indexes Diagonals and is also the number in the sprite's name.
enum Quadrant
{
    TopRight,
    BottomRight,
    BottomLeft,
    TopLeft
};

constexpr std::array<CellPos, 4> Diagonals{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

// One side of a cell, drawn as two halves so that each can give way to a corner by itself.
struct Edge
{
    CellPos outward;
    std::string_view kind;
    std::array<Quadrant, 2> halves;
};

constexpr std::array Edges{
    Edge{{0, 1}, "Horizontal", {TopRight, TopLeft}},
    Edge{{1, 0}, "Vertical", {TopRight, BottomRight}},
    Edge{{0, -1}, "Horizontal", {BottomRight, BottomLeft}},
    Edge{{-1, 0}, "Vertical", {BottomLeft, TopLeft}},
};

/// One of the four cells around a vertex, and its quadrant that touches the vertex.
struct VertexCell
{
    CellPos offset;
    Quadrant quadrant;
};

/// Counter-clockwise from the bottom left, so that index + 2 lies opposite.
constexpr std::array VertexCells{VertexCell{{-1, -1}, TopRight}, VertexCell{{0, -1}, TopLeft},
                                 VertexCell{{0, 0}, BottomLeft}, VertexCell{{-1, 0}, BottomRight}};

// Frame refuses cells that meet only diagonally and fills a concave corner with a shifted
// InCorner. StandAlone gives both diagonal cells a corner and uses an OutCorner for concave ones.
enum class CornerRules
{
    Frame,
    StandAlone
};

[[noreturn]] void RefuseDiagonalContact(CellPos vertex)
{
    Core::RefuseLevel("Diagonal-only frame contact at vertex ({0},{1})", vertex.x, vertex.y);
}

// Vertical with BottomRight becomes InnerWall_Vertical_01.
WallPieceDescriptor Piece(CellPos cell, std::string_view kind, Quadrant quadrant, int order)
{
    return {cell, Format("InnerWall_{0}_{1:00}", kind, static_cast<int>(quadrant)), order};
}

// Good for one Describe call, which moves the pieces out.
class RingWalk
{
public:
    RingWalk(const CellTest& isActive, CornerRules rules) : _isActive(isActive), _rules(rules) {}

    std::vector<WallPieceDescriptor> Describe(int width, int height)
    {
        for (const CellPos cell : Core::CellRect{0, 0, width, height}.Cells())
        {
            if (IsActive(cell))
                AddEdges(cell);
        }
        // Vertex (x,y) is the lower left corner of cell (x,y), so 3 by 2 cells have 4 by 3
        // vertices. The cells around the outer vertices lie off the grid, and the test must answer
        // for them too.
        for (const CellPos vertex : Core::CellRect{0, 0, width + 1, height + 1}.Cells())
            AddCorners(vertex);
        return std::move(_pieces);
    }

private:
    bool IsActive(CellPos cell) const { return _isActive(cell.x, cell.y); }

    // The same case as a vertex with a single active cell in AddCorners. A lone cell therefore
    // gets four corners and no straight halves.
    bool IsConvexCorner(CellPos cell, Quadrant quadrant) const
    {
        const CellPos diagonal = Diagonals[quadrant];
        return !IsActive(cell + CellPos{diagonal.x, 0}) && !IsActive(cell + CellPos{0, diagonal.y}) &&
               !IsActive(cell + diagonal);
    }

    void AddEdges(CellPos cell)
    {
        for (const Edge& edge : Edges)
        {
            for (const Quadrant half : edge.halves)
            {
                if (!IsActive(cell + edge.outward) && !IsConvexCorner(cell, half))
                    _pieces.push_back(Piece(cell, edge.kind, half, EdgeOrder));
            }
        }
    }

    void AddCorners(CellPos vertex)
    {
        std::vector<size_t> active;
        // Holds the last inactive cell found, which matters only when exactly one is inactive.
        size_t missing = 0;
        for (size_t index = 0; index < VertexCells.size(); ++index)
        {
            if (IsActive(vertex + VertexCells[index].offset))
                active.push_back(index);
            else
                missing = index;
        }

        // The indices rise, so a difference of 2 means opposite cells. Cells side by side differ
        // by 1, or by 3 for 0 and 3.
        const bool diagonalOnly = active.size() == 2 && active[1] - active[0] == 2;
        if (diagonalOnly && _rules == CornerRules::Frame)
            RefuseDiagonalContact(vertex);
        // With no active cell, all four, or two side by side, the vertex needs no corner.
        if (active.size() == 1 || diagonalOnly)
        {
            for (const size_t index : active)
                AddCorner(vertex, index, "InCorner");
        }
        else if (active.size() == VertexCells.size() - 1)
        {
            AddConcaveCorner(vertex, missing);
        }
    }

    void AddConcaveCorner(CellPos vertex, size_t missing)
    {
        if (_rules == CornerRules::StandAlone)
        {
            // The active cell opposite the gap hosts the corner: a gap at 3 gives (3 + 2) % 4 = 1.
            AddCorner(vertex, (missing + 2) % VertexCells.size(), "OutCorner");
            return;
        }
        // The missing cell's own corner, pushed across the vertex until it lies on the two walls that meet there.
        const Vec2 across = Diagonals[VertexCells[missing].quadrant].ToVec2();
        // The piece belongs to the inactive cell. If that cell lies up and right of the vertex,
        // its quadrant is BottomLeft and the offset points down and left by the wall thicknesses.
        AddCorner(vertex, missing, "InCorner").LocalOffset = across * Vec2{VerticalThickness, HorizontalThickness};
    }

    // The reference holds only until the next piece is added, as the vector may move.
    WallPieceDescriptor& AddCorner(CellPos vertex, size_t index, std::string_view kind)
    {
        const VertexCell& host = VertexCells[index];
        return _pieces.emplace_back(Piece(vertex + host.offset, kind, host.quadrant, CornerOrder));
    }

    // Not a copy, so the test must outlive the walk.
    const CellTest& _isActive;
    CornerRules _rules;
    std::vector<WallPieceDescriptor> _pieces;
};
} // namespace

std::vector<WallPieceDescriptor> Describe(const Core::FrameBoundaryMap& boundaries)
{
    const Core::FrameMaskData& mask = boundaries.Mask();
    const Core::FrameGeometry geometry(mask);
    // Checks the mask by itself before any piece is made. The walk tests again, in the coordinates
    // it runs in.
    if (geometry.HasDiagonalPointContact())
        RefuseDiagonalContact(geometry.DiagonalPointContactVertex());

    // A placed map is walked over the whole layout and gives positions in layout cells. An
    // unplaced one gives mask cells.
    const bool placed = boundaries.IsPlaced();
    const CellTest isActive = [&](int x, int y) { return placed ? boundaries.IsFrameCell(x, y) : mask.IsActive(x, y); };
    return RingWalk(isActive, CornerRules::Frame)
        .Describe(placed ? boundaries.LayoutWidth() : mask.Width, placed ? boundaries.LayoutHeight() : mask.Height);
}

std::vector<WallPieceDescriptor> Describe(const CellTest& isActive, int width, int height)
{
    // An unset test or an empty area gives no pieces and is not an error.
    if (!isActive || width <= 0 || height <= 0)
        return {};
    return RingWalk(isActive, CornerRules::StandAlone).Describe(width, height);
}
} // namespace Pourwell::View::InnerWallBuilder
