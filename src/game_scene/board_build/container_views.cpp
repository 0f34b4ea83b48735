/*
 * Keeps one view per container in step with the session. BuildContainers makes views for the
 * containers already there, then subscribes to the session's events for later ones. A view enters
 * the board's Views map on creation and leaves it in Retire, which both ways out share: a filled
 * container plays its clear effect before it is destroyed, a removed one is destroyed at once. The
 * handlers also refresh the stage's play state.
 */
#include "game_scene/board_build/container_views.h"

#include "app/game_events.h"
#include "board_view/containers/container_view.h"
#include "game_scene/board_build/transfer_flights.h"
#include "game_scene/input/container_drag_controller.h"
#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
void SetContainerInteractable(View::ContainerView& view, bool interactable)
{
    // A member of a linked group has no controller and no colliders of its own.
    for (const Ref<ContainerDragController>& drag : view.Object().GetAll<ContainerDragController>())
    {
        // Let go first, while the controller is still enabled, so that a held container is not
        // left selected.
        if (!interactable)
            drag->OnDeselect();
        drag->SetEnabled(interactable);
    }
    for (const Ref<BoxCollider>& collider : view.Object().GetAll<BoxCollider>())
        collider->SetEnabled(interactable);
}

void ContainerViews::BuildContainers()
{
    _board.ContainersRoot = _board.AddActorRoot("Containers");
    _board.GimmickFxRoot = Object().CreateChild("GimmickFx");
    Core::GameSession& session = _board.Session;
    for (const auto& model : session.Containers())
        CreateContainerView(*model);

    session.ContainerFilled.Add(this, &ContainerViews::OnContainerFilled);
    session.ContainerSpawned.Add(this, &ContainerViews::OnContainerSpawned);
    session.ContainerRemoved.Add(this, &ContainerViews::OnContainerRemoved);
    session.ContainerStageAdvanced.Add(this, &ContainerViews::RefreshItemState);
    session.KeyTransferCompleted.Add(this, &ContainerViews::RefreshItemState);
    _board.Stage.BoardTornDown.Add(this, &ContainerViews::OnBoardTornDown);
}

void ContainerViews::CreateContainerView(Core::ContainerModel& model)
{
    // A container that already has a view keeps it, so a repeated spawn event adds no second one.
    if (_board.ViewOf(model.Id()))
        return;
    View::ContainerView& view = View::ContainerView::Create(*_board.ContainersRoot, model.shared_from_this());
    view.Object().Add<ContainerDragController>(_board, view);
    _board.Views[model.Id()] = view;
    // Raised once the controller is attached and the view is in Views, so listeners can look it up
    // by id.
    _board.ViewCreated.RaiseGuarded(view);
    // A sealed container has its view from the start but stays hidden until GimmickViews::Reveal
    // switches it on.
    view.SetActive(!model.IsSealed());
}

void ContainerViews::OnContainerFilled(Core::ContainerModel& model)
{
    const int id = model.Id();
    // A split piece does not count as a filled block of the run.
    if (!_board.Session.IsSplitPiece(model))
        _board.Stage.Run.MarkBlockFilled();
    GameEvents::OnContainerFilled.RaiseGuarded(id);
    RefreshItemState();

    // The view leaves play now, but the session keeps the container until the clear effect is
    // over. With no view there is no effect to wait for, so the container is removed right away.
    const Ref<View::ContainerView> view = Retire(model);
    if (!view)
    {
        _board.Session.RemoveFilledContainer(id);
        return;
    }
    _board.ViewFilled.RaiseGuarded(*view);
    // The effect can outlast the board or the view, so both are held as references that are
    // checked when it ends. If the removal raises ContainerRemoved in turn, Retire finds no entry,
    // and the view is left for the lines below to destroy.
    view->PlayClearFx([board = Ref<BoardScope>(_board), view, id] {
        if (board)
            board->Session.RemoveFilledContainer(id);
        if (view)
            view->Object().Destroy();
    });
}

void ContainerViews::OnContainerSpawned(Core::ContainerModel& model)
{
    CreateContainerView(model);
    RefreshItemState();
}

void ContainerViews::OnContainerRemoved(Core::ContainerModel& model)
{
    if (const Ref<View::ContainerView> view = Retire(model))
        view->Object().Destroy();
    RefreshItemState();
}

Ref<View::ContainerView> ContainerViews::Retire(const Core::ContainerModel& model)
{
    // Taken before the erase, since the id leads to no view afterwards.
    const Ref<View::ContainerView> view = _board.ViewOf(model.Id());
    _board.Views.erase(model.Id());
    if (view)
    {
        // Waiting transfers are dealt with while the view still exists; the callers destroy it
        // later.
        Object().Get<TransferFlights>()->RetainWaitingTransferVisuals(*view);
        SetContainerInteractable(*view, false);
    }
    return view;
}

void ContainerViews::OnBoardTornDown()
{
    // What is left, such as a stone, moves aside with its board instead of keeping to its cells in the world.
    for (const auto& [id, view] : _board.Views)
    {
        if (view)
            view->SetPortalTransit(true);
    }
}

void ContainerViews::RefreshItemState()
{
    _board.Stage.RefreshPlayState();
}
} // namespace Pourwell::Game
