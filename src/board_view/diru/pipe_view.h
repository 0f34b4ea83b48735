#pragma once

#include "board_view/diru/pellet_source_view.h"
#include "engine/render/world_sprite.h"
#include "simulation/frames/pipe_model.h"

namespace Pourwell
{
class Camera;
}

namespace Pourwell::View
{
/// A glass tube that comes from beyond the screen and feeds a frame. In the object's space x runs across the tube from
/// 0 to 1, and y away from the mouth.
class PipeView final : public Component, public IPelletSourceView
{
public:
    static constexpr float TubeInnerWidth = 0.765625f;

    /// Once. Without a mask in the frame it logs an error and stays empty.
    void Bind(std::shared_ptr<Core::PipeModel> pipe, const Core::FrameSpec& targetFrame);
    void ExtendToCoverCamera(const Camera& camera);
    /// The tube only ever grows.
    void SetVisualBodyCells(int cells);

    const std::string& PipeId() const { return _pipe->Id(); }
    Core::FrameFacing Facing() const { return _pipe->Spec().Facing; }
    /// Of the part that holds diru.
    int LengthCells() const { return _lengthCells; }
    Core::CellPos MouthBoardCell() const { return _mouthBoardCell; }
    /// The middle of the frame's edge where the pipe enters.
    Vec2 MouthCenter() const { return _mouthBoardCell.ToVec2() + DepthDirection(Facing()) * 0.5f; }
    Rect WorldBounds() const;

    float GrainWorldSize() const override { return _grainSize.x; }
    Vec2 GrainToWorld(Core::CellPos grain) const override;

    /// Throws InvalidLevelException for a mask without that mouth.
    static Core::CellPos MouthCellOf(const Core::PipeSpec& spec, const Core::FrameSpec& targetFrame);
    /// Null for an unknown art.
    static const Core::FrameSpec* FindTargetFrame(const Core::LevelData& level, std::string_view artId);
    /// How far the tube reaches into its mouth cell.
    static float MouthInsertCells(Core::FrameFacing facing);
    /// Away from the frame.
    static Vec2 DepthDirection(Core::FrameFacing facing);

protected:
    void OnLateUpdate() override { TrackMouthColor(); }

private:
    void Place();
    void AddSegment(int index);
    void BuildDiru();
    void BuildMouthPlug(std::string name, float side);
    Core::ColorType MouthColor() const;
    void TrackMouthColor();

    std::shared_ptr<Core::PipeModel> _pipe;
    int _lengthCells = 0;
    Core::CellPos _mouthBoardCell;
    /// Across the tube, and along it.
    Vec2 _grainSize;
    Ref<SceneObject> _tubeBaseRoot;
    Ref<SceneObject> _tubeGlossRoot;
    int _visualBodyCells = 0;
    /// They widen the diru to the flare of the mouth.
    std::vector<Ref<WorldSprite>> _mouthPlugs;
    Core::ColorType _mouthPlugColor = Core::ColorType::None;
};
} // namespace Pourwell::View
