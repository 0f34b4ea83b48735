#pragma once

#include "board_view/containers/container_drag_handler.h"
#include "engine/input/input_event.h"
#include "engine/physics/physics.h"
#include "game_scene/input/drag_steering.h"
#include "game_scene/input/portal_push.h"

namespace Pourwell::Game
{
class BoardScope;

namespace ContainerMoveConstraint
{
/// The part of a velocity that the axis allows.
Vec2 Apply(std::optional<Core::ContainerMoveAxis> axis, Vec2 velocity);
} // namespace ContainerMoveConstraint

/// Moves a container or a linked group as a body that follows the finger and slides along what is in its way, and
/// commits a move of whole cells when it is let go. Held or not, it reports the frames that it touches.
class ContainerDragController final : public View::DragComponent
{
public:
    /// The handler is a component of the same object.
    ContainerDragController(BoardScope& board, View::IContainerDragHandler& handler);

    /// Starts a drag at a world point. False when the container cannot be moved now.
    bool OnSelect(Vec2 worldPosition);
    void OnDeselect();
    /// Ends the drag on the cells where it began.
    void CancelDrag();
    /// Takes over the drag of a group that has fallen apart.
    void AdoptDrag(int grabbedContainerId, Vec2 dragOffset);

    bool IsSelected() const { return _isSelected; }
    bool IsInPortal() const { return _portalTransit; }
    /// From the finger to the body.
    Vec2 DragOffset() const { return _dragOffset; }
    Core::CellPos LastValidDelta() const { return _lastValidDelta; }
    int GrabbedContainerId() const { return _grabbedContainerId; }
    int ResolveContainerIdAt(Vec2 worldPosition) const;

    /// One for each of the handler's drag cells.
    const std::vector<Ref<BoxCollider>>& PartColliders() const { return _partColliders; }
    /// Null past the last part.
    const Core::ContainerModel* OwnerOfPart(int index) const;

    /// Lets go without putting the containers back on the board, which is then up to the caller.
    void StopHolding();

private:
    struct Preview
    {
        Core::CellPos delta;
        bool isValid = false;

        bool operator==(const Preview&) const = default;
    };

    void OnAttach() override;
    void OnFixedUpdate() override;

    const Core::ContainerModel& Primary() const { return *_handler.Models().front(); }
    Vec2 CenterOffset() const;
    /// How far the body is from the cells on which it was picked up.
    Vec2 Displacement() const;
    Core::CellPos SnappedDelta() const;
    Vec2 Target() const;

    void StartHolding(int grabbedContainerId, Vec2 dragOffset);
    void RecordMove(const InputEvent& event);
    void CatchUpWithTheFinger();
    void SettleAt(Vec2 target);
    void Follow(Vec2 desired);
    /// Where the steering leads the body from where it lies, towards the finger.
    Vec2 SteeredDisplacement(Vec2 desired) const;
    void UpdatePreview();
    void Drop(Core::CellPos delta);
    void CommitNearest(Core::CellPos delta);
    void StepPortals(Vec2 intent);
    void BeginTransit(const Core::PortalPushResult& transit, Vec2 pickupCenter, Core::CellPos delta);

    BoardScope& _board;
    View::IContainerDragHandler& _handler;
    Ref<Body> _body;
    std::vector<Ref<BoxCollider>> _partColliders;
    DragSteering _steering;
    PortalPush _portalPush;

    bool _isSelected = false;
    bool _portalTransit = false;
    int _grabbedContainerId = -1;
    Vec2 _dragOffset;
    Core::CellPos _lastValidDelta;
    std::optional<Preview> _preview;
    std::vector<Core::CellPos> _previewCells;
    /// Where the finger went, in screen points, since the last step followed it.
    std::vector<Vec2> _unfollowedMoves;
};
} // namespace Pourwell::Game
