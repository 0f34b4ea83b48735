/*
 * Measures on enabling and on each update how far the content must rise for its lowest part to
 * clear the floor, and moves it there.
 */
#include "events/ruruzuza_zirur/ui/ruruzuza_zirur_content_lift.h"

#include <algorithm>

namespace Pourwell::RuruzuzaZirur
{
void RuruzuzaZirurContentLift::Apply()
{
    UiRect& content = GetRect();
    const UiRect* parent = content.Parent();
    if (!parent || !_placement.safeArea || !_placement.lowest)
        return;

    // The present lift is taken out first, so repeated runs settle instead of adding up: at lift
    // 40 with the lowest part at 100, it rests at 60, and a floor of 90 gives a lift of 30.
    const float lift = content.AnchoredPosition().y;
    const float lowestAtRest = _placement.lowest->RectIn(parent->Object()).y - lift;
    const float floor = _placement.safeArea->RectIn(parent->Object()).y + _placement.clearance;
    const float wanted = std::max(0.0f, floor - lowestAtRest);
    if (wanted != lift)
        content.SetAnchoredY(wanted);
}
} // namespace Pourwell::RuruzuzaZirur
