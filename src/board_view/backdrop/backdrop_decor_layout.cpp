/*
 * Turns a position in reference units, with y counted down from the top, into world units around
 * the view's centre, along with the scale for the sprite.
 */
#include "board_view/backdrop/backdrop_decor_layout.h"

namespace Pourwell::View::BackdropDecorLayout
{
Placement Place(BackdropAnchor anchor, Vec2 dpPosition, float dpScale, Vec2 spritePixels, float pixelsPerUnit,
                float halfWidth, float halfHeight)
{
    if (anchor == BackdropAnchor::BottomStrip)
    {
        const float scale = 2.0f * halfWidth * dpScale / std::max(spritePixels.x, 1.0f) * pixelsPerUnit;
        return {{0.0f, spritePixels.y / pixelsPerUnit * scale / 2.0f - halfHeight}, scale};
    }

    // The tighter side sets the unit. Half sizes of 8 by 9.6 give min(0.01, 0.0148) = 0.01, so x =
    // 100 anchored left lands at 1 - 8 = -7.
    const float unit = std::min(2.0f * halfHeight / DpHeight, 2.0f * halfWidth / DpWidth);
    float x = (dpPosition.x - DpWidth / 2.0f) * unit;
    if (anchor == BackdropAnchor::Left)
        x = dpPosition.x * unit - halfWidth;
    else if (anchor == BackdropAnchor::Right)
        x = halfWidth - (DpWidth - dpPosition.x) * unit;
    return {{x, halfHeight - dpPosition.y / DpHeight * 2.0f * halfHeight}, unit * dpScale * pixelsPerUnit};
}
} // namespace Pourwell::View::BackdropDecorLayout
