/*
 * Moves a held body by velocity and turns where it ends up into a move of whole cells. Selecting
 * it picks the containers up from the session; each fixed step then steers the body to the finger,
 * refreshes the preview and lets a portal take it. Letting go first replays the finger moves that
 * no step has followed, then commits the snapped place or the best fallback. Deltas are counted
 * from the handler's bounds origin, the place of the pickup. A portal transit ends the hold
 * without a drop and refuses new drags until its animation is done.
 */
#include "game_scene/input/container_drag_controller.h"

#include "app/settings/setting.h"
#include "board_view/board/board_view.h"
#include "board_view/containers/container_pivot.h"
#include "board_view/containers/container_view.h"
#include "board_view/diru/diru_palette.h"
#include "board_view/gimmicks/portal_board_view.h"
#include "board_view/gimmicks/portal_transit_animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game_scene/root/board_scope.h"
#include "game_scene/root/stage_scope.h"

namespace Pourwell::Game
{
namespace
{
using Core::CellPos;

/// The share of the way to the finger that the body would cover in a second.
constexpr float FollowSpeed = 37.5f;
// A part is a little smaller than its cell, so that a body that keeps to the grid touches nothing.
constexpr float PartColliderSize = 0.46f;
// Added on each side, it brings a part to 0.46 + 2 * 0.25 = 0.96 of a cell.
constexpr float PartColliderEdgeRadius = 0.25f;
/// A body that moves less than this in a step has come to rest.
constexpr float RestDistance = 0.0005f;
/// More than the steps that take a body across the largest board.
constexpr int MaxCatchUpSteps = 200;

constexpr Color HiddenPreviewColor = Color::Hex(0x676666);
constexpr Color StonePreviewColor = Color::Hex(0x807e7a);

Color PreviewColorOf(const Core::ContainerModel& model)
{
    // Tested before stone, so that a hidden stone shows the hidden colour and does not give itself
    // away.
    if (model.IsHidden())
        return HiddenPreviewColor;
    return model.IsStone() ? StonePreviewColor : Color::FromBytes(View::DiruPalette::Resolve(model.CurrentColor(), 0));
}

// The first member that has an axis decides for the whole group; empty means free movement.
std::optional<Core::ContainerMoveAxis> MoveAxisOf(const Core::ContainerList& models)
{
    for (const auto& model : models)
    {
        if (model->MoveAxis())
            return model->MoveAxis();
    }
    return std::nullopt;
}
} // namespace

Vec2 ContainerMoveConstraint::Apply(std::optional<Core::ContainerMoveAxis> axis, Vec2 velocity)
{
    // Horizontal turns (3, 2) into (3, 0). An empty axis equals neither value, so the velocity
    // then passes unchanged.
    if (axis == Core::ContainerMoveAxis::Horizontal)
        return {velocity.x, 0.0f};
    return axis == Core::ContainerMoveAxis::Vertical ? Vec2{0.0f, velocity.y} : velocity;
}

// The steering asks the same CanPlace as the preview does, so the two agree on which places are
// free.
ContainerDragController::ContainerDragController(BoardScope& board, View::IContainerDragHandler& handler)
    : _board(board), _handler(handler),
      _steering([this](CellPos delta) { return _handler.CanPlace(_board.Session, delta); }), _portalPush(board, handler)
{
}

void ContainerDragController::OnAttach()
{
    _body = Object().GetOrAdd<Body>();
    // The colliders follow the order of the drag cells, on which OwnerOfPart relies. The body's
    // position is its centre, hence the centre offset taken from each cell.
    for (const CellPos cell : _handler.DragCells())
    {
        _partColliders.emplace_back(Object().Add<BoxCollider>(Vec2{PartColliderSize, PartColliderSize},
                                                              cell.ToVec2() - CenterOffset(), PartColliderEdgeRadius));
    }
    // Raised last, so that listeners find the full set of colliders.
    _board.PartCollidersBuilt.Raise(*this);
}

const Core::ContainerModel* ContainerDragController::OwnerOfPart(int index) const
{
    for (const auto& model : _handler.Models())
    {
        // Counts the index down through the members. With shapes of 3 and 2 cells, part 4 becomes
        // 1 and then -1, so it belongs to the second; part 5 belongs to none.
        index -= CountOf(model->Shape().Cells);
        if (index < 0)
            return model.get();
    }
    return nullptr;
}

int ContainerDragController::ResolveContainerIdAt(Vec2 worldPosition) const
{
    // Cells are centred on whole coordinates, so (2.4, 0.6) lies in cell (2, 1). A point outside
    // every member falls back to the first one.
    const CellPos cell{RoundToInt(worldPosition.x), RoundToInt(worldPosition.y)};
    for (const auto& model : _handler.Models())
    {
        if (std::ranges::count(model->AbsoluteCells(), cell) > 0)
            return model->Id();
    }
    return Primary().Id();
}

Vec2 ContainerDragController::CenterOffset() const
{
    return View::ContainerPivot::CenterOffset(_handler.BoundsWidth(), _handler.BoundsHeight());
}

Vec2 ContainerDragController::Displacement() const
{
    // Zero while the body rests on its pickup cells; (1.5, 0) is one and a half cells along x from
    // there.
    return _body->Position() - CenterOffset() - _handler.BoundsOrigin().ToVec2();
}

CellPos ContainerDragController::SnappedDelta() const
{
    return View::ContainerPivot::SnapOrigin(_body->Position(), _handler.BoundsWidth(), _handler.BoundsHeight()) -
           _handler.BoundsOrigin();
}

Vec2 ContainerDragController::Target() const
{
    const Ref<Camera>& camera = _board.Stage.MainCamera;
    // Without a camera the body is its own target and so stays where it is.
    return camera ? camera->ScreenToWorld(Pointer::Position()) + _dragOffset : _body->Position();
}

bool ContainerDragController::OnSelect(Vec2 worldPosition)
{
    if (_portalTransit)
        return false;
    if (!_handler.CanDrag())
    {
        for (const Ref<View::ContainerView>& view : Object().GetAllInChildren<View::ContainerView>())
            view->PlayRopeLockedFeedback();
        return false;
    }
    // The offset keeps the body from jumping to the finger. A body at (2, 3) touched at (2.3, 3.1)
    // gets (-0.3, -0.1), which Target adds to the finger in each step.
    StartHolding(ResolveContainerIdAt(worldPosition), _body->Position() - worldPosition);
    const bool holdsDiru =
        std::ranges::any_of(_handler.Models(), [](const auto& each) { return each->Collected() > 0; });
    Setting::PlaySFX(holdsDiru ? AudioLibrarySounds::ContainerFilled : AudioLibrarySounds::SelectBox);
    return true;
}

void ContainerDragController::AdoptDrag(int grabbedContainerId, Vec2 dragOffset)
{
    StartHolding(grabbedContainerId, dragOffset);
}

// Shared by a touch and by AdoptDrag, which goes without the portal and CanDrag checks and without
// the sound. The last valid delta starts at zero, so the pickup place is the fallback until the
// preview finds another.
void ContainerDragController::StartHolding(int grabbedContainerId, Vec2 dragOffset)
{
    _grabbedContainerId = grabbedContainerId;
    _dragOffset = dragOffset;
    _lastValidDelta = {};
    _isSelected = true;
    _unfollowedMoves.clear();
    InputQueue::Delivered().Add(this, &ContainerDragController::RecordMove);
    _handler.PickUp(_board.Session);
    _body->SetType(BodyType::Dynamic);
    _handler.SetSelected(true);
}

void ContainerDragController::StopHolding()
{
    // Makes a repeated call harmless: the cleanup below runs once for each hold.
    if (!std::exchange(_isSelected, false))
        return;
    InputQueue::Delivered().Remove(this);
    _unfollowedMoves.clear();
    // Forgotten so that the next hold draws its first preview even when it equals the last one, as
    // the floor is cleared below.
    _preview.reset();
    _portalPush.Reset();
    _body->SetType(BodyType::Kinematic);
    _handler.SetSelected(false);
    if (_board.Floor)
        _board.Floor->ClearPreview();
}

void ContainerDragController::OnDeselect()
{
    if (!_isSelected)
        return;
    CatchUpWithTheFinger();
    // Asked again because the catch-up notifies the session on its way, and the hold may be over
    // when it returns.
    if (_isSelected)
        Drop(SnappedDelta());
}

void ContainerDragController::RecordMove(const InputEvent& event)
{
    if (const auto* moved = std::get_if<PointerMoved>(&event))
        _unfollowedMoves.push_back(moved->position);
}

/// The body trails the finger by a few steps, and under a long frame the finger may move and let go before any step
/// has followed it. Either way the body then goes the finger's way as the steps would have led it, and comes to rest
/// where the finger let go, so that a quick flick ends there too.
void ContainerDragController::CatchUpWithTheFinger()
{
    const Ref<Camera>& camera = _board.Stage.MainCamera;
    if (!camera)
        return;
    // The present position goes last, so that the replay ends where the finger is now.
    _unfollowedMoves.push_back(Pointer::Position());
    // The list is moved out before the loop, because a hold that ends on the way clears
    // _unfollowedMoves, which must not happen to a list being walked.
    for (const Vec2 point : std::exchange(_unfollowedMoves, {}))
        SettleAt(camera->ScreenToWorld(point) + _dragOffset);
}

/// Steps the body towards the target until it rests, as it would under a finger that stays there.
void ContainerDragController::SettleAt(Vec2 target)
{
    for (int step = 0; step < MaxCatchUpSteps && _isSelected; ++step)
    {
        const Vec2 from = Displacement();
        // Only the colliders could push it out of what has closed on it, and they are not stepped here.
        if (!_steering.IsFree(DragSteering::Settled(from)))
            return;
        const Vec2 to = SteeredDisplacement(target - _body->Position());
        // Covers both ends of the way: the target is reached, or something blocks the body and the
        // steering leads no further.
        if (Distance(to, from) < RestDistance)
            return;
        // Sets the position directly, since no physics step runs here to carry out a velocity. The
        // preview is refreshed after each move, which also keeps the last valid delta current for
        // the drop.
        _body->SetPosition(_body->Position() + (to - from));
        UpdatePreview();
    }
}

void ContainerDragController::CancelDrag()
{
    if (_isSelected)
        Drop({});
}

void ContainerDragController::Drop(CellPos delta)
{
    StopHolding();
    const auto tryCommit = [this](CellPos each) { return _handler.TryCommit(_board.Session, each); };
    // The first place that accepts the commit wins: the wanted one, the last valid one, the pickup
    // place, and then the nearest that fits. The fallbacks matter because picking up took the
    // containers off the board, and StopHolding does not put them back.
    if (!tryCommit(delta) && !tryCommit(_lastValidDelta) && !tryCommit({}))
        CommitNearest(delta);
    _handler.SyncTransform();
    Setting::PlaySFX(Primary().IsStone() ? AudioLibrarySounds::StoneDrop : AudioLibrarySounds::DeselectBox);
}

void ContainerDragController::CommitNearest(CellPos delta)
{
    const Core::BoardGrid& grid = _board.Session.Board();
    std::vector<CellPos> origins = Core::CellRect{0, 0, grid.Width(), grid.Height()}.Cells();
    const CellPos pickup = _handler.BoundsOrigin();
    // Orders all cells of the board by their distance from the wanted origin. With a pickup at (2,
    // 2) and a delta of (1, 0) that is (3, 2), so (3, 3) at squared distance 1 comes before (4, 3)
    // at 2. Equal distances keep their order.
    std::ranges::stable_sort(origins, {},
                             [&](CellPos origin) { return (origin - pickup - delta).ToVec2().LengthSquared(); });
    for (const CellPos origin : origins)
    {
        if (_handler.TryCommit(_board.Session, origin - pickup))
            return;
    }
}

void ContainerDragController::OnFixedUpdate()
{
    if (_isSelected)
    {
        // This step goes straight to the finger's present position, so the moves recorded before
        // it need no replay on release.
        _unfollowedMoves.clear();
        const Vec2 intent = Target() - _body->Position();
        Follow(intent);
        UpdatePreview();
        StepPortals(intent);
    }
    // Skipped in a portal, as it could report again the contacts that BeginTransit has cleared.
    if (!_portalTransit)
        _handler.UpdateContacts(_board.Session, _board.Frames);
}

void ContainerDragController::Follow(Vec2 desired)
{
    // The velocity that covers the steered distance in exactly one fixed step: 0.1 cells in a step
    // of 0.02 s gives 5.
    _body->SetVelocity((SteeredDisplacement(desired) - Displacement()) / Time::FixedDelta());
}

Vec2 ContainerDragController::SteeredDisplacement(Vec2 desired) const
{
    const Vec2 from = Displacement();
    const Vec2 target = from + ContainerMoveConstraint::Apply(MoveAxisOf(_handler.Models()), desired);
    // With a step of 0.02 s the share is 37.5 * 0.02 = 0.75 of the remaining way. The clamp keeps
    // a step longer than about 0.027 s from overshooting the finger.
    return _steering.Step(from, target, Clamp01(FollowSpeed * Time::FixedDelta()));
}

void ContainerDragController::UpdatePreview()
{
    const CellPos delta = SnappedDelta();
    const Preview preview{delta, _handler.CanPlace(_board.Session, delta)};
    if (preview.isValid)
    {
        _lastValidDelta = delta;
        // A body between cells is reported with the whole deltas on both sides: (1.4, 0) gives (1,
        // 0) and (2, 0). This happens in every valid step, before the early return for an
        // unchanged preview.
        const Vec2 exact = DragSteering::Settled(Displacement());
        _board.Session.NotifyDragged(_handler.Models(), {FloorToInt(exact.x), FloorToInt(exact.y)},
                                     {CeilToInt(exact.x), CeilToInt(exact.y)});
    }
    // Stores the new preview and compares the old one with it, so that the floor is redrawn only
    // when the delta or its validity changes.
    if (std::exchange(_preview, preview) == preview || !_board.Floor)
        return;
    if (!preview.isValid)
    {
        _board.Floor->ClearPreview();
        return;
    }
    _previewCells.clear();
    for (const CellPos cell : _handler.DragCells())
        _previewCells.push_back(_handler.BoundsOrigin() + delta + cell);
    _board.Floor->SetPreview(_previewCells, PreviewColorOf(Primary()));
}

void ContainerDragController::StepPortals(Vec2 intent)
{
    if (!_board.Session.Portals().HasAny())
        return;
    const CellPos delta = SnappedDelta();
    const Vec2 pickupCenter = _handler.BoundsOrigin().ToVec2() + CenterOffset();
    // The part of the displacement beyond the snapped cells is passed as the push: (1.3, 0) with a
    // delta of (1, 0) leaves (0.3, 0).
    if (const std::optional<Core::PortalPushResult> transit =
            _portalPush.Step(delta, Displacement() - delta.ToVec2(), intent))
        BeginTransit(*transit, pickupCenter, delta);
}

void ContainerDragController::BeginTransit(const Core::PortalPushResult& transit, Vec2 pickupCenter, CellPos delta)
{
    // Set before anything else, so that from here on OnSelect refuses a touch and OnFixedUpdate
    // reports no contacts.
    _portalTransit = true;
    StopHolding();
    for (const auto& model : _handler.Models())
        _board.Session.ClearContainerContact(model->Id());

    Setting::PlaySFX(AudioLibrarySounds::PortalEnter);
    const Ref<View::PortalBoardView> portals = _board.Portals;
    if (portals)
        portals->PlayEnter(transit.Pair, transit.End);
    // Captures copies, because the animator may call it after this method has returned.
    const auto onPop = [portals, transit] {
        Setting::PlaySFX(AudioLibrarySounds::PortalExit);
        if (portals)
            portals->PlayExit(transit.Pair, transit.ExitEnd());
    };
    // Holds a reference that is tested first, as the controller may be gone by the time the
    // animation ends.
    const auto onDone = [self = Ref<ContainerDragController>(this)] {
        if (self)
            self->_portalTransit = false;
    };

    const Core::PortalPairSpec& pair = _board.Session.Portals().Pairs()[transit.Pair];
    // Runs from the snapped place at the entrance to the exit place, both as centres counted from
    // the pickup, so the fraction of a cell that the body was off is left out.
    View::PortalTransitAnimator::Play(Object(), _handler, pair.End(transit.End).Wall, pair.Other(transit.End).Wall,
                                      pickupCenter + delta.ToVec2(), pickupCenter + transit.ExitDelta.ToVec2(),
                                      _handler.BoundsWidth(), _handler.BoundsHeight(), onPop, onDone);
}
} // namespace Pourwell::Game
