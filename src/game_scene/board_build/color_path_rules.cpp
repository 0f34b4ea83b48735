/*
 * Passes the session's colour path rules on to the colliders that containers are dragged with.
 * Each drag controller is remembered when its part colliders are built, and gets the rules at
 * once. When the rules change for a container, they are applied again to the controllers that move
 * it.
 */
#include "game_scene/board_build/color_path_rules.h"

#include "board_view/containers/container_view.h"
#include "board_view/gimmicks/color_path_view.h"
#include "game_scene/input/container_drag_controller.h"

namespace Pourwell::Game
{
namespace
{
// Compares owners by address. A linked group's controller can have parts of several containers, so
// one matching part is enough.
bool Moves(const ContainerDragController& drag, const Core::ContainerModel& container)
{
    for (int part = 0; part < CountOf(drag.PartColliders()); ++part)
    {
        if (drag.OwnerOfPart(part) == &container)
            return true;
    }
    return false;
}
} // namespace

void ColorPathRules::OnAttach()
{
    Core::ColorPathSystem& paths = _board.Session.ColorPaths();
    // Without paths nothing is subscribed and _view stays empty. Reapply can still be called: the
    // list of controllers is empty then, so ApplyTo never touches the missing view.
    if (!paths.HasAny())
        return;
    _view = Object().CreateChild("ColorPaths").Add<View::ColorPathView>();
    _view->Bind(paths);
    _board.PartCollidersBuilt.Add(this, &ColorPathRules::OnPartCollidersBuilt);
    paths.RulesChanged.Add(this, &ColorPathRules::OnRulesChanged);
}

void ColorPathRules::Reapply(const View::ContainerView& view)
{
    OnRulesChanged(view.Model());
}

void ColorPathRules::OnPartCollidersBuilt(ContainerDragController& drag)
{
    _pathAwareDrags.emplace_back(drag);
    ApplyTo(drag);
}

void ColorPathRules::OnRulesChanged(const Core::ContainerModel& container)
{
    // Controllers that went away with their objects leave empty references behind. They must go
    // before the loop, which dereferences each entry.
    std::erase(_pathAwareDrags, Ref<ContainerDragController>());
    for (const Ref<ContainerDragController>& drag : _pathAwareDrags)
    {
        if (Moves(*drag, container))
            ApplyTo(*drag);
    }
}

void ColorPathRules::ApplyTo(const ContainerDragController& drag) const
{
    _view->ApplyTo(drag.PartColliders(), [&drag](int part) { return drag.OwnerOfPart(part); });
}
} // namespace Pourwell::Game
