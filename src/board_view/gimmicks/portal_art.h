#pragma once

#include "engine/render/sprite.h"
#include "levels/model/board_gimmick_specs.h"

/// The pictures of portal ends: a gate in the wall with a swirl in its pair's colour, painted on first use.
namespace Pourwell::View::PortalArt
{
inline constexpr int TransitFrameCount = 8;
inline constexpr Color BlockedColor = Color::FromBytes({255, 59, 48, 255});

POURWELL_ENUM(Picture, Idle, In, Out, Blocked);

Color PairColor(int pair);
std::string SpriteKey(Core::PortalWall wall, int width, int pair, std::string_view frame);
/// Only In and Out have more than one frame.
SpritePtr Find(const Core::PortalEndSpec& end, int pair, Picture picture, int frame = 0);
} // namespace Pourwell::View::PortalArt
