/*
 * Decides whether the curtain takes a touch, by turning the point into a texture coordinate and
 * comparing the grain there with the drain rate; without a mask or an area the curtain keeps the
 * touch.
 */
#include "ui/scenes/ui_curtain_hits.h"

namespace Pourwell
{
float GrainMask::At(Vec2 uv) const
{
    if (size.x < 1 || size.y < 1 || levels.size() != static_cast<std::size_t>(size.x) * size.y)
        return 1.0f;
    // The clamp keeps the far edge inside: with 4 columns, a coordinate of 1.0 gives 4 and becomes
    // 3.
    const int column = Clamp(FloorToInt(uv.x * static_cast<float>(size.x)), 0, size.x - 1);
    const int row = Clamp(FloorToInt(uv.y * static_cast<float>(size.y)), 0, size.y - 1);
    return levels[static_cast<std::size_t>(row) * size.x + column];
}

void UI_CurtainHits::PassWhereDrained(std::shared_ptr<const GrainMask> mask, float rate)
{
    _draining = Draining{std::move(mask), rate};
}

bool UI_CurtainHits::IsHitAt(Vec2 point) const
{
    if (!HitArea::IsHitAt(point))
        return false;
    if (!_draining || !_draining->mask)
        return true;
    const Rect area = GetRect().LocalRect();
    if (area.width <= 0.0f || area.height <= 0.0f)
        return true;
    const Vec2 uv{(point.x - area.x) / area.width, (point.y - area.y) / area.height};
    // At rate 0.4 a grain of 0.3 lets the touch through, and one of 0.4 still holds it.
    return _draining->mask->At(uv) >= _draining->rate;
}
} // namespace Pourwell
