#include "freecash/ui/scene_gold_pill_anchor.h"

#include "app/root/game_services.h"
#include "engine/canvas/ui_rect.h"
#include "ui/ui_manager.h"

namespace Pourwell::FreeCash
{
void SceneGoldPillAnchor::OnLateUpdate()
{
    const Ref<Component> counter = GameServices::UI().SceneCurrency().As<Component>();
    const Ref<SceneObject> parent = Object().Parent();
    if (!counter || !counter->Object().IsActiveInHierarchy() || !parent)
        return;
    const UiRect* counterRect = UiRect::TryOf(counter->Object());
    const UiRect* parentRect = UiRect::TryOf(*parent);
    if (!counterRect || !parentRect)
        return;
    // The counter may lie on another canvas than this object, so they meet on the screen.
    const Rect corners = counterRect->ScreenRect();
    const Vec2 middle = (corners.Min() + corners.Max()) * 0.5f;
    Object().SetLocalPosition(parentRect->ScreenToLocal(middle) + _offset);
}
} // namespace Pourwell::FreeCash
