/*
 * Raises a target's lower offset just far enough to clear a cover, measured from the offset stored
 * when the lift began, so repeated calls do not add up.
 */
#include "team/ui/keyboard_avoid.h"

#include <cmath>

namespace Pourwell::Team
{
bool KeyboardAvoid::Apply(std::optional<Vec2> coverTop)
{
    if (!_target)
        return false;
    const float base = _raised ? _baseOffsetMinY : _target->OffsetMin().y;
    float wanted = base;
    const Ref<SceneObject> parentObject = _target->Object().Parent();
    if (coverTop && parentObject)
    {
        const UiRect& parent = UiRect::Of(*parentObject);
        const float coverY = parent.ScreenToLocal(*coverTop).y;
        const Rect parentRect = parent.LocalRect();
        // The offset counts from the lower anchor. With a parent from -500, 1000 high, an anchor
        // of 0.1 and a base of 20, the edge lies at -380, and a cover at -300 makes the offset
        // 100.
        const float bottom = base + parentRect.y + parentRect.height * _target->AnchorMin().y;
        wanted = base + std::max(0.0f, coverY - bottom);
    }
    if (!_raised)
    {
        if (wanted - base < Epsilon)
            return false;
        _baseOffsetMinY = base;
        _raised = true;
    }
    const float old = _target->OffsetMin().y;
    _target->SetOffsetMin({_target->OffsetMin().x, wanted});
    // Back at the base, the next lift reads the offset afresh.
    if (wanted - base < Epsilon)
        _raised = false;
    return std::abs(old - wanted) >= Epsilon;
}

std::optional<Vec2> KeyboardAvoid::ScreenCover(float keyboardPx)
{
    if (keyboardPx <= 0.0f)
        return std::nullopt;
    return Vec2{0.0f, keyboardPx};
}
} // namespace Pourwell::Team
