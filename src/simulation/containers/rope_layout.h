#pragma once

#include "levels/model/level_data.h"

#include <vector>

namespace Pourwell::Core
{
struct ShapeDef;

/// Where a rope lies on a shape, in cells from the shape's origin.
struct RopeSlot
{
    /// The axis along which the rope runs.
    ContainerMoveAxis Axis = ContainerMoveAxis::None;
    /// Where it crosses the other axis.
    float Position = 0.0f;
    float Start = 0.0f;
    float Length = 0.0f;
    /// From the shape's centre line.
    float Distance = 0.0f;

    bool operator==(const RopeSlot&) const = default;
};

/// The places that a shape offers to ropes, and which of them a number of ropes take.
namespace RopeLayout
{
/// Positions are counted in quarter cells.
inline constexpr int Quarter = 4;

ContainerMoveAxis MainAxis(const ShapeDef& shape);
int SlotCount(const ShapeDef& shape, ContainerMoveAxis axis);
int MaxRopes(const ShapeDef& shape);
/// Every slot, in ascending position.
std::vector<RopeSlot> Slots(const ShapeDef& shape, ContainerMoveAxis axis);
/// Slots as near the centre and as symmetric as the shape allows, outermost first.
std::vector<RopeSlot> Layout(const ShapeDef& shape, ContainerMoveAxis axis, int count);
} // namespace RopeLayout
} // namespace Pourwell::Core
