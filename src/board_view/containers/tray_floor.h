#pragma once

#include "base/color.h"

/// The colour of an empty tray's floor, against which its diru pour in.
namespace Pourwell::View::TrayFloor
{
/// The tint a fixed step darker to the eye, with its hue and its share of the saturation that the screen can show at
/// each lightness: two colours that a player tells apart as diru stay apart as floors. The darkest colours are darkened
/// less, so that they keep their distance from one another.
Color Of(Color tint);
} // namespace Pourwell::View::TrayFloor
