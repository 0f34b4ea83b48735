#pragma once

#include "levels/model/cell_pos.h"

#include <functional>

namespace Pourwell::Game
{
/// Leads a dragged piece towards the finger over the cells on which it may stand. It stops exactly on a cell, slides
/// along what stops it, and is led into a gap that the finger pushes it at. Positions are in cells, and a whole one is
/// a place on the grid.
class DragSteering
{
public:
    using CanStand = std::function<bool(Core::CellPos)>;

    /// The most that the piece moves in a step.
    static constexpr float MaxStep = 1.9f;

    explicit DragSteering(CanStand canStand) : _canStand(std::move(canStand)) {}

    /// Without the rounding errors that would put it a hair into the next cell.
    static Vec2 Settled(Vec2 position);

    /// Where the piece is after a step that covers that share of the way. The straight line there is free.
    Vec2 Step(Vec2 position, Vec2 target, float share) const;
    /// Whether every cell that the piece lies over, in part or whole, is one that it may stand on.
    bool IsFree(Vec2 position) const;

private:
    bool CanMove(Vec2 position, Vec2 direction) const;
    /// The sideways move to the lane in which a blocked push would get through, if the finger is in such a lane.
    std::optional<Vec2> MoveToGap(Vec2 position, Vec2 target, Vec2 pushAxis) const;
    Vec2 OpenPartOf(Vec2 position, Vec2 move) const;
    Vec2 Sweep(Vec2 position, Vec2 move) const;

    CanStand _canStand;
};
} // namespace Pourwell::Game
