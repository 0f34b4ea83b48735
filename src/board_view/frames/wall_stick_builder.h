#pragma once

#include "levels/model/cell_pos.h"

#include <functional>
#include <span>
#include <string_view>

namespace Pourwell::View
{
struct WallStickPiece
{
    Core::CellPos Cell;
    std::string_view SpriteKey;
    /// From the cell's centre, in cells.
    Vec2 LocalOffset;
    float RotationDegrees = 0.0f;
    /// Along the stick, and across it.
    Vec2 Scale;
    int SortingOrder = 0;

    bool operator==(const WallStickPiece&) const = default;
};

/// A breakable wall inside a frame, as sticks, end caps and knots.
namespace WallStickBuilder
{
inline constexpr std::string_view StraightKey = "Wall_L02";
inline constexpr std::string_view IsolatedKey = "Wall_M00";
inline constexpr std::string_view CapLeftRoundKey = "Wall_M01";
inline constexpr std::string_view CapRightRoundKey = "Wall_M03";
inline constexpr std::string_view KnotKey = "Wall_S00";
inline constexpr int StickSortingOrder = 1;
inline constexpr int KnotSortingOrder = 2;
inline constexpr float ThicknessScale = 1.75f;

/// A stick runs on towards a neighbour that is solid boundary, and stops at the frame's rim.
std::vector<WallStickPiece> Describe(std::span<const Core::CellPos> cells,
                                     const std::function<bool(Core::CellPos)>& isBoundarySolid = {});
} // namespace WallStickBuilder
} // namespace Pourwell::View
