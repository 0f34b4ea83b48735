#pragma once

#include "levels/model/cell_pos.h"

#include <array>

/// Coordinates relative to one side of a shape: "along" runs with that side's edge, and "line" across it.
namespace Pourwell::Core::Facing
{
inline constexpr std::array All{FrameFacing::Down, FrameFacing::Up, FrameFacing::Left, FrameFacing::Right};

/// Whether the side's edge runs along x.
constexpr bool IsHorizontal(FrameFacing facing)
{
    return facing == FrameFacing::Down || facing == FrameFacing::Up;
}

/// Whether the side lies at the larger coordinate.
constexpr bool IsHighSide(FrameFacing facing)
{
    return facing == FrameFacing::Up || facing == FrameFacing::Right;
}

constexpr int AlongOf(FrameFacing facing, CellPos cell)
{
    return IsHorizontal(facing) ? cell.x : cell.y;
}

constexpr int LineOf(FrameFacing facing, CellPos cell)
{
    return IsHorizontal(facing) ? cell.y : cell.x;
}

constexpr CellPos CellAt(FrameFacing facing, int along, int line)
{
    return IsHorizontal(facing) ? CellPos{along, line} : CellPos{line, along};
}

/// The unit step out through the side.
constexpr CellPos Outward(FrameFacing facing)
{
    return UnitSteps.at(static_cast<size_t>(facing));
}
} // namespace Pourwell::Core::Facing
