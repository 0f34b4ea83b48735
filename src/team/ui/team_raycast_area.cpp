/*
 * Makes a list's viewport take presses through the graphic it has, or through an added one when it
 * has none.
 */
#include "team/ui/team_raycast_area.h"

namespace Pourwell::Team
{
void TeamRaycastArea::EnsureOn(UiRect* viewport)
{
    if (!viewport)
        return;
    const Ref<Graphic> found = viewport->Object().Get<Graphic>();
    Graphic& graphic = found ? *found : viewport->Add<TeamRaycastArea>();
    graphic.SetHitTarget(true);
}
} // namespace Pourwell::Team
