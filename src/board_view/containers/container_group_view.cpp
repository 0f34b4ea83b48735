/*
 * Makes a set of linked containers behave as one object under a drag. Create binds the members and
 * then builds the markers on their links. Binding reparents the member objects to the group's own
 * object, so that moving it carries them all, and strips them of their own dragging and collision.
 * Placement rules stay with the session, to which picking up, testing and committing are passed
 * under the group's id. The shared bounds are recomputed from the models in SyncTransform and
 * serve the drag until the next call.
 */
#include "board_view/containers/container_group_view.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "board_view/containers/container_link_marker_view.h"
#include "board_view/containers/container_parts.h"
#include "board_view/containers/container_pivot.h"
#include "board_view/containers/container_view.h"
#include "engine/physics/physics.h"
#include "simulation/board/cell_bounds.h"
#include "simulation/session/game_session.h"

namespace Pourwell::View
{
namespace
{
constexpr AudioLibrarySounds BreakSound = AudioLibrarySounds::IceBreak00;

template <typename T>
void RemoveAll(SceneObject& object)
{
    for (const Ref<T>& component : object.GetAll<T>())
    {
        component->SetEnabled(false);
        component->DestroyComponent();
    }
}

void RestBody(SceneObject& object, bool simulated)
{
    // An object without a body is left as it is. The velocity is cleared so that no earlier motion
    // resumes when simulation is switched on again.
    if (const Ref<Body> body = object.Get<Body>())
    {
        body->SetVelocity({});
        body->SetType(BodyType::Kinematic);
        body->SetSimulated(simulated);
    }
}
} // namespace

ContainerGroupView& ContainerGroupView::Create(SceneObject& parent, std::shared_ptr<Core::ContainerLinkGroup> group,
                                               std::vector<Ref<ContainerView>> members)
{
    ContainerGroupView& view = parent.CreateChild("ContainerGroup_" + group->Id()).Add<ContainerGroupView>();
    view.Bind(std::move(group), std::move(members));
    view.BuildMarkers();
    return view;
}

void ContainerGroupView::Bind(std::shared_ptr<Core::ContainerLinkGroup> group, std::vector<Ref<ContainerView>> members)
{
    _group = std::move(group);
    _members = std::move(members);
    _models = _group->Members();
    // The group must stand at its place before the members are attached: they keep their world
    // positions, and their offsets from the group are fixed at that moment.
    SyncTransform();
    ForEachMember([this](ContainerView& member) {
        SceneObject& object = member.Object();
        object.SetParent(Object(), Keep::World);
        RemoveAll<DragComponent>(object);
        RemoveAll<BoxCollider>(object);
        RestBody(object, false);
    });
}

// Undoes only the last step of Bind. The drag component and the colliders removed there are not
// put back here.
void ContainerGroupView::RestoreMemberPhysics(ContainerView& member)
{
    RestBody(member.Object(), true);
}

void ContainerGroupView::ForEachMember(const std::function<void(ContainerView&)>& action) const
{
    for (const Ref<ContainerView>& member : _members)
    {
        // A member's view may be destroyed before the group, which leaves an empty reference in
        // the list.
        if (member)
            action(*member);
    }
}

void ContainerGroupView::BuildMarkers()
{
    // Clearing first lets this be called again after the links have changed, without doubling
    // markers.
    ClearMarkers();
    for (const Core::ContainerLinkMarker& marker : Core::ContainerLinkMarkerBuilder::Build(*_group))
    {
        SceneObject& object = Object().CreateChild(Format("LinkMarker_{0}_{1}", marker.Orientation, CountOf(_markers)));
        _markers.emplace_back(object.Add<ContainerLinkMarkerView>(marker));
    }
}

void ContainerGroupView::ClearMarkers()
{
    for (Ref<ContainerLinkMarkerView>& marker : _markers)
        Discard(marker);
    _markers.clear();
}

// Only the markers that touch the container play their break, with one sound for all of them, but
// every marker is removed at the end. Those for links that still hold must be built anew with
// BuildMarkers.
void ContainerGroupView::PlayMarkerBreak(int triggerContainerId)
{
    bool sounded = false;
    for (const Ref<ContainerLinkMarkerView>& marker : _markers)
    {
        if (!marker || !marker->Marker().Touches(triggerContainerId))
            continue;
        if (!std::exchange(sounded, true))
            Setting::PlaySFX(BreakSound);
        marker->PlayBreak(Object().Parent());
    }
    ClearMarkers();
}

bool ContainerGroupView::CanDrag() const
{
    // A single member that cannot move holds the whole group. The check for emptiness is needed
    // because all_of is true for an empty list.
    return !_models.empty() && std::ranges::all_of(_models, &Core::ContainerModel::CanDrag);
}

void ContainerGroupView::SetSelected(bool selected)
{
    ForEachMember([selected](ContainerView& member) { member.SetSelected(selected); });
}

void ContainerGroupView::SyncTransform()
{
    // During a portal transit the shown place is not the committed one, and syncing would pull the
    // group back.
    if (_portalTransit)
        return;
    RebuildBounds();
    Object().SetPosition(_boundsOrigin.ToVec2() + ContainerPivot::CenterOffset(_width, _height));
    // The members come after the group, as moving their parent has just moved them too.
    ForEachMember(&ContainerView::SyncTransform);
}

// Cells (3,2), (4,2) and (4,3) give the origin (3,2), a size of 2 by 2 and the drag cells (0,0),
// (1,0) and (1,1).
void ContainerGroupView::RebuildBounds()
{
    std::vector<Core::CellPos> cells;
    for (const auto& model : _models)
        cells.insert(cells.end(), model->AbsoluteCells().begin(), model->AbsoluteCells().end());
    // While the group is picked up it has no cells, and keeps the bounds that it had.
    if (cells.empty())
        return;

    const Core::CellBounds bounds = Core::CellBounds::Of(cells);
    _boundsOrigin = bounds.Min;
    _width = bounds.Width();
    _height = bounds.Height();
    for (Core::CellPos& cell : cells)
        cell -= _boundsOrigin;
    _dragCells = std::move(cells);
}

void ContainerGroupView::PickUp(Core::GameSession& session)
{
    session.PickUpGroup(_group->Id());
}

// The delta counts in cells from the last committed place. Bounds and position are not updated
// here; that takes a SyncTransform afterwards.
bool ContainerGroupView::TryCommit(Core::GameSession& session, Core::CellPos delta)
{
    return session.TryCommitGroup(_group->Id(), delta);
}

bool ContainerGroupView::CanPlace(Core::GameSession& session, Core::CellPos delta) const
{
    return session.CanPlaceGroup(_group->Id(), delta);
}

void ContainerGroupView::UpdateContacts(Core::GameSession& session, std::span<const Ref<FrameView>> frames)
{
    ForEachMember([&](ContainerView& member) { member.UpdateContacts(session, frames); });
}

// Members need the flag as well, since each has a SyncTransform of its own. Ending the transit
// does not itself move the group.
void ContainerGroupView::SetPortalTransit(bool inTransit)
{
    _portalTransit = inTransit;
    ForEachMember([inTransit](ContainerView& member) { member.SetPortalTransit(inTransit); });
}
} // namespace Pourwell::View
