#pragma once

#include "ui/kit/kit.h"

// Pieces of layout that the offers share.
namespace Pourwell::Store::OfferKit
{
/// "Timer": a clock and the time left. Returns the label.
Label& Timer(UiRect& parent, Vec2 position, Vec2 anchor = Anchor::Center);
/// A hidden sheet over the whole screen that takes all touches while it is shown.
SceneObject& BusyBlocker(UiRect& root);
/// A tilted picture with that longer side.
UiRect& Deco(UiRect& parent, std::string_view spriteKey, Vec2 position, float side, float tilt = 0.0f);
/// The ribbon over a section of the shop.
Label& Heading(UiRect& parent, std::string name, const Kit::Caption& caption, Tone tone);
} // namespace Pourwell::Store::OfferKit
