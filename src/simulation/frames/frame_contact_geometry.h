#pragma once

#include "base/vectors.h"
#include "simulation/frames/frame_outlet.h"

#include <optional>
#include <span>
#include <vector>

namespace Pourwell::Core
{
class ContainerModel;
struct ShapeDef;

/// An axis-aligned box in world units; a board cell is one unit wide.
struct WorldBox
{
    Vec3 Center;
    /// Half the size.
    Vec3 Extents;

    Vec2 Min() const { return Center.XY() - Extents.XY(); }
    Vec2 Max() const { return Center.XY() + Extents.XY(); }
};

/// Finds which outlets of a frame a container touches, and from which grains it then sucks. The frame is located by
/// the world position of the lower left corner of its mask: worldLeftEdge and bottomY.
namespace FrameContactGeometry
{
/// The gap box decides whether there is a touch; the span box decides how wide the contact is.
std::optional<FrameContact> TryGetContact(const FrameOutlet& outlet, const WorldBox& gapBounds,
                                          const WorldBox& spanBounds, float worldLeftEdge, float bottomY);
std::optional<FrameContact> TryGetContact(const FrameOutlet& outlet, const WorldBox& worldBounds, float worldLeftEdge,
                                          float bottomY);

/// Each form replaces the contents of results.
void GetContacts(std::span<const FrameOutlet> outlets, const WorldBox& worldBounds, float worldLeftEdge, float bottomY,
                 std::vector<FrameContact>& results);
/// One contact, with its entry lanes, per touching cell. The centre is that of the shape's bounding rectangle.
void GetContacts(std::span<const FrameOutlet> outlets, const ShapeDef& shape, int cellGrains, Vec3 worldCenter,
                 float worldLeftEdge, float bottomY, std::vector<FrameContact>& results);
void GetContacts(std::span<const FrameOutlet> outlets, const ContainerModel& model, Vec3 worldCenter,
                 float worldLeftEdge, float bottomY, std::vector<FrameContact>& results);

/// Whether the shape has no further cell between this one and an outlet of that facing.
bool IsExposed(const ShapeDef& shape, CellPos cell, FrameFacing facing);
int EntryLaneCell(const ShapeDef& shape, CellPos cell, FrameFacing facing);
} // namespace FrameContactGeometry
} // namespace Pourwell::Core
