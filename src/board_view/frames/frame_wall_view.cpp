/*
 * Draws a wall as stick sprites with a hammer count at its centre, and follows the wall model
 * through its events. Bind works out the cell size and centre before it builds the sticks and the
 * label, which are placed by them. Breaking hides the label at once and switches the sticks off
 * after their fade; the view itself stays.
 */
#include "board_view/frames/frame_wall_view.h"

#include "app/settings/setting.h"
#include "base/log.h"
#include "board_view/board/board_art.h"
#include "board_view/board_layers.h"
#include "board_view/frames/frame_view.h"
#include "board_view/frames/wall_stick_builder.h"
#include "engine/render/world_tween.h"
#include "simulation/frames/frame_geometry.h"
#include "simulation/gimmicks/wall_system.h"

namespace Pourwell::View
{
using Core::CellPos;

namespace
{
// Added to the order of each stick piece. The count at 25 stays on top as long as those orders are
// below 6.
constexpr int StickSortingBase = 19;
constexpr int CountSortingOrder = 25;
constexpr float CountFontSize = 0.45f;
constexpr float CountMinFontSize = 0.1f;
constexpr float CountOutline = 0.16f;
constexpr int CellGrains = Core::GameConfig::GrainsPerCell;
} // namespace

void FrameWallView::Bind(Core::WallModel& wall, const FrameView& frame)
{
    _cellWorldSize = frame.GrainWorldSize() * CellGrains;
    Vec2 sum;
    for (const CellPos cell : wall.Cells())
        sum += CellCenter(frame, cell);
    // A wall without cells takes the object's own position, which avoids a division by zero.
    _center = wall.Cells().empty() ? Object().Position() : sum / static_cast<float>(wall.Cells().size());

    BuildSticks(wall, frame);
    BuildCount();
    // The event reports later changes only, so the first count is set by hand. It needs the label
    // that BuildCount makes.
    SetCount(wall.HammersRemaining());
    wall.HammersChanged.Add(this, &FrameWallView::SetCount);
    wall.Broken.Add(this, &FrameWallView::Break);
}

Vec2 FrameWallView::CellCenter(const FrameView& frame, Vec2Int cell)
{
    // GrainToWorld gives the centre of the cell's first grain, so the middle is half of one grain
    // less than the cell: 0.45 for 10 grains of 0.1.
    const float toMiddle = frame.GrainWorldSize() * (CellGrains - 1) / 2.0f;
    return frame.GrainToWorld(cell * CellGrains) + Vec2{toMiddle, toMiddle};
}

void FrameWallView::SetCount(int remaining)
{
    _countText->SetText(ToString(remaining));
}

void FrameWallView::BuildSticks(const Core::WallModel& wall, const FrameView& frame)
{
    // A frame without a mask reports no border cells.
    const auto isBorder = [&](CellPos cell) { return frame.Geometry() && !frame.Geometry()->Mask()->IsActive(cell); };
    for (const WallStickPiece& piece : WallStickBuilder::Describe(wall.Cells(), isBorder))
    {
        const SpritePtr sprite = BoardArt::Find(piece.SpriteKey);
        if (!sprite)
        {
            Log::Warning("[FrameWallView] 벽 스프라이트 누락: {0}", piece.SpriteKey);
            continue;
        }
        WorldSprite& stick = FrameView::CreateSprite(Object(), std::string(piece.SpriteKey), sprite,
                                                     StickSortingBase + piece.SortingOrder);
        // The piece's offset is in cells and is scaled to world size here.
        stick.Object().SetPosition(CellCenter(frame, piece.Cell) + piece.LocalOffset * _cellWorldSize);
        stick.Object().SetLocalRotation(piece.RotationDegrees);
        stick.Object().SetLocalScale(piece.Scale);
        _renderers.emplace_back(stick);
    }
}

void FrameWallView::BuildCount()
{
    const TextFormat format{.fontSize = CountFontSize,
                            .autoSize = true,
                            .minFontSize = CountMinFontSize,
                            .bold = true,
                            .style = TextStyle::Outlined(TextStyle::Named("Black").outlineColor, CountOutline)};
    SceneObject& label = Object().CreateChild("WallCount");
    label.SetPosition(_center);
    _countText = label.Add<WorldText>(format, Vec2{1.0f, 1.0f}, Sorting::In(BoardLayers::OverBoard, CountSortingOrder));
}

void FrameWallView::Break()
{
    Setting::PlaySFX(AudioLibrarySounds::Wall_Break);
    _countText->SetActive(false);
    // Stops a fade still under way before its sequence is replaced.
    _breakTween.Kill();
    _breakTween = Sequence(*this);
    // All fades start at time 0, so the sticks vanish together.
    for (const Ref<WorldSprite>& renderer : _renderers)
        _breakTween.Insert(0.0f, WorldTween::Fade(*renderer, 0.0f, BreakFadeDuration));
    _breakTween.OnComplete([this] {
        for (const Ref<WorldSprite>& renderer : _renderers)
            renderer->SetActive(false);
    });
}
} // namespace Pourwell::View
