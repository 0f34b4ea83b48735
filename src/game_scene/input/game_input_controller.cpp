/*
 * While enabled, hands each pointer press either to the callbacks of the target mode, if one is
 * set, or to a new drag of the container under the finger. The drag in progress is held in
 * _dragging and _current. Release, disabling, cancelling, entering target mode and starting
 * another drag all finish it through EndCurrentDrag, so DragStarted and DragEnded come in pairs.
 */
#include "game_scene/input/game_input_controller.h"

#include "app/root/game_services.h"
#include "engine/canvas/ui_input.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game_scene/input/container_drag_controller.h"
#include "ui/scenes/ui_diru_transition.h"
#include "ui/ui_manager.h"

namespace Pourwell::Game
{
namespace
{
/// The controller of the nearest collider that has one; the earlier wins a tie.
Ref<ContainerDragController> TryResolve(const std::vector<Ref<BoxCollider>>& colliders, Vec2 point)
{
    Ref<ContainerDragController> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<BoxCollider>& collider : colliders)
    {
        const Ref<ContainerDragController> controller = collider->Object().GetInParent<ContainerDragController>();
        // Squared is enough, since the distances are only compared with each other.
        const float distance = (collider->ClosestPoint(point) - point).LengthSquared();
        if (controller && distance < nearestDistance)
        {
            nearest = controller;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/// A press on a popup or on the curtain is not meant for the block that lies under it.
bool IsBoardCovered()
{
    // The curtain blocks a press anywhere, an open popup only one that is over the UI.
    return UI_DiruTransition::HoldsBoard() || (GameServices::UI().GetLatestPopup() && UiInput::IsPointerOverUi());
}
} // namespace

void GameInputController::OnEnable()
{
    Pointer::Pressed().Add(this, &GameInputController::OnSelected);
    Pointer::Released().Add(this, &GameInputController::EndCurrentDrag);
}

void GameInputController::OnDisable()
{
    Pointer::Pressed().Remove(this);
    Pointer::Released().Remove(this);
    // A release is no longer heard from here on, so a drag left open would stay open.
    EndCurrentDrag();
    ExitTargetMode();
}

Ref<ContainerDragController> GameInputController::SelectContainerAt(Vec2 worldPoint)
{
    // The tolerance circle is tried only if no container lies at the exact point, so a near
    // neighbour cannot take the press from the one that was hit.
    const Ref<ContainerDragController> exact = TryResolve(Physics::OverlapPoint(worldPoint), worldPoint);
    return exact ? exact : TryResolve(Physics::OverlapCircle(worldPoint, TouchTolerance), worldPoint);
}

void GameInputController::EnterTargetMode(TargetMode mode)
{
    _targetMode = std::move(mode);
    EndCurrentDrag();
}

void GameInputController::OnSelected(Vec2 screenPoint)
{
    // While an item is aimed, a press on its cancel button is no miss.
    if (!_camera || IsBoardCovered() || (_targetMode && UiInput::IsPointerOverUi()))
        return;
    const Vec2 point = _camera->ScreenToWorld(screenPoint);
    const Ref<ContainerDragController> hit = SelectContainerAt(point);
    if (_targetMode)
        HandleTargetTap(hit, point);
    else if (hit)
        TryBeginDrag(*hit, point);
}

void GameInputController::HandleTargetTap(const Ref<ContainerDragController>& hit, Vec2 point)
{
    const TargetMode mode = *_targetMode; // Any of its callbacks may end the mode.
    if (!hit)
    {
        if (mode.onEmpty)
            mode.onEmpty();
        return;
    }
    const int containerId = hit->ResolveContainerIdAt(point);
    // Without an isValid callback each container counts as invalid, and the tap goes to
    // onInvalidTarget.
    const bool isValid = mode.isValid && mode.isValid(containerId);
    if (isValid)
        NotifyTouched(containerId);
    if (const auto& callback = isValid ? mode.onTarget : mode.onInvalidTarget)
        callback(containerId);
}

void GameInputController::TryBeginDrag(ContainerDragController& controller, Vec2 point)
{
    // Overwriting _current during a drag would leave the earlier container without its OnDeselect.
    EndCurrentDrag();
    if (!controller.OnSelect(point))
        return;
    // The state is set before the events, so a listener that ends the drag finds one to end.
    _current = controller;
    _dragging = true;
    DragStarted.RaiseGuarded();
    NotifyTouched(controller.GrabbedContainerId());
}

void GameInputController::NotifyTouched(int containerId)
{
    ContainerTouched.RaiseGuarded(containerId);
    BlockTouched.RaiseGuarded();
}

void GameInputController::EndCurrentDrag()
{
    // Cleared before anything is called, so a nested call from OnDeselect returns here and
    // DragEnded is raised once.
    if (!std::exchange(_dragging, false))
        return;
    // ReplaceCurrentDrag may have left this empty; DragEnded is raised all the same.
    if (const Ref<ContainerDragController> current = std::exchange(_current, nullptr))
        current->OnDeselect();
    DragEnded.RaiseGuarded();
}

void GameInputController::CancelCurrentDrag()
{
    if (_current)
        _current->CancelDrag();
    EndCurrentDrag();
}

void GameInputController::ReplaceCurrentDrag(const ContainerDragController& previous, Ref<ContainerDragController> next)
{
    // A controller that is not the dragged one changes nothing. _dragging stays set and no event
    // is raised, so the same drag goes on with the next controller.
    if (_current.Get() == &previous)
        _current = std::move(next);
}
} // namespace Pourwell::Game
