#pragma once

#include "engine/render/drawable.h"
#include "engine/tween/tween.h"

/// Tweens of a sprite, text or other drawable in the world. They are tied to the drawable.
namespace Pourwell::WorldTween
{
Tween Fade(Drawable& drawable, float alpha, float duration);
Tween TintTo(Drawable& drawable, Color color, float duration);
} // namespace Pourwell::WorldTween
