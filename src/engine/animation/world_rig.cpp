/*
 * Draws a rig among the world's drawables.
 */
#include "engine/animation/world_rig.h"

namespace Pourwell
{
Affine WorldRig::RigToWorld() const
{
    constexpr float PixelSize = 1.0f / Sprite::DefaultPixelsPerUnit;
    // The pixel scale is applied first, then the object's matrix: a point 50 pixels out lies 0.5
    // units away before the object's own scale.
    return Object().WorldMatrix() * Affine::From({}, 0.0f, {PixelSize, PixelSize});
}

void WorldRig::Draw(DrawList& list, const Affine& worldToScreen)
{
    DrawPieces(list, worldToScreen * RigToWorld(), GetMaterial(), GetColor());
}
} // namespace Pourwell
