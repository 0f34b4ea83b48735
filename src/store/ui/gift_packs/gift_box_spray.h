#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"

/// What flies out of an opening gift box. It lies under the origin, and removes itself when it has faded.
namespace Pourwell::Store::GiftBoxSpray
{
void PlayFlakes(UiRect& origin, const SpritePtr& sprite);
void PlayConfetti(UiRect& origin);
} // namespace Pourwell::Store::GiftBoxSpray
