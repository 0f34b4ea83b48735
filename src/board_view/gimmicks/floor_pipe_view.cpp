/*
 * Shows a floor pipe with its gauge, its next colour and its blocking collider, and plays its end
 * when it sinks. The pieces hang in nested objects: the visual carries the rotation towards the
 * inlet and the final shrinking, the sink root inside it the shaking, and the gauge root the fill
 * level. While the pipe is not sunk, OnLateUpdate copies the model into the sprites and shakes the
 * body when grains leave. OnSunk then hands these same objects to a tween sequence.
 */
#include "board_view/gimmicks/floor_pipe_view.h"

#include "app/settings/audio_library.h"
#include "board_view/containers/container_art.h"
#include "board_view/gimmicks/gimmick_parts.h"
#include "engine/physics/physics.h"
#include "engine/render/world_tween.h"
#include "engine/scene/time.h"
#include "levels/model/game_config.h"
#include "simulation/board/facing.h"

namespace Pourwell::View
{
namespace
{
// From back to front: the tinted fill lies under the body, the gauge on top of it, and the dot
// with its tint and shine above them.
enum Order
{
    TileSortingOrder = 1,
    BodyFillSortingOrder = 10,
    BodySortingOrder,
    GaugeSortingOrder,
    GaugeFillSortingOrder,
    DotSortingOrder,
    DotTintSortingOrder,
    DotShineSortingOrder
};

constexpr float PixelsPerCell = 128.0f;

/// A pixel of the drawing, from its upper left corner.
constexpr Vec2 Px(float x, float y)
{
    // The drawing's y runs down and the cell's y runs up, hence the opposite signs. Pixel (64, 64)
    // is the cell's centre, and (64, 102) is (0, -0.296875).
    return {x / PixelsPerCell - 0.5f, 0.5f - y / PixelsPerCell};
}

constexpr Vec2 GaugeBottomCenter = Px(64.0f, 102.0f);
constexpr Vec2 GaugeSize = Vec2{26.0f, 71.0f} / PixelsPerCell;
constexpr Vec2 SinkPivot = Px(64.0f, 124.0f);
constexpr float BodyFillAlpha = 0.85f;

constexpr float EmitHoldSeconds = 0.12f;
constexpr float EmitShakeRampSeconds = 0.08f;
constexpr float EmitShakeFrequency = 12.0f;
constexpr float EmitShakeAngle = 1.5f;
constexpr float EmitShakeSquash = 0.015f;

constexpr float PopSeconds = 0.08f;
constexpr float PopScale = 1.1f;
constexpr float SuckSeconds = 0.32f;
constexpr float SuckSpinDegrees = 720.0f;
constexpr Color SuckDarkTint{0.25f, 0.25f, 0.4f};
constexpr float TileDelaySeconds = 0.06f;
constexpr float TilePopScale = 1.06f;
constexpr float TilePopSeconds = 0.06f;
constexpr float TileVanishScale = 0.6f;
constexpr float TileVanishSeconds = 0.15f;

void ShowColor(WorldSprite& piece, Core::ColorType color, float alpha = 1.0f)
{
    // No colour means that the piece is hidden.
    piece.SetEnabled(color != Core::ColorType::None);
    piece.SetColor(ContainerArt::Tint(color).WithAlpha(alpha));
}
} // namespace

float FloorPipeView::InletRotation(Core::FrameFacing inlet)
{
    // The drawing has its inlet at the bottom, so an inlet that faces down needs no turn and one
    // that faces right a quarter turn.
    return DeltaAngle(AngleOf({0.0f, -1.0f}), AngleOf(Core::Facing::Outward(inlet).ToVec2()));
}

void FloorPipeView::Bind(std::shared_ptr<Core::FloorPipeModel> model)
{
    _model = std::move(model);
    Object().SetPosition(_model->Cell().ToVec2());
    // The pieces must exist before Apply, which writes to them.
    BuildPieces();
    _blocker = Object().Add<BoxCollider>(Vec2{1.0f, 1.0f});
    Apply();
    _model->Sunk.Add(this, &FloorPipeView::OnSunk);
    SetActive(!_model->IsSunk());
}

void FloorPipeView::BuildPieces()
{
    // The tile hangs on the view's own object and not on the visual, so it neither turns nor
    // shakes and can vanish after the pipe.
    _tile = WorldSprite::Create(Object(), "Tile", GimmickParts::Find("FloorPipe_tile0"),
                                Sorting::In(BoardLayers::Board, TileSortingOrder));
    _visual = Object().CreateChild("Visual");
    _visual->SetLocalRotation(InletRotation(_model->Spec().Inlet));
    _sinkRoot = _visual->CreateChild("SinkRoot");
    // The sink root's origin is the point about which the body rocks and squashes. Its pieces are
    // moved back by the same amount, so at rest the drawing stays centred on the cell.
    _sinkRoot->SetLocalPosition(SinkPivot);

    _bodyFill = GimmickParts::Add(*_sinkRoot, "BodyFill", "FloorPipe_Body_Fill_Tint", BodyFillSortingOrder, -SinkPivot);
    GimmickParts::Add(*_sinkRoot, "Body", "FloorPipe_Body", BodySortingOrder, -SinkPivot);
    GimmickParts::Add(*_sinkRoot, "GaugeFrame", "FloorPipe_Gauge", GaugeSortingOrder, -SinkPivot);
    _gaugeRoot = _sinkRoot->CreateChild("GaugeRoot");
    // The gauge root stands at the gauge's lower edge, so scaling its y fills the gauge from the
    // bottom up.
    _gaugeRoot->SetLocalPosition(GaugeBottomCenter - SinkPivot);
    _gauge =
        GimmickParts::Add(*_gaugeRoot, "Gauge", "FloorPipe_Gauge_Fill_Tint", GaugeFillSortingOrder, -GaugeBottomCenter);

    // The tint and the shine are children of the dot's frame, so switching the frame off hides all
    // three.
    _nextDot = GimmickParts::Add(*_sinkRoot, "NextDotFrame", "FloorPipe_Dot", DotSortingOrder, -SinkPivot).Object();
    _dotTint = GimmickParts::Add(*_nextDot, "NextDot", "FloorPipe_Dot_Tint", DotTintSortingOrder);
    GimmickParts::Add(*_nextDot, "NextDotShine", "FloorPipe_Dot_Shine", DotShineSortingOrder);
}

float FloorPipeView::GrainWorldSize() const
{
    return 1.0f / Core::GameConfig::GrainsPerCell;
}

Vec2 FloorPipeView::GrainToWorld(Core::CellPos grain) const
{
    // At least one column keeps the clamp's range valid and the division away from zero.
    const int columns = std::max(1, _model->Pipe()->Grid().Width());
    // The middle of the grain's column as a share of the width: column 3 of 10 gives 0.35.
    const float across = (static_cast<float>(Clamp(grain.x, 0, columns - 1)) + 0.5f) / static_cast<float>(columns);
    // The height is always the middle of the gauge, whatever the grain's y. The point goes through
    // the visual and not the sink root, so it follows the inlet's rotation but not the shaking.
    return _visual->LocalToWorld(GaugeBottomCenter + GaugeSize * Vec2{across - 0.5f, 0.5f});
}

void FloorPipeView::OnLateUpdate()
{
    // After the sinking both updates must stop, or they would overwrite what the tweens set.
    if (!_model || _model->IsSunk())
        return;
    Apply();
    Shake(Time::Delta());
}

void FloorPipeView::Apply()
{
    ShowColor(*_gauge, _model->CurrentColor());
    ShowColor(*_bodyFill, _model->CurrentColor(), BodyFillAlpha);
    _gaugeRoot->SetLocalScale({1.0f, Clamp01(_model->CurrentFill())});
    ShowColor(*_dotTint, _model->NextColor());
    _nextDot->SetActive(_model->NextColor() != Core::ColorType::None);
}

void FloorPipeView::Shake(float seconds)
{
    const int count = _model->Pipe()->Count();
    // Fewer grains than at the last look means that some have left, which starts the hold anew.
    // The exchange stores the new count in either case.
    if (count < std::exchange(_lastPipeCount, count))
        _emitHold = EmitHoldSeconds;
    _emitHold = std::max(0.0f, _emitHold - seconds);
    // The strength takes 0.08 seconds to rise from 0 to 1 and as long to fall, so the shake never
    // starts or stops with a jerk.
    _shake = MoveTowards(_shake, _emitHold > 0.0f ? 1.0f : 0.0f, seconds / EmitShakeRampSeconds);
    // The clock returns to zero once the body is still, so the next shake starts from the upright
    // position.
    _shakeTime = _shake > 0.0f ? _shakeTime + seconds : 0.0f;

    const float phase = 2.0f * Pi * EmitShakeFrequency * _shakeTime;
    // Twice the phase gives two squashes for each swing. One axis grows by what the other loses,
    // at most 0.015.
    const float squash = EmitShakeSquash * _shake * std::sin(2.0f * phase);
    _sinkRoot->SetLocalRotation(_shake * EmitShakeAngle * std::sin(phase));
    _sinkRoot->SetLocalScale({1.0f + squash, 1.0f - squash});
}

void FloorPipeView::OnSunk()
{
    // The cell stops blocking at once, before the animation has played.
    _blocker->SetEnabled(false);
    const Sequence sink(*this);
    sink.Append(Tween::Scale(*_visual, PopScale, PopSeconds))
        .Join(Tween::Rotate(*_sinkRoot, 0.0f, PopSeconds))
        .Join(Tween::Scale(*_sinkRoot, 1.0f, PopSeconds))
        .AppendCallback([] { GimmickParts::PlayOncePerFrame(AudioLibrarySounds::FloorPipeSink); })
        .Append(Tween::Scale(*_visual, 0.0f, SuckSeconds).Ease(Ease::InCubic))
        .Join(Tween::RotateBy(*_visual, SuckSpinDegrees, SuckSeconds).Ease(Ease::InQuad));
    // The sprites darken while the visual shrinks and spins, each from the colour it has at this
    // moment.
    for (const Ref<WorldSprite>& piece : _visual->GetAllInChildren<WorldSprite>())
        sink.Join(WorldTween::TintTo(*piece, piece->GetColor() * SuckDarkTint, SuckSeconds).Ease(Ease::InQuad));
    // The tile goes last: a short pause, a small pop, then it shrinks and fades. The view is only
    // deactivated at the end, not destroyed.
    sink.AppendInterval(TileDelaySeconds)
        .Append(Tween::Scale(_tile->Object(), TilePopScale, TilePopSeconds))
        .Append(Tween::Scale(_tile->Object(), TileVanishScale, TileVanishSeconds).Ease(Ease::InQuad))
        .Join(WorldTween::Fade(*_tile, 0.0f, TileVanishSeconds).Ease(Ease::InQuad))
        .OnComplete([this] { SetActive(false); });
}
} // namespace Pourwell::View
