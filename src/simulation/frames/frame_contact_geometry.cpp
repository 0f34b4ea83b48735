/*
 * Turns the world position of a container's box into the grain rectangles it touches on a frame's
 * outlets. The GetContacts forms all end in the TryGetContact that takes two boxes: it tests the
 * distance across the outlet's edge, then the overlap along it, and last converts the reach to
 * grains counted from the mask's corner. The form for a shape does this per cell and adds the
 * entry lanes. No state is kept between calls.
 */
#include "simulation/frames/frame_contact_geometry.h"

#include "levels/model/game_config.h"
#include "levels/model/shape_catalog.h"
#include "simulation/board/facing.h"
#include "simulation/containers/container_model.h"

namespace Pourwell::Core::FrameContactGeometry
{
namespace
{
constexpr float HalfCell = 0.5f;

/// A stretch along an outlet, in world units.
struct Interval
{
    float min;
    float max;

    // Also true for the reversed interval that Within returns for stretches that do not meet, such
    // as 3..2.
    bool IsEmpty() const { return min >= max; }
    float Middle() const { return (min + max) * 0.5f; }
    Interval Widened(float margin) const { return {min - margin, max + margin}; }
    Interval Within(Interval other) const { return {std::max(min, other.min), std::min(max, other.max)}; }
};

Interval AlongOutlet(const FrameOutlet& outlet, const WorldBox& box)
{
    return outlet.IsHorizontal() ? Interval{box.Min().x, box.Max().x} : Interval{box.Min().y, box.Max().y};
}

/// Positive for a gap between the box and the outlet's edge, negative for an overlap.
float GapTo(const FrameOutlet& outlet, const WorldBox& box, float worldLeftEdge, float bottomY)
{
    const float line = (outlet.IsHorizontal() ? bottomY : worldLeftEdge) + static_cast<float>(outlet.Line);
    if (Facing::IsHighSide(outlet.Facing))
        return (outlet.IsHorizontal() ? box.Min().y : box.Min().x) - (line + 1.0f);
    return line - (outlet.IsHorizontal() ? box.Max().y : box.Max().x);
}
} // namespace

std::optional<FrameContact> TryGetContact(const FrameOutlet& outlet, const WorldBox& gapBounds,
                                          const WorldBox& spanBounds, float worldLeftEdge, float bottomY)
{
    const float gap = GapTo(outlet, gapBounds, worldLeftEdge, bottomY);
    if (gap > GameConfig::ContactToleranceGap || gap < -GameConfig::ContactOverlapAllowance)
        return std::nullopt;

    const float origin = outlet.IsHorizontal() ? worldLeftEdge : bottomY;
    // End is an inclusive cell, hence the added unit: cells 2 to 3 cover 2..4 from the origin.
    const Interval edge{origin + static_cast<float>(outlet.Start), origin + static_cast<float>(outlet.End) + 1.0f};
    if (AlongOutlet(outlet, gapBounds).Widened(GameConfig::ContactToleranceSpan).Within(edge).IsEmpty())
        return std::nullopt;

    const Interval span = AlongOutlet(outlet, spanBounds);
    const Interval overlap = span.Within(edge);
    const Interval tolerant = span.Widened(GameConfig::ContactToleranceSpan).Within(edge);
    // Clipping again after the spread keeps grains beyond the outlet's ends out of the contact.
    const Interval reach = tolerant.Widened(GameConfig::ContactSpreadCells).Within(edge);
    const auto toGrains = [origin](float world) { return (world - origin) * GameConfig::GrainsPerCell; };
    // The upper bound is exclusive until 1 is subtracted: at 10 grains per cell, a reach of
    // 0.25..1.0 would give grains 2..9. A box that touches only through the tolerance has no real
    // overlap, and the middle of that reversed interval could lie off the edge, so the tolerant
    // stretch supplies the preferred grain.
    return outlet.ToContact(FloorToInt(toGrains(reach.min)), CeilToInt(toGrains(reach.max)) - 1,
                            FloorToInt(toGrains((overlap.IsEmpty() ? tolerant : overlap).Middle())));
}

std::optional<FrameContact> TryGetContact(const FrameOutlet& outlet, const WorldBox& worldBounds, float worldLeftEdge,
                                          float bottomY)
{
    return TryGetContact(outlet, worldBounds, worldBounds, worldLeftEdge, bottomY);
}

void GetContacts(std::span<const FrameOutlet> outlets, const WorldBox& worldBounds, float worldLeftEdge, float bottomY,
                 std::vector<FrameContact>& results)
{
    results.clear();
    for (const FrameOutlet& outlet : outlets)
    {
        if (auto contact = TryGetContact(outlet, worldBounds, worldLeftEdge, bottomY))
            results.push_back(std::move(*contact));
    }
}

void GetContacts(std::span<const FrameOutlet> outlets, const ShapeDef& shape, int cellGrains, Vec3 worldCenter,
                 float worldLeftEdge, float bottomY, std::vector<FrameContact>& results)
{
    results.clear();
    const Vec2 halfSize = CellPos{shape.Width, shape.Height}.ToVec2() * 0.5f;
    const WorldBox shapeBox{worldCenter, {halfSize.x, halfSize.y, HalfCell}};
    for (const FrameOutlet& outlet : outlets)
    {
        for (const CellPos cell : shape.Cells)
        {
            // Cell centres relative to the shape's centre: a width of 3 gives -1, 0 and 1.
            const Vec2 offset = cell.ToVec2() - (halfSize - Vec2{HalfCell, HalfCell});
            const WorldBox cellBox{worldCenter + Vec3{offset.x, offset.y, 0.0f}, {HalfCell, HalfCell, HalfCell}};
            // The single cell decides the touch, so a notch in the shape makes none, while the
            // whole shape sets the width of the contact.
            auto contact = TryGetContact(outlet, cellBox, shapeBox, worldLeftEdge, bottomY);
            if (!contact || !IsExposed(shape, cell, outlet.Facing))
                continue;
            // Cell 1 with 4 grains per cell gets lanes 4..7.
            contact->MinEntryLane = EntryLaneCell(shape, cell, outlet.Facing) * cellGrains;
            contact->MaxEntryLane = contact->MinEntryLane + cellGrains - 1;
            results.push_back(std::move(*contact));
        }
    }
}

void GetContacts(std::span<const FrameOutlet> outlets, const ContainerModel& model, Vec3 worldCenter,
                 float worldLeftEdge, float bottomY, std::vector<FrameContact>& results)
{
    GetContacts(outlets, model.Shape(), model.CellGrains(), worldCenter, worldLeftEdge, bottomY, results);
}

bool IsExposed(const ShapeDef& shape, CellPos cell, FrameFacing facing)
{
    // Outward points from the frame to the container, so subtracting it steps from the cell back
    // towards the outlet.
    return std::ranges::find(shape.Cells, cell - Facing::Outward(facing)) == shape.Cells.end();
}

int EntryLaneCell(const ShapeDef& shape, CellPos cell, FrameFacing facing)
{
    // A container at a left-facing outlet has its right column next to the frame, so columns count
    // from the right there: with a width of 3, x 2 becomes 0.
    return facing == FrameFacing::Left ? shape.Width - 1 - cell.x : cell.x;
}
} // namespace Pourwell::Core::FrameContactGeometry
