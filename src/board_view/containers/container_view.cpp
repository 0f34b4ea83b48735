/*
 * Ties one container model to its object on the board: it builds the visuals on attach, puts the
 * object on the model's cells in each late update and passes drag calls on to the session by
 * container id. Dragging, the portal and the magnet shake each need the position for a while, and
 * SyncTransform or its callers stand back for them. The outline is shared by selection and target
 * focus. Pieces such as ropes and payloads are handled by the parts of Visuals, to which the view
 * forwards.
 */
#include "board_view/containers/container_view.h"

#include "app/settings/setting.h"
#include "base/format.h"
#include "board_view/containers/container_anchors.h"
#include "board_view/containers/container_art.h"
#include "board_view/containers/container_gimmick_visuals.h"
#include "board_view/containers/container_particles.h"
#include "board_view/containers/container_payload_visuals.h"
#include "board_view/containers/container_pivot.h"
#include "board_view/containers/container_rope_visuals.h"
#include "board_view/containers/container_stage_visuals.h"
#include "board_view/diru/diru_grid_sampler.h"
#include "board_view/feedback/block_clear_haptic.h"
#include "board_view/frames/frame_view.h"
#include "engine/render/world_tween.h"
#include "simulation/session/game_session.h"

namespace Pourwell::View
{
using namespace ContainerSorting;

namespace
{
constexpr float FinalStageInset = 0.109375f;
constexpr float EarlierStageInset = 0.2265625f;
constexpr float FaceMargin = 0.275f;
constexpr float PopScale = 1.15f;
constexpr float PopUpDuration = 0.12f;
constexpr float PopDownDuration = 0.18f;
constexpr float StoneRejectDim = 0.7f;
constexpr float StoneRejectHalfSeconds = 0.08f;
constexpr float FocusPulseAlpha = 0.55f;
constexpr float FocusPulseSeconds = 0.45f;
constexpr float MagnetShakePerCell = 0.03f;
constexpr int MagnetShakeVibrato = 18;
constexpr float MagnetShakeRandomness = 35.0f;
} // namespace

/// Everything that the view draws, in the order in which it is built.
struct ContainerView::Visuals
{
    // Members are initialised in the order of their declaration, and later ones take earlier ones
    // by reference: parts comes first, and gimmicks needs body, fill and payloads. Moving a member
    // up could hand out something that is not built yet.
    Visuals(SceneObject& root, Core::ContainerModel& model) : parts(root, model) {}

    ContainerParts parts;
    WorldSprite& body = parts.AddSprite(parts.Root(), "Body", ContainerArt::Block(parts.Model().Color(), parts.Shape()),
                                        BodySortingOrder);
    WorldSprite& stroke =
        parts.AddSprite(parts.Root(), "Stroke", ContainerArt::Stroke(parts.Shape()), StrokeSortingOrder);
    ContainerFillDisplay fill{parts};
    ContainerStageVisuals stages{parts, body, fill};
    ContainerPayloadVisuals payloads{parts};
    ContainerGimmickVisuals gimmicks{parts, body, fill, payloads};
    ContainerRopeVisuals ropes{parts};

    /// Once all that the block shows is built, and again when something joins it.
    void PlaceFillLabel()
    {
        // The label is placed only when the marks of the four parts are gathered, since a later
        // one could lie under it. The gimmicks refresh last, when the label has its place.
        std::vector<Rect> marks;
        stages.AppendMarks(marks);
        payloads.AppendMarks(marks);
        gimmicks.AppendMarks(marks);
        ropes.AppendMarks(marks);
        fill.PlaceLabelClearOf(marks);
        gimmicks.RefreshGimmickVisibility();
    }
};

ContainerView& ContainerView::Create(SceneObject& parent, std::shared_ptr<Core::ContainerModel> model)
{
    SceneObject& object =
        parent.CreateChild(Format("Container_{0}_{1}_{2}", model->Id(), model->Color(), model->Shape().Key));
    return object.Add<ContainerView>(std::move(model));
}

// The drag interface deals in lists of models, so the single model is held as a list of one.
ContainerView::ContainerView(std::shared_ptr<Core::ContainerModel> model) : _dragModels{std::move(model)} {}

// Defined here because the unique_ptr needs the full Visuals type to delete it, and the header
// only declares that type.
ContainerView::~ContainerView() = default;

void ContainerView::OnAttach()
{
    // Built here and not in the constructor, since the visuals need the object that the view is
    // attached to.
    _visuals = std::make_unique<Visuals>(Object(), Model());
    _visuals->PlaceFillLabel();
    RefreshStroke();
    SyncTransform();
}

void ContainerView::OnDetach()
{
    _visuals.reset();
}

void ContainerView::OnEnable()
{
    // OnDisable stops the pulse but leaves _targetFocused as it was, so a view that is still
    // focused starts pulsing again.
    RefreshFocusPulse();
}

void ContainerView::OnDisable()
{
    _targetFocusPulse.Kill();
    StopMagnetCharge();
}

void ContainerView::OnLateUpdate()
{
    // While the magnet charge shakes the object, a sync would pull it back to its cell in each
    // frame and hide the shake.
    if (!_magnetChargeTween)
        SyncTransform();
    _visuals->fill.Sync();
}

void ContainerView::SetSelected(bool selected)
{
    _selected = selected;
    ArmStoneReject(selected);
    RefreshStroke();
}

void ContainerView::SyncTransform()
{
    // A model that is not committed has no settled cell, so its position is left to whoever moves
    // it. A 3 by 2 container at origin (4, 1) stands at (5, 1.5).
    if (!_portalTransit && Model().IsCommitted())
        Object().SetPosition(ContainerPivot::WorldCenter(Model().Origin(), Model().Shape()));
}

void ContainerView::PickUp(Core::GameSession& session)
{
    session.PickUpContainer(ContainerId());
}

bool ContainerView::TryCommit(Core::GameSession& session, Core::CellPos delta)
{
    return session.TryCommitContainer(ContainerId(), Model().Origin() + delta);
}

bool ContainerView::CanPlace(Core::GameSession& session, Core::CellPos delta) const
{
    return session.CanPlaceContainer(ContainerId(), Model().Origin() + delta);
}

// Measures again only when the view has moved or the frames have changed, but tells the session in
// each call.
void ContainerView::UpdateContacts(Core::GameSession& session, std::span<const Ref<FrameView>> frames)
{
    const Vec2 worldCenter = Object().Position();
    if (!HasContactsFor(worldCenter, frames))
        MeasureContacts(worldCenter, frames);
    session.SetContainerContacts(ContainerId(), _contacts);
    CheckStoneReject(!_contacts.empty());
}

bool ContainerView::HasContactsFor(Vec2 worldCenter, std::span<const Ref<FrameView>> frames) const
{
    // An exact comparison is enough, since a resting view keeps the very same position. Before the
    // first measurement the centre is empty and equals nothing. A frame that has died since reads
    // as null and no longer matches its stored pointer, so the contacts are measured anew.
    return _contactsCenter == worldCenter &&
           std::ranges::equal(_contactFrames, frames, {}, {}, [](const Ref<FrameView>& frame) { return frame.Get(); });
}

void ContainerView::MeasureContacts(Vec2 worldCenter, std::span<const Ref<FrameView>> frames)
{
    _contacts.clear();
    for (const Ref<FrameView>& frame : frames)
    {
        if (!frame)
            continue;
        frame->GetContacts(Model(), worldCenter, _singleFrameContacts);
        _contacts.insert(_contacts.end(), _singleFrameContacts.begin(), _singleFrameContacts.end());
    }
    _contactsCenter = worldCenter;
    _contactFrames.clear();
    // Dead frames are stored as null and not skipped, so that the list lines up with the span in
    // the next comparison.
    for (const Ref<FrameView>& frame : frames)
        _contactFrames.push_back(frame.Get());
}

void ContainerView::ArmStoneReject(bool selected)
{
    if (selected && IsStone())
        _stoneRejectArmed = true;
}

void ContainerView::CheckStoneReject(bool touching)
{
    const bool wasTouching = std::exchange(_stoneTouching, touching);
    // Fires at the start of a touch, not while it lasts. The exchange stands last so that the
    // arming is used up only by a new touch: a stone selected while it already touches a frame
    // must leave and come back before it blinks.
    if (!touching || wasTouching || !std::exchange(_stoneRejectArmed, false))
        return;

    Setting::PlaySFX(AudioLibrarySounds::StoneReject);
    KillStoneRejectFeedback();
    WorldSprite& body = _visuals->body;
    // Dims and recovers in 0.16 s. A kill halfway would leave the stone dark, so the kill handler
    // puts the colour back to white.
    _stoneRejectTween =
        Sequence(body)
            .Append(WorldTween::TintTo(body, Color::White().Shaded(StoneRejectDim), StoneRejectHalfSeconds))
            .Append(WorldTween::TintTo(body, Color::White(), StoneRejectHalfSeconds))
            .OnKill([&body] { body.SetColor(Color::White()); });
}

void ContainerView::KillStoneRejectFeedback()
{
    _stoneRejectTween.Kill();
}

void ContainerView::SetTargetFocused(bool focused)
{
    // Setting the same state again must not restart the pulse.
    if (std::exchange(_targetFocused, focused) == focused)
        return;
    _visuals->parts.SetFocused(focused);
    RefreshFocusPulse();
    RefreshStroke();
}

void ContainerView::RefreshStroke()
{
    _visuals->stroke.SetActive(_selected || _targetFocused);
}

void ContainerView::RefreshFocusPulse()
{
    _targetFocusPulse.Kill();
    // A killed pulse leaves the stroke at some alpha between 0.55 and 1. Selection uses the same
    // stroke, so it is made opaque again.
    _visuals->stroke.SetAlpha(1.0f);
    if (_targetFocused)
    {
        _targetFocusPulse = WorldTween::Fade(_visuals->stroke, FocusPulseAlpha, FocusPulseSeconds)
                                .Loops(Tween::Forever, LoopType::Yoyo)
                                .Unscaled();
    }
}

void ContainerView::PlayMagnetCharge(float durationSeconds)
{
    StopMagnetCharge();
    if (durationSeconds <= 0.0f || !Model().IsCommitted())
        return;

    // The shake starts from the exact cell and not from where an earlier one left the object.
    SyncTransform();
    // Wider containers shake further: 3 cells give 0.09.
    const float strength = MagnetShakePerCell * static_cast<float>(BoundsWidth());
    _magnetChargeTween =
        Tween::ShakePosition(Object(), {strength, strength}, durationSeconds, MagnetShakeVibrato, MagnetShakeRandomness)
            .Ease(Ease::OutQuad);
}

void ContainerView::StopMagnetCharge()
{
    if (!_magnetChargeTween)
        return;
    _magnetChargeTween.Kill();
    // A shake stopped midway leaves the object off its cell, so it is put back at once and not in
    // the next late update.
    SyncTransform();
}

void ContainerView::PlayClearFx(std::function<void()> onDone)
{
    Setting::PlaySFX(AudioLibrarySounds::ContainerClear);
    BlockClearHaptic::Pulse();

    SceneObject& object = Object();
    // A scale left over from another animation would spoil the pop, which goes to 1.15 and then to
    // 0 in 0.3 s, within ClearFxSeconds.
    object.SetLocalScale(1.0f);
    // The sparks hang on the parent, because this object is about to shrink to nothing.
    ContainerParticles::PlayClearSparks(object.Parent(), object.Position(), ContainerArt::Tint(Model().Color()));
    // Tied to the view alone, so that stopping the object's tweens cannot leave a full container on the board.
    Sequence(*this)
        .Append(Tween::Scale(object, PopScale, PopUpDuration))
        .Append(Tween::Scale(object, 0.0f, PopDownDuration))
        .OnComplete(std::move(onDone));
}

Vec2 ContainerView::TutorialTargetWorldPosition() const
{
    // Goes through the object's transform, so the target follows a container that is being dragged
    // or animated.
    return Object().LocalToWorld(ContainerAnchors::MiddleCellLocalPosition(Model().Shape()));
}

Vec2 ContainerView::EntryWorldPosition(Core::FrameFacing facing, int lane, Vec2 from) const
{
    return Entry().At(facing, lane, from);
}

// Takes a snapshot from the object's present position, not from the model's origin, so it also
// holds during a drag. A 3 by 2 container at (5, 1.5) has a box from (3.5, 0.5) to (6.5, 2.5) and
// a face reach of 1 - 0.275 = 0.725, so grains from the side enter between y = 0.775 and 2.225.
ContainerEntry ContainerView::Entry() const
{
    const Core::ContainerModel& model = Model();
    const Vec2 position = Object().Position();
    // Half a display texel further in than the rim, so a grain aims at the middle of the first
    // visible row and not at its edge.
    const float halfTexel = 0.5f / static_cast<float>(DiruGridSampler::DisplayTexelsPerCell(model.CellGrains()));
    return {.box = Rect::FromCenter(position, Vec2Int{BoundsWidth(), BoundsHeight()}.ToVec2()),
            .inset = DiruVisibleInset(model) + halfTexel,
            .lanes = model.Interior().Width(),
            .faceMiddle = position.y,
            .faceReach = static_cast<float>(BoundsHeight()) * 0.5f - FaceMargin};
}

float ContainerView::ClampToFace(float worldY) const
{
    return Entry().ClampToFace(worldY);
}

float ContainerView::DiruVisibleInset(const Core::ContainerModel& model)
{
    // Before the final stage a shell still lies over the body, and its rim covers more.
    return model.IsFinalStage() ? FinalStageInset : EarlierStageInset;
}

Vec2 ContainerView::LockWorldPosition() const
{
    return _visuals->gimmicks.LockWorldPosition();
}

Vec2 ContainerView::HammerWorldPosition() const
{
    return _visuals->payloads.HammerWorldPosition();
}

Vec2 ContainerView::TimeClockWorldPosition() const
{
    return _visuals->payloads.TimeClockWorldPosition();
}

Vec2 ContainerView::RopeWorldPosition(int ropeIndex) const
{
    return _visuals->ropes.RopeWorldPosition(ropeIndex);
}

Ref<SceneObject> ContainerView::DetachKeyForTransfer(SceneObject& effectsRoot)
{
    return _visuals->payloads.DetachKey(effectsRoot);
}

Ref<SceneObject> ContainerView::DetachTimeClockForTransfer(SceneObject& effectsRoot)
{
    return _visuals->payloads.DetachTimeClock(effectsRoot);
}

Ref<SceneObject> ContainerView::DetachScissorsForTransfer(SceneObject& effectsRoot)
{
    return _visuals->payloads.DetachScissors(effectsRoot);
}

void ContainerView::PlayScissorsFizzle(SceneObject& effectsRoot)
{
    _visuals->payloads.PlayScissorsFizzle(effectsRoot);
}

bool ContainerView::HasVisibleRopes() const
{
    return _visuals->ropes.HasVisibleRopes();
}

void ContainerView::PlayRopeLockedFeedback()
{
    _visuals->ropes.PlayLockedFeedback();
}

void ContainerView::SetDedOzavaFish(SpritePtr sprite)
{
    _visuals->payloads.SetFish(std::move(sprite));
    // The fish joins a view that is already laid out, so the label is placed again with the marks
    // gathered afresh.
    _visuals->PlaceFillLabel();
}

bool ContainerView::HasDedOzavaFish() const
{
    return _visuals->payloads.HasFish();
}

std::optional<Vec2> ContainerView::TryTakeDedOzavaFish()
{
    return _visuals->payloads.TryTakeFish();
}
} // namespace Pourwell::View
