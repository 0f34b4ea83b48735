/*
 * Makes linked containers move as one piece and takes the piece apart when the link dissolves.
 * Each living group gets a view with a single drag controller in place of its members' own. On
 * dissolution the session's cells are restored first, then the members are released, then
 * successor groups are built, and last a drag in progress passes to whichever controller now moves
 * the grabbed container. That order matters, since each step uses what the one before it left.
 */
#include "game_scene/board_build/link_group_views.h"

#include "base/log.h"
#include "board_view/containers/container_group_view.h"
#include "board_view/containers/container_view.h"
#include "game_scene/input/container_drag_controller.h"
#include "game_scene/input/game_input_controller.h"
#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
namespace
{
// Tells whether a member passes into one of the smaller groups that follow, instead of becoming a
// single container.
bool HasSuccessor(const Core::ContainerLinkGroup& group, int containerId)
{
    return std::ranges::any_of(group.Successors(), [containerId](const auto& successor) {
        return std::ranges::count(successor->Members(), containerId, &Core::ContainerModel::Id) > 0;
    });
}

/// The controller that moves a container now: its own, or its group's. Those that it had before may linger.
Ref<ContainerDragController> ControllerOf(const View::ContainerView& view)
{
    // The container's own object comes first. While it is linked, its parent is the group's
    // object, which carries the shared controller.
    for (const SceneObject* object : {&view.Object(), view.Object().Parent().Get()})
    {
        for (const Ref<ContainerDragController>& controller : object->GetAll<ContainerDragController>())
        {
            if (controller->IsEnabled())
                return controller;
        }
    }
    return nullptr;
}
} // namespace

void LinkGroupViews::BuildContainerGroups()
{
    for (const auto& group : _board.Session.Links().Groups())
    {
        if (!group->IsDissolved())
            BuildGroupView(*group);
    }
    _board.Session.Links().GroupDissolved.Add(this, &LinkGroupViews::OnLinkGroupDissolved);
}

Ref<View::ContainerGroupView> LinkGroupViews::BuildGroupView(Core::ContainerLinkGroup& group)
{
    std::vector<Ref<View::ContainerView>> members;
    for (const auto& model : group.Members())
    {
        // A missing view stops the build before anything is created, so there is never a group
        // with some of its members.
        if (!members.emplace_back(_board.ViewOf(model->Id())))
        {
            Log::Error("[PourwellCompositionRoot] 맞물림 덩어리 '{0}'의 멤버 뷰가 모자라 조립을 건너뛴다.", group.Id());
            return nullptr;
        }
    }
    View::ContainerGroupView& view =
        View::ContainerGroupView::Create(*_board.ContainersRoot, group.shared_from_this(), std::move(members));
    view.Object().Add<ContainerDragController>(_board, view);
    return _board.GroupViews[group.Id()] = view;
}

void LinkGroupViews::OnLinkGroupDissolved(Core::ContainerLinkGroup& group, Core::ContainerLinkDissolveReason,
                                          int triggerContainerId)
{
    // Taking the view out of the map first makes a second event for the same group do nothing. It
    // also covers a group that never got a view.
    const auto entry = _board.GroupViews.extract(group.Id());
    if (!entry || !entry.mapped())
        return;
    View::ContainerGroupView& view = *entry.mapped();
    ContainerDragController& drag = *view.Object().Get<ContainerDragController>();

    // Drag state is read before StopHolding ends the hold. The drag goes on unless the held
    // container is the one that triggered the dissolution.
    const int grabbedId = drag.GrabbedContainerId();
    const bool dragGoesOn = drag.IsSelected() && grabbedId != triggerContainerId;
    const Ref<View::ContainerView> grabbed = dragGoesOn ? _board.ViewOf(grabbedId) : nullptr;
    drag.StopHolding();
    // Keeps ControllerOf from picking this controller again while its object lingers.
    drag.SetEnabled(false);
    view.Object().Get<Body>()->SetSimulated(false);
    const Vec2 grabbedPosition = grabbed ? grabbed->Object().Position() : Vec2{};
    // Changes the offset from the group's object to the grabbed container. Along one axis, with
    // the finger at 1, the group at 2 and the container at 5, the offset of 1 becomes 1 + 5 - 2 =
    // 4. The position is kept as well, because ReleaseMembers will sync the view to its cells.
    const Vec2 grabbedOffset = drag.DragOffset() + grabbedPosition - view.Object().Position();

    // Comes before ReleaseMembers, so that the cells are settled when the views sync to them.
    RestoreMemberOccupancy(group, drag.LastValidDelta());
    ReleaseMembers(view);
    view.PlayMarkerBreak(triggerContainerId);
    // The members now hang under ContainersRoot, so they do not go down with the group.
    view.Object().Destroy();
    for (const auto& successor : group.Successors())
        BuildGroupView(*successor);

    // Left to the end because the new controllers are made by ReleaseMembers and BuildGroupView.
    // With nothing grabbed, or no controller to take over, the old drag is replaced by none.
    _board.Stage.Input->ReplaceCurrentDrag(drag,
                                           grabbed ? HandOverDrag(grabbedId, grabbedPosition, grabbedOffset) : nullptr);
}

void LinkGroupViews::ReleaseMembers(const View::ContainerGroupView& view)
{
    for (const Ref<View::ContainerView>& member : view.Members())
    {
        if (!member)
            continue;
        member->Object().SetParent(_board.ContainersRoot, Keep::World);
        member->SyncTransform();
        View::ContainerGroupView::RestoreMemberPhysics(*member);
        // Members of a successor get no controller of their own, as BuildGroupView adds a shared
        // one for them.
        if (!HasSuccessor(*view.Group(), member->ContainerId()))
            member->Object().Add<ContainerDragController>(_board, *member);
    }
}

// The container must have a view. The drag goes to its own controller or to that of its new group,
// and is dropped when neither is enabled.
Ref<ContainerDragController> LinkGroupViews::HandOverDrag(int containerId, Vec2 containerPosition,
                                                          Vec2 offsetFromFinger)
{
    const View::ContainerView& container = *_board.ViewOf(containerId);
    const Ref<ContainerDragController> adopter = ControllerOf(container);
    if (!adopter)
        return nullptr;
    SceneObject& piece = adopter->Object();
    const Vec2 fromContainer = piece.Position() - container.Object().Position();
    // Puts the piece back under the finger after the sync to cells. If the container was at 3.4
    // and now sits at 3, with its group's object at 2, the difference is -1 and the piece goes to
    // 2.4. The same difference turns the container's finger offset into the piece's.
    piece.SetPosition(containerPosition + fromContainer);
    adopter->AdoptDrag(containerId, offsetFromFinger + fromContainer);
    return adopter;
}

// Gives back cells to whatever is not committed. Successors go first and as a whole, with their
// first member standing for the rest, so a successor must not be empty. Single members follow,
// except those the session no longer has.
void LinkGroupViews::RestoreMemberOccupancy(const Core::ContainerLinkGroup& group, Core::CellPos delta)
{
    for (const auto& successor : group.Successors())
    {
        if (!successor->Members().front()->IsCommitted())
            RestoreSuccessor(successor->Id(), delta);
    }
    for (const auto& member : group.Members())
    {
        if (!member->IsCommitted() && !HasSuccessor(group, member->Id()) && _board.Session.HasContainer(member->Id()))
            RestoreSingle(*member, delta);
    }
}

void LinkGroupViews::RestoreSuccessor(const std::string& groupId, Core::CellPos delta)
{
    if (_board.Session.TryCommitGroup(groupId, delta))
        return;
    // An empty delta means the cells the group was picked up from.
    if (_board.Session.TryCommitGroup(groupId, {}))
    {
        Log::Warning(
            "[PourwellCompositionRoot] 맞물림 해제: 후속 덩어리 {0}를 현재 칸에 되돌리지 못해 픽업 칸으로 물러섰다.",
            groupId);
        return;
    }
    Log::Error(
        "[PourwellCompositionRoot] 맞물림 해제: 후속 덩어리 {0}를 어디에도 되돌리지 못했다. 보드 점유 없이 남는다.",
        groupId);
}

// Tries the cell reached by the drag, then the pickup cell. With a pickup at (2, 3) and a delta of
// (1, 0) that is (3, 3), then (2, 3). If both are refused the container stays in play without
// cells, and only the log tells of it.
void LinkGroupViews::RestoreSingle(const Core::ContainerModel& member, Core::CellPos delta)
{
    const Core::CellPos pickup = member.Origin();
    if (_board.Session.TryCommitContainer(member.Id(), pickup + delta))
        return;
    if (_board.Session.TryCommitContainer(member.Id(), pickup))
    {
        Log::Warning(
            "[PourwellCompositionRoot] 맞물림 해제: 컨테이너 {0}를 현재 칸({1})에 되돌리지 못해 픽업 칸으로 물러섰다.",
            member.Id(), pickup + delta);
        return;
    }
    Log::Error("[PourwellCompositionRoot] 맞물림 해제: 컨테이너 {0}를 어디에도 되돌리지 못했다 (현재={1}, 픽업={2}). "
               "보드 점유 없이 남는다.",
               member.Id(), pickup + delta, pickup);
}
} // namespace Pourwell::Game
