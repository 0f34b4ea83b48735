/*
 * Finds the lines along which ropes can cross a shape and picks a given number of them. Slots
 * walks the shape in quarter cells and accepts a position where the row or column under it has no
 * gap. Layout sorts these from the centre outwards, prefers a mirrored set, falls back to the
 * nearest slots when there is none, and returns its choice outermost first.
 */
#include "simulation/containers/rope_layout.h"

#include "base/format.h"
#include "levels/model/shape_catalog.h"
#include "simulation/board/cell_bounds.h"

namespace Pourwell::Core::RopeLayout
{
namespace
{
/// The cells of one row or column of a shape, when they have no gap.
struct Run
{
    int start;
    int length;

    bool operator==(const Run&) const = default;
};

// Nothing for an empty line or one with a gap: cells at 0 and 2 span a length of 3 but number 2,
// so they make no run.
std::optional<Run> UnbrokenRun(const ShapeDef& shape, bool horizontal, int line)
{
    std::vector<CellPos> cells = shape.Cells;
    std::erase_if(cells, [&](CellPos cell) { return (horizontal ? cell.y : cell.x) != line; });
    if (cells.empty())
        return std::nullopt;
    const CellBounds bounds = CellBounds::Of(cells);
    const Run run = horizontal ? Run{bounds.Min.x, bounds.Width()} : Run{bounds.Min.y, bounds.Height()};
    return run.length == CountOf(cells) ? std::optional(run) : std::nullopt;
}

/// Between slots equally far from the centre: the upper, or the left.
bool WinsTie(const RopeSlot& a, const RopeSlot& b)
{
    return a.Axis == ContainerMoveAxis::Horizontal ? a.Position > b.Position : a.Position < b.Position;
}

// Positions are whole quarters, which floats hold and compare exactly.
bool IsNearer(const RopeSlot& a, const RopeSlot& b)
{
    if (a.Distance != b.Distance)
        return a.Distance < b.Distance;
    return a.Length != b.Length ? a.Length > b.Length : WinsTie(a, b);
}

bool IsFarther(const RopeSlot& a, const RopeSlot& b)
{
    return a.Distance != b.Distance ? a.Distance > b.Distance : WinsTie(a, b);
}

std::optional<std::vector<RopeSlot>> ChooseSymmetric(const std::vector<RopeSlot>& nearestFirst, int count)
{
    const bool needsCentre = count % 2 == 1;
    // An odd count is at least 1 and Layout has checked that there are as many slots, so a first
    // one exists. If it is off the centre line, no odd set can be symmetric.
    if (needsCentre && nearestFirst.front().Distance != 0.0f)
        return std::nullopt;
    std::vector<RopeSlot> chosen;
    for (const RopeSlot& slot : nearestFirst)
    {
        // Two slots at one distance are mirror images. With slots at 0.5, 1 and 1.5 on an extent
        // of 2, a count of 2 skips the centre and takes the outer pair.
        const bool isMirrored = std::ranges::count(nearestFirst, slot.Distance, &RopeSlot::Distance) == 2;
        if (CountOf(chosen) < count && (slot.Distance == 0.0f ? needsCentre : isMirrored))
            chosen.push_back(slot);
    }
    return CountOf(chosen) == count ? std::optional(chosen) : std::nullopt;
}
} // namespace

ContainerMoveAxis MainAxis(const ShapeDef& shape)
{
    return shape.Height < shape.Width ? ContainerMoveAxis::Vertical : ContainerMoveAxis::Horizontal;
}

int SlotCount(const ShapeDef& shape, ContainerMoveAxis axis)
{
    return CountOf(Slots(shape, axis));
}

int MaxRopes(const ShapeDef& shape)
{
    return SlotCount(shape, ContainerMoveAxis::Horizontal) + SlotCount(shape, ContainerMoveAxis::Vertical);
}

std::vector<RopeSlot> Slots(const ShapeDef& shape, ContainerMoveAxis axis)
{
    const bool horizontal = axis == ContainerMoveAxis::Horizontal;
    if (!horizontal && axis != ContainerMoveAxis::Vertical)
        throw RangeError("axis");

    // Ropes lie on half cells; only a single row on the main axis also takes them at its quarters.
    const int extent = horizontal ? shape.Height : shape.Width;
    // Only a shape of one cell meets both conditions, as the main axis crosses the longer side: it
    // gets slots at 0.25, 0.5 and 0.75 on that axis and at 0.5 on the other.
    const int spacing = extent == 1 && axis == MainAxis(shape) ? 1 : Quarter / 2;
    const int centre = extent * Quarter / 2;
    std::vector<RopeSlot> slots;
    for (int quarter = spacing; quarter < extent * Quarter; quarter += spacing)
    {
        // On the line between two rows these are those two; anywhere else they are the same row.
        const std::optional<Run> run = UnbrokenRun(shape, horizontal, (quarter - 1) / Quarter);
        // Two rows with different runs offer no slot on their shared edge: quarter 4 compares rows
        // 0 and 1, while quarter 6 compares row 1 with itself.
        if (!run || run != UnbrokenRun(shape, horizontal, quarter / Quarter))
            continue;
        slots.push_back({axis, static_cast<float>(quarter) / Quarter, static_cast<float>(run->start),
                         static_cast<float>(run->length), static_cast<float>(std::abs(quarter - centre)) / Quarter});
    }
    return slots;
}

std::vector<RopeSlot> Layout(const ShapeDef& shape, ContainerMoveAxis axis, int count)
{
    if (count < 0)
        throw RangeError("count");
    std::vector<RopeSlot> slots = Slots(shape, axis);
    if (CountOf(slots) < count)
        throw RangeError(
            Format("Shape {0} has {1} {2} rope slots but {3} were requested", shape.Key, slots.size(), axis, count));

    std::ranges::sort(slots, IsNearer);
    if (auto symmetric = ChooseSymmetric(slots, count))
        slots = std::move(*symmetric);
    // Cuts the fallback to the count; a symmetric choice already has that size.
    slots.resize(static_cast<size_t>(count));
    std::ranges::sort(slots, IsFarther);
    return slots;
}
} // namespace Pourwell::Core::RopeLayout
