#pragma once

#include "base/color.h"
#include "levels/model/color_type.h"

/// The colour of every grain: a base colour for each ColorType, in 256 shades.
namespace Pourwell::View::DiruPalette
{
inline constexpr int ShadeCount = 256;

/// Only the low byte of the shade counts, with its sign; 0 is the base colour. Stone and None are all zero.
Color32 Resolve(Core::ColorType type, int shade = 0);
} // namespace Pourwell::View::DiruPalette
