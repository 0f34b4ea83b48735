#pragma once

#include "base/vectors.h"

#include <vector>

namespace Pourwell::Lobby
{
namespace LobbyDecoPlacement
{
/// The nearest centre at which a decoration lies within the area sideways, and has its foot in it.
Vec2 Clamp(Vec2 position, const Rect& area, Vec2 size);
/// Keeps something of that size wholly within the range, or in its middle when it does not fit.
float ClampWhole(float value, float min, float max, float size);
} // namespace LobbyDecoPlacement

namespace LobbyDecoDepth
{
/// The indices by bottom, highest first. Equal ones keep their order.
std::vector<int> FarToNear(const std::vector<float>& bottoms);
} // namespace LobbyDecoDepth

namespace LobbyDecoPivot
{
/// The shift that keeps a rectangle in place when its pivot moves.
Vec2 Compensate(Vec2 from, Vec2 to, Vec2 size, Vec2 scale);
} // namespace LobbyDecoPivot
} // namespace Pourwell::Lobby
