#pragma once

#include "base/color.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/templates.h"

namespace Pourwell
{
/// One burst of tinted stars and of confetti, on unscaled time.
class UiBurst
{
public:
    static void Play(const Ref<UiRect>& anchor, Color tint, int stars, int confetti, Vec2 offset = {});
};

/// Plays a template of particle emitters once on a canvas, on unscaled time, and cleans up after it.
class UiParticlePoof
{
public:
    static constexpr float Lifetime = 2.0f;

    /// A puff of smoke, and a ring of glints, each some 4 units wide.
    static Template Puff();
    static Template Sparkles();

    /// It is drawn just under `behind`, if that is a child of the parent, and ends early when `link` is hidden. One
    /// unit of the effect is `scale` units of the canvas.
    static void Play(const Template& effect, const Ref<SceneObject>& parent, Vec2 localPosition,
                     const Ref<SceneObject>& behind, const Ref<SceneObject>& link, float scale);
};
} // namespace Pourwell
