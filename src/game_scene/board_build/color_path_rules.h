#pragma once

#include "game_scene/root/board_scope.h"

namespace Pourwell::View
{
class ColorPathView;
}

namespace Pourwell::Game
{
/// Shows a board's colour paths, and keeps every draggable piece's right of way over them up to date. It must be
/// there before the first container is.
class ColorPathRules final : public BoardCollaborator
{
public:
    using BoardCollaborator::BoardCollaborator;

    /// For a container that comes onto the board.
    void Reapply(const View::ContainerView& view);

private:
    void OnAttach() override;
    void OnPartCollidersBuilt(ContainerDragController& drag);
    void OnRulesChanged(const Core::ContainerModel& container);
    void ApplyTo(const ContainerDragController& drag) const;

    Ref<View::ColorPathView> _view;
    std::vector<Ref<ContainerDragController>> _pathAwareDrags;
};
} // namespace Pourwell::Game
