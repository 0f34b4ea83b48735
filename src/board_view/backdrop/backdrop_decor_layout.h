#pragma once

#include "app/backdrop_decor.h"

/// Places a decoration that was laid out for the reference screen on a view of any shape.
namespace Pourwell::View::BackdropDecorLayout
{
inline constexpr float DpWidth = 1080.0f;
inline constexpr float DpHeight = 1920.0f;

struct Placement
{
    /// From the centre of the view, in world units.
    Vec2 position;
    float scale = 1.0f;
};

Placement Place(BackdropAnchor anchor, Vec2 dpPosition, float dpScale, Vec2 spritePixels, float pixelsPerUnit,
                float halfWidth, float halfHeight);
} // namespace Pourwell::View::BackdropDecorLayout
