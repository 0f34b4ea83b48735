/*
 * On enabling and on every update, works out the greatest height the medal's centre may have under
 * the header and clamps it between the lowest and the preferred one.
 */
#include "events/otter_race/ui/otter_race_medal_fit.h"

#include "base/numbers.h"

namespace Pourwell::OtterRace
{
void OtterRaceMedalFit::Apply()
{
    UiRect& medal = GetRect();
    const UiRect* track = medal.Parent();
    const UiRect* trackParent = track ? track->Parent() : nullptr;
    if (!trackParent || !_placement.safeArea)
        return;

    const float safeTop = _placement.safeArea->RectIn(trackParent->Object()).YMax();
    const float headerBottom = safeTop - _placement.headerBottomDrop - _placement.trackRise;
    // A header bottom at 350, a gap of 20 and a medal 100 high give 350 - 20 - 50 = 280.
    const float highestY = headerBottom - _placement.gapBelowHeader - medal.Height() / 2.0f;
    const float y = Clamp(highestY, _placement.lowestY, _placement.preferredY);
    if (medal.AnchoredPosition().y != y)
        medal.SetAnchoredY(y);
}
} // namespace Pourwell::OtterRace
