#pragma once

#include "board_view/containers/container_drag_handler.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "simulation/frames/frame_contact.h"

#include <optional>

namespace Pourwell::View
{
/// Where grains enter a container at one moment: enough to aim many pellets without asking the scene each time.
struct ContainerEntry
{
    Rect box;
    /// From the top or the bottom of the box.
    float inset = 0.0f;
    int lanes = 1;
    /// The middle of the side faces, and how far from it a grain may enter.
    float faceMiddle = 0.0f;
    float faceReach = 0.0f;

    /// Where a grain that left a frame at `from` flies to. Inline, for each grain in flight asks it in every frame.
    Vec2 At(Core::FrameFacing facing, int lane, Vec2 from) const
    {
        const float along = (static_cast<float>(lane) + 0.5f) / static_cast<float>(lanes) * box.width;
        switch (facing)
        {
        case Core::FrameFacing::Down:
            return {box.x + along, box.YMax() - inset};
        case Core::FrameFacing::Up:
            return {box.x + along, box.y + inset};
        case Core::FrameFacing::Left:
            return {box.XMax() - along, ClampToFace(from.y)};
        default:
            return {box.x + along, ClampToFace(from.y)};
        }
    }

    float ClampToFace(float worldY) const { return Clamp(worldY, faceMiddle - faceReach, faceMiddle + faceReach); }
};

/// Draws one container with its diru and gimmicks, follows its model, and is the handle by which it is dragged.
class ContainerView final : public Component, public IContainerDragHandler
{
public:
    static constexpr float ClearFxSeconds = 0.42f;

    /// A new object that shows the model. It is active even when the model is sealed, and has no physics.
    static ContainerView& Create(SceneObject& parent, std::shared_ptr<Core::ContainerModel> model);

    explicit ContainerView(std::shared_ptr<Core::ContainerModel> model);
    ~ContainerView() override;

    Core::ContainerModel& Model() const { return *_dragModels.front(); }
    int ContainerId() const { return Model().Id(); }
    bool IsStone() const { return Model().IsStone(); }

    const Core::ContainerList& Models() const override { return _dragModels; }
    bool CanDrag() const override { return Model().CanDrag(); }
    const std::vector<Core::CellPos>& DragCells() const override { return Model().Shape().Cells; }
    int BoundsWidth() const override { return Model().Shape().Width; }
    int BoundsHeight() const override { return Model().Shape().Height; }
    Core::CellPos BoundsOrigin() const override { return Model().Origin(); }
    void SetSelected(bool selected) override;
    void SyncTransform() override;
    void PickUp(Core::GameSession& session) override;
    bool TryCommit(Core::GameSession& session, Core::CellPos delta) override;
    bool CanPlace(Core::GameSession& session, Core::CellPos delta) const override;
    void UpdateContacts(Core::GameSession& session, std::span<const Ref<FrameView>> frames) override;
    /// While it is set, the view leaves its position to whoever animates it.
    void SetPortalTransit(bool inTransit) override { _portalTransit = inTransit; }
    bool IsPortalTransit() const { return _portalTransit; }

    /// Lifts it above the target dim, with a pulsing outline.
    void SetTargetFocused(bool focused);
    void PlayMagnetCharge(float durationSeconds);
    void StopMagnetCharge();
    void PlayClearFx(std::function<void()> onDone);
    /// A stone that was selected blinks once, when it next comes to touch a frame.
    void ArmStoneReject(bool selected);
    void KillStoneRejectFeedback();

    Vec2 TutorialTargetWorldPosition() const;
    /// Where a grain that left a frame at `from` flies to.
    Vec2 EntryWorldPosition(Core::FrameFacing facing, int lane, Vec2 from) const;
    /// The same for every grain, until the container moves or changes its stage.
    ContainerEntry Entry() const;
    float ClampToFace(float worldY) const;
    /// The width of the rim that hides the diru, in cells.
    static float DiruVisibleInset(const Core::ContainerModel& model);

    // Where a piece is, or the view itself when the piece is gone.
    Vec2 LockWorldPosition() const;
    Vec2 HammerWorldPosition() const;
    Vec2 TimeClockWorldPosition() const;
    Vec2 RopeWorldPosition(int ropeIndex) const;

    // Each hands its piece over to the root, where it stays in place; empty when there is none.
    Ref<SceneObject> DetachKeyForTransfer(SceneObject& effectsRoot);
    /// It holds the sprite "Clock" and the text "BonusCanvas".
    Ref<SceneObject> DetachTimeClockForTransfer(SceneObject& effectsRoot);
    /// It carries a ScissorsRig.
    Ref<SceneObject> DetachScissorsForTransfer(SceneObject& effectsRoot);
    void PlayScissorsFizzle(SceneObject& effectsRoot);

    bool HasVisibleRopes() const;
    void PlayRopeLockedFeedback();

    void SetDedOzavaFish(SpritePtr sprite);
    bool HasDedOzavaFish() const;
    /// Hides the fish, and tells where it was.
    std::optional<Vec2> TryTakeDedOzavaFish();

protected:
    void OnAttach() override;
    void OnDetach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Visuals;

    void RefreshStroke();
    void RefreshFocusPulse();
    void CheckStoneReject(bool touching);
    /// Whether the contacts last measured hold for a view at this place over these frames.
    bool HasContactsFor(Vec2 worldCenter, std::span<const Ref<FrameView>> frames) const;
    void MeasureContacts(Vec2 worldCenter, std::span<const Ref<FrameView>> frames);

    /// Always the one model.
    Core::ContainerList _dragModels;
    std::unique_ptr<Visuals> _visuals;
    std::vector<Core::FrameContact> _contacts;
    std::vector<Core::FrameContact> _singleFrameContacts;
    /// Where _contacts were measured, and the frames that were alive then (null for one that was not): a frame's
    /// contacts follow from the container's shape and place and from the frame's place on the board, which it keeps.
    std::optional<Vec2> _contactsCenter;
    std::vector<const FrameView*> _contactFrames;
    bool _selected = false;
    bool _targetFocused = false;
    bool _portalTransit = false;
    bool _stoneRejectArmed = false;
    bool _stoneTouching = false;
    Tween _targetFocusPulse;
    Tween _magnetChargeTween;
    Tween _stoneRejectTween;
};
} // namespace Pourwell::View
