/*
 * Re-places the rect at each enable and update and writes its anchored y only when it changes;
 * without a parent of positive height it does nothing.
 */
#include "events/arena/ui/arena_enter_group_fit.h"

#include "base/numbers.h"

namespace Pourwell::Arena
{
void ArenaEnterGroupFit::Apply()
{
    UiRect& group = GetRect();
    const UiRect* parent = group.Parent();
    if (!parent || parent->Height() <= 0.0f)
        return;

    const float cardBottom = parent->Height() / 2.0f + _placement.cardBottom;
    const float highestBottom = cardBottom - _placement.gapBelowCard - group.Height();
    // On a short screen lowestBottom wins, even when the gap under the card then shrinks.
    const float bottom = Clamp(highestBottom, _placement.lowestBottom, _placement.preferredBottom);
    if (group.AnchoredPosition().y != bottom)
        group.SetAnchoredY(bottom);
}
} // namespace Pourwell::Arena
