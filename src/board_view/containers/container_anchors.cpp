#include "board_view/containers/container_anchors.h"

#include "board_view/containers/container_pivot.h"
#include "engine/render/world_sprite.h"

#include <map>

namespace Pourwell::View::ContainerAnchors
{
using ContainerPivot::LocalCellCenter;
using Core::CellPos;
using Core::ShapeDef;

namespace
{
bool Has(const ShapeDef& shape, CellPos cell)
{
    return std::ranges::find(shape.Cells, cell) != shape.Cells.end();
}

bool IsElbow(const ShapeDef& shape, CellPos cell)
{
    const auto joinsAlong = [&](CellPos step) { return Has(shape, cell + step) || Has(shape, cell - step); };
    return joinsAlong({1, 0}) && joinsAlong({0, 1});
}

/// The middle of a straight arm of three that starts at the elbow, or else the elbow.
CellPos MiddleOfLongArm(const ShapeDef& shape, CellPos elbow)
{
    for (const CellPos cell : shape.Cells)
    {
        const CellPos step = cell - elbow;
        if (std::abs(step.x) + std::abs(step.y) == 1 && Has(shape, elbow + step * 2))
            return cell;
    }
    return elbow;
}

/// The first cell with the lowest rank.
/// Whether a point lies on one of the shape's cells.
bool Covers(const ShapeDef& shape, Vec2 point)
{
    const Vec2 cell = point + ContainerPivot::CenterOffset(shape) + Vec2{0.5f, 0.5f};
    return Has(shape, {FloorToInt(cell.x), FloorToInt(cell.y)});
}

/// For a rectangle no larger than a cell, whose corners tell which cells it lies on.
bool LiesOnShape(const ShapeDef& shape, const Rect& rect)
{
    constexpr float EdgeTolerance = 0.001f;
    const Rect inner = rect.Expanded(-EdgeTolerance);
    return Covers(shape, inner.Min()) && Covers(shape, inner.Max()) && Covers(shape, {inner.x, inner.YMax()}) &&
           Covers(shape, {inner.XMax(), inner.y});
}

/// How much of the marks a rectangle lies over, in steps fine enough that places which hide as much tie.
int HiddenArea(const Rect& rect, std::span<const Rect> marks)
{
    constexpr float StepsPerCellArea = 10000.0f;
    float area = 0.0f;
    for (const Rect& mark : marks)
    {
        const Rect overlap = mark.Intersection(rect);
        area += overlap.width * overlap.height;
    }
    return RoundToInt(area * StepsPerCellArea);
}

template <typename Rank>
Vec2 BestCell(const ShapeDef& shape, Rank rank)
{
    return LocalCellCenter(*std::ranges::min_element(shape.Cells, {}, rank), shape);
}
} // namespace

Vec2 ShapeCentroidLocalPosition(const ShapeDef& shape)
{
    Vec2 sum;
    for (const CellPos cell : shape.Cells)
        sum += LocalCellCenter(cell, shape);
    return sum / static_cast<float>(shape.Cells.size());
}

Vec2 GimmickIconLocalPosition(const ShapeDef& shape)
{
    constexpr int TetrominoCells = 4;
    const auto elbow = std::ranges::find_if(shape.Cells, [&](CellPos cell) { return IsElbow(shape, cell); });
    if (CountOf(shape.Cells) == shape.Width * shape.Height || elbow == shape.Cells.end())
        return ShapeCentroidLocalPosition(shape);
    return LocalCellCenter(CountOf(shape.Cells) == TetrominoCells ? MiddleOfLongArm(shape, *elbow) : *elbow, shape);
}

Vec2 ArrowLocalPosition(const ShapeDef& shape, Core::ContainerMoveAxis axis)
{
    const bool horizontal = axis == Core::ContainerMoveAxis::Horizontal;
    std::map<int, std::vector<int>> lines;
    size_t longest = 0;
    for (const CellPos cell : shape.Cells)
    {
        std::vector<int>& line = lines[horizontal ? cell.y : cell.x];
        line.push_back(horizontal ? cell.x : cell.y);
        longest = std::max(longest, line.size());
    }
    std::erase_if(lines, [&](const auto& line) { return line.second.size() < longest; });

    const int first = lines.begin()->first;
    const int last = lines.rbegin()->first;
    const bool consecutive = last - first + 1 == CountOf(lines);
    const float across = consecutive ? static_cast<float>(first + last) * 0.5f : static_cast<float>(last);

    int sum = 0;
    for (const auto& [line, places] : lines)
    {
        for (const int place : places)
            sum += place;
    }
    const float along = static_cast<float>(sum) / static_cast<float>(longest * lines.size());
    return (horizontal ? Vec2{along, across} : Vec2{across, along}) - ContainerPivot::CenterOffset(shape);
}

Vec2 GimmickCountLocalPosition(const ShapeDef& shape)
{
    CellPos sum;
    for (const CellPos cell : shape.Cells)
        sum += cell;

    return BestCell(shape, [&](CellPos cell) {
        // Scaled by the cell count, the distance to the mean is whole, so ties are exact.
        const CellPos offset = cell * CountOf(shape.Cells) - sum;
        const int distance = offset.x * offset.x + offset.y * offset.y;
        return std::tuple(-CountShapeNeighbours(shape, cell), distance, cell.y, cell.x);
    });
}

Vec2 BottomRightCellLocalPosition(const ShapeDef& shape)
{
    return BestCell(shape, [](CellPos cell) { return std::pair(cell.y, -cell.x); });
}

Vec2 FillLabelLocalPosition(const ShapeDef& shape, Vec2 badgeSize, std::span<const Rect> marks)
{
    constexpr Vec2 CornerOffset{0.25f, -0.25f};
    constexpr int StepsPerCell = 16;
    const Vec2 corner = BottomRightCellLocalPosition(shape) + CornerOffset;
    const auto rank = [&](Vec2 place) {
        // Ties go to the nearer, then to the lower, then to the right.
        return std::tuple(HiddenArea(Rect::FromCenter(place, badgeSize), marks), (place - corner).LengthSquared(),
                          place.y, -place.x);
    };
    if (std::get<0>(rank(corner)) == 0)
        return corner;

    Vec2 best = corner;
    // On a fine grid through the corner, which lies in the lowest row, a quarter of a cell above its bottom; other
    // rows may reach further right.
    for (int row = -StepsPerCell / 4; row <= shape.Height * StepsPerCell; ++row)
    {
        for (int column = -shape.Width * StepsPerCell; column <= shape.Width * StepsPerCell; ++column)
        {
            const Vec2 place = corner + Vec2Int{column, row}.ToVec2() / static_cast<float>(StepsPerCell);
            if (LiesOnShape(shape, Rect::FromCenter(place, badgeSize)) && rank(place) < rank(best))
                best = place;
        }
    }
    return best;
}

Vec2 TopLeftCellLocalPosition(const ShapeDef& shape)
{
    return BestCell(shape, [](CellPos cell) { return std::pair(-cell.y, cell.x); });
}

Vec2 MiddleCellLocalPosition(const ShapeDef& shape)
{
    return BestCell(shape, [&](CellPos cell) { return LocalCellCenter(cell, shape).LengthSquared(); });
}

int CountShapeNeighbours(const ShapeDef& shape, CellPos cell)
{
    const auto isNeighbour = [&](CellPos step) { return Has(shape, cell + step); };
    return static_cast<int>(std::ranges::count_if(Core::UnitSteps, isNeighbour));
}

void FitRendererInsideShapeBounds(WorldSprite& renderer, const ShapeDef& shape, float inset, float maxSize)
{
    if (!renderer.GetSprite())
        return;

    SceneObject& object = renderer.Object();
    const Vec2 offset = Max(object.LocalPosition(), -object.LocalPosition()) + Vec2{inset, inset};
    const Vec2 room = Min(Vec2Int{shape.Width, shape.Height}.ToVec2() - offset * 2.0f, {maxSize, maxSize});
    const Vec2 size = object.LocalMatrix().MapRect(renderer.LocalBounds()).Size();
    if (std::min({room.x, room.y, size.x, size.y}) > 0.0f)
        object.SetLocalScale(object.LocalScale() * std::min({1.0f, room.x / size.x, room.y / size.y}));
}
} // namespace Pourwell::View::ContainerAnchors
