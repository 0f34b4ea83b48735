#pragma once

#include "board_view/frames/wall_piece_descriptor.h"

#include <functional>

namespace Pourwell::Core
{
class FrameBoundaryMap;
}

/// The rim of a picture frame. Its pieces lie inside the frame's own cells, along every exposed edge.
namespace Pourwell::View::InnerWallBuilder
{
// In cells, along a horizontal and along a vertical edge.
inline constexpr float HorizontalThickness = 0.25f;
inline constexpr float VerticalThickness = 0.1875f;

using CellTest = std::function<bool(int x, int y)>;

/// In board cells for a placed frame, else in mask cells. Throws InvalidLevelException where two cells touch only at
/// a corner.
std::vector<WallPieceDescriptor> Describe(const Core::FrameBoundaryMap& boundaries);
/// For any grid: concave corners get "InnerWall_OutCorner" pieces, and cells may touch at a corner.
std::vector<WallPieceDescriptor> Describe(const CellTest& isActive, int width, int height);

/// The name of a rim piece in a gimmick's skin. Any other name stays as it is.
inline std::string Skinned(std::string_view pieceName, std::string_view skin)
{
    constexpr std::string_view Prefix = "InnerWall_";
    return pieceName.starts_with(Prefix) ? std::string(pieceName).insert(Prefix.size(), skin) : std::string(pieceName);
}
} // namespace Pourwell::View::InnerWallBuilder
