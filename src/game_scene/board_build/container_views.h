#pragma once

#include "game_scene/root/board_scope.h"

namespace Pourwell::Game
{
/// Switching off also drops the container, if it is held.
void SetContainerInteractable(View::ContainerView& view, bool interactable);

/// Gives each container of a board its view, and takes the view away when the container is full or gone.
class ContainerViews final : public BoardCollaborator
{
public:
    using BoardCollaborator::BoardCollaborator;

    void BuildContainers();

private:
    void CreateContainerView(Core::ContainerModel& model);
    void OnContainerFilled(Core::ContainerModel& model);
    void OnContainerSpawned(Core::ContainerModel& model);
    void OnContainerRemoved(Core::ContainerModel& model);
    /// Takes the view out of play; empty when there is none.
    Ref<View::ContainerView> Retire(const Core::ContainerModel& model);
    void OnBoardTornDown();
    void RefreshItemState();
};
} // namespace Pourwell::Game
