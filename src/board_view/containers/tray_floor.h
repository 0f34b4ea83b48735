#pragma once

#include "base/color.h"

/// The colour of an empty tray's floor, against which its diru pour in.
namespace Pourwell::View::TrayFloor
{
/// The board's empty cell as it shows between the blocks.
constexpr Color BoardCell = Color::Hex(0x353d6c);

/// The tint a fixed step darker to the eye, with its hue and its share of the saturation that the screen can show at
/// each lightness: two colours that a player tells apart as diru stay apart as floors. The darkest colours are darkened
/// less, so that they keep their distance from one another. A floor that would come out near the board's cell is
/// darkened further, so that an empty block does not read as an outline around an empty cell.
Color Of(Color tint);
} // namespace Pourwell::View::TrayFloor
