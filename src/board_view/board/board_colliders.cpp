/*
 * Surrounds a board with box colliders, either four walls around a full rectangle or one box for
 * each run of its boundary. Both hang their boxes under a new child of the parent and place them
 * by the same offset from the cell centres.
 */
#include "board_view/board/board_colliders.h"

#include "base/format.h"
#include "engine/physics/physics.h"

namespace Pourwell::View::BoardColliders
{
namespace
{
/// From the centre of a cell to the middle of its wall.
constexpr float WallOffset = 0.5f + WallClearance + FrameThickness / 2.0f;

void AddBox(SceneObject& root, std::string name, Vec2 center, Vec2 size)
{
    SceneObject& box = root.CreateChild(std::move(name));
    box.SetPosition(center);
    box.Add<BoxCollider>(size);
}
} // namespace

SceneObject& BuildEdgeColliders(SceneObject& parent, Vec2 size, bool includeTop)
{
    SceneObject& root = parent.CreateChild("EdgeColliders");
    // Cells are centred on whole coordinates, starting at 0: a board of 5 by 8 ends at cell {4,
    // 7}, and its middle is {2, 3.5}.
    const Vec2 lastCell = size - Vec2{1.0f, 1.0f};
    const Vec2 middle = lastCell / 2.0f;
    // Reaches one frame thickness past the cells at both ends, towards the corners.
    const Vec2 lying{size.x + 2.0f * FrameThickness, FrameThickness};
    const Vec2 upright{FrameThickness, size.y + 2.0f * FrameThickness};

    AddBox(root, "Wall_Bottom", {middle.x, -WallOffset}, lying);
    if (includeTop)
        AddBox(root, "Wall_Top", {middle.x, lastCell.y + WallOffset}, lying);
    AddBox(root, "Wall_Left", {-WallOffset, middle.y}, upright);
    AddBox(root, "Wall_Right", {lastCell.x + WallOffset, middle.y}, upright);
    return root;
}

SceneObject& BuildBoundaryColliders(SceneObject& parent, std::span<const Core::BoardBoundaryRun> runs)
{
    SceneObject& root = parent.CreateChild("BoundaryColliders");
    for (const Core::BoardBoundaryRun& run : runs)
    {
        const Vec2 outward = Core::UnitSteps.at(static_cast<size_t>(run.Side)).ToVec2();
        // Absolute values make this point right or up whichever side the run is on, so StartCell
        // has to be its leftmost or lowest cell.
        const Vec2 along{std::abs(outward.y), std::abs(outward.x)};
        const Vec2 across{along.y, along.x};
        const auto length = static_cast<float>(run.Length);
        // The centre lies (length - 1) / 2 cells from the start: 3 cells from x = 2 are centred on
        // 3. The box is shortened by the clearance at both ends, but never below zero.
        AddBox(root, Format("Boundary_{0}_{1}_{2}_{3}", run.Side, run.StartCell.x, run.StartCell.y, run.Length),
               run.StartCell.ToVec2() + along * ((length - 1.0f) / 2.0f) + outward * WallOffset,
               along * std::max(length - 2.0f * WallClearance, 0.0f) + across * FrameThickness);
    }
    return root;
}
} // namespace Pourwell::View::BoardColliders
