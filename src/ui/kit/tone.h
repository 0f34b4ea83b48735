#pragma once

#include "base/color.h"
#include "base/enum.h"
#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

namespace Pourwell
{
/// The colour families of the interface. Green is for go, buy and claim; blue for panels; gold for titles and coins;
/// red for close and danger; violet for ads; cream for cards; grey for what is switched off.
POURWELL_ENUM(Tone, Green, Blue, Gold, Red, Violet, Cream, Grey);

namespace Kit
{
inline constexpr Color Ink = Color::Hex(0x27305e);
/// For running text on cream.
inline constexpr Color Cocoa = Color::Hex(0x6f4420);

/// One of the shapes of assets/art/common/slabs.svg: "button", "round", "panel", "card", "well", "ribbon", "tag",
/// "badge", "bar" or "burst".
SpritePtr ToneSprite(std::string_view shape, Tone tone);
/// The outline of white text that lies on that tone.
TextStyle ToneOutline(Tone tone);
} // namespace Kit
} // namespace Pourwell
