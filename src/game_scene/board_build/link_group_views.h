#pragma once

#include "game_scene/root/board_scope.h"

namespace Pourwell::Game
{
/// Makes each linked group one draggable piece. When a group falls apart it does the same for what is left of it,
/// and keeps the grabbed container under the finger.
class LinkGroupViews final : public BoardCollaborator
{
public:
    using BoardCollaborator::BoardCollaborator;

    void BuildContainerGroups();

private:
    Ref<View::ContainerGroupView> BuildGroupView(Core::ContainerLinkGroup& group);
    void OnLinkGroupDissolved(Core::ContainerLinkGroup& group, Core::ContainerLinkDissolveReason reason,
                              int triggerContainerId);
    void RestoreMemberOccupancy(const Core::ContainerLinkGroup& group, Core::CellPos delta);
    void RestoreSuccessor(const std::string& groupId, Core::CellPos delta);
    void RestoreSingle(const Core::ContainerModel& member, Core::CellPos delta);
    void ReleaseMembers(const View::ContainerGroupView& view);
    /// Moves the piece that now holds the container so that the container is at that place, and lets it take the drag.
    Ref<ContainerDragController> HandOverDrag(int containerId, Vec2 containerPosition, Vec2 offsetFromFinger);
};
} // namespace Pourwell::Game
