/*
 * Builds tweens whose lambdas hold a bare reference to the drawable, which is why the drawable is
 * also passed to Tween::To as the tween's target.
 */
#include "engine/render/world_tween.h"

namespace Pourwell
{
Tween WorldTween::Fade(Drawable& drawable, float alpha, float duration)
{
    return Tween::To(
        drawable, [&drawable] { return drawable.Alpha(); }, [&drawable](float value) { drawable.SetAlpha(value); },
        alpha, duration);
}

Tween WorldTween::TintTo(Drawable& drawable, Color color, float duration)
{
    return Tween::To(
        drawable, [&drawable] { return drawable.GetColor(); }, [&drawable](Color value) { drawable.SetColor(value); },
        color, duration);
}
} // namespace Pourwell
