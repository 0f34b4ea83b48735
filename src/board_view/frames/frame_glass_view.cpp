/*
 * Shows a frame's glass as a painted pane, skinned wall pieces and a count, and breaks it as the
 * count falls. Bind builds everything once from the frame's mask and boundaries, and then
 * subscribes to GlassChanged. From there each change updates the number, plays the sound and the
 * shards, and hides the pane when nothing remains. Pane and walls share one parent so that they
 * vanish together, while the count and the shards hang from the view's own object.
 */
#include "board_view/frames/frame_glass_view.h"

#include "app/settings/setting.h"
#include "base/log.h"
#include "board_view/board/board_art.h"
#include "board_view/containers/container_particles.h"
#include "board_view/frames/frame_view.h"
#include "board_view/frames/inner_wall_builder.h"
#include "board_view/gimmicks/gimmick_parts.h"
#include "engine/render/painter.h"
#include "engine/system/resources.h"
#include "engine/text/world_text.h"
#include "simulation/board/cell_regions.h"

namespace Pourwell::View
{
namespace
{
using Core::CellPos;

constexpr int GlassSortingOrder = 33;
constexpr int CountSortingOrder = 36;
constexpr float ShardScale = 2.0f;
constexpr float DistanceTolerance = 0.0001f;

constexpr int PanePixelsPerCell = 32;
constexpr float PaneCornerPixels = 7.0f;
constexpr Color PaneColor = Color::Hex(0x8fd8ff, 0.6f);
/// The glints repeat after this many cells along the diagonal.
constexpr float GlintPeriod = 4.2f;

Vec2 MeanOf(const std::vector<CellPos>& cells)
{
    Vec2 sum;
    for (const CellPos cell : cells)
        sum += cell.ToVec2();
    // An empty list gives (0, 0) instead of a division by zero.
    return sum / static_cast<float>(std::max(1, CountOf(cells)));
}

/// The radius of the smallest square around the cell that reaches outside the mask.
int DepthOf(const Core::FrameMaskData& mask, CellPos cell)
{
    const auto isActive = [&mask](CellPos other) { return mask.IsActive(other); };
    // A cell on the rim gives 1, and the middle of a full 5 by 5 mask gives 3. The search ends
    // only because cells beyond the mask count as inactive.
    int radius = 1;
    while (std::ranges::all_of(Core::CellRect{cell.x - radius, cell.y - radius, 2 * radius + 1, 2 * radius + 1}.Cells(),
                               isActive))
        ++radius;
    return radius;
}

/// Pale blue, with slanting pairs of a broad and a thin glint.
Color PaneColorAt(Vec2 pixel)
{
    // Taking 0.7 of y from x is what slants the glints.
    const float along = Repeat((pixel.x - 0.7f * pixel.y) / PanePixelsPerCell, GlintPeriod);
    const auto band = [along](float middle, float halfWidth) {
        // Zero at the edge of the band and full 1.5 pixels further in, which softens the edge. The
        // broad glint runs from 0.84 to 1.56 cells.
        return Clamp01((halfWidth - std::abs(along - middle)) * PanePixelsPerCell / 1.5f);
    };
    return Lerp(PaneColor, Color::White(), std::max(band(1.2f, 0.36f), band(1.85f, 0.1f)));
}

SpritePtr PaintPane(const Core::FrameMaskData& mask)
{
    const Shape pane = Shape::Cells(Core::CellRegions::ActiveCells(mask), PanePixelsPerCell, PaneCornerPixels);
    // The pane is drawn 2 pixels inside its outline. Its pivot is left at zero, which Bind makes
    // up for when placing it.
    return Painter(mask.Width * PanePixelsPerCell, mask.Height * PanePixelsPerCell)
        .Fill(pane.Grown(-2.0f), PaneColorAt)
        .ToSprite({.pivot = {}, .pixelsPerUnit = PanePixelsPerCell, .name = "Gimmik_glass"});
}
} // namespace

FrameGlassConfigSO FrameGlassConfigSO::Load()
{
    return Resources::LoadSettings<FrameGlassConfigSO>(ResourcePath).value_or(FrameGlassConfigSO{});
}

std::string FrameGlassView::WallSpriteKey(std::string_view innerWallSpriteName)
{
    return InnerWallBuilder::Skinned(innerWallSpriteName, "Gimmik_glass_");
}

Vec2 FrameGlassView::CountAnchor(const Core::FrameMaskData& mask)
{
    const std::vector<CellPos> cells = Core::CellRegions::ActiveCells(mask);
    const Vec2 center = MeanOf(cells);
    // A full rectangle takes its true middle, which may lie between cells: 4 by 2 cells give (1.5,
    // 0.5).
    if (CountOf(cells) == mask.Width * mask.Height)
        return center;

    // In other shapes the mean may fall into a hole or a notch, so the number goes to the cell
    // with the most glass around it, and among equals to the one nearest the mean.
    Vec2 anchor = center;
    int deepest = 0;
    for (const CellPos cell : cells)
    {
        const int depth = DepthOf(mask, cell);
        const float gain = (anchor - center).LengthSquared() - (cell.ToVec2() - center).LengthSquared();
        // Depth is at least 1, so the first cell always replaces the mean. The tolerance keeps
        // rounding from deciding between cells equally far away, and the earlier one stays.
        if (depth > deepest || (depth == deepest && gain > DistanceTolerance))
        {
            deepest = depth;
            anchor = cell.ToVec2();
        }
    }
    return anchor;
}

void FrameGlassView::Bind(Core::FrameGimmicks& gimmicks, const Core::FrameBoundaryMap& boundaries,
                          const FrameGlassConfigSO& config)
{
    // Returns before anything is built, so a frame without glass has no pane, no count and no
    // subscription.
    if (!gimmicks.HasGlass())
        return;
    if (!boundaries.IsPlaced())
    {
        Log::Warning("[FrameGlassView] 배치 정보 없는 액자는 유리 표시를 지원하지 않는다.");
        return;
    }

    // The mask counts from its own corner. This shift brings the pane, the count and the shards
    // onto the board.
    const Vec2 origin = boundaries.MaskToBoardCell({}).ToVec2();
    _center = origin + MeanOf(Core::CellRegions::ActiveCells(boundaries.Mask()));
    _pane = Object().CreateChild("Pane");
    _glass = FrameView::CreateSprite(*_pane, "Glass", PaintPane(boundaries.Mask()), GlassSortingOrder);
    // Cells are centered on whole numbers while the pane hangs from its corner, hence the half
    // cell.
    _glass->Object().SetLocalPosition(origin - Vec2{0.5f, 0.5f});
    for (const WallPieceDescriptor& piece : InnerWallBuilder::Describe(boundaries))
    {
        const std::string key = WallSpriteKey(piece.SpriteName);
        WorldSprite& wall =
            FrameView::CreateSprite(*_pane, key, BoardArt::Find(key), GlassSortingOrder + piece.SortingOrder);
        // The piece's position is used without the origin, unlike the pane's.
        wall.Object().SetLocalPosition(piece.Position.ToVec2() + piece.LocalOffset);
        _wallPieces.emplace_back(wall);
    }

    _countText = GimmickParts::AddCount(Object(), Sorting::In(BoardLayers::OverBoard, CountSortingOrder), {1.0f, 1.0f},
                                        config.countFontSize, TextStyle::Named("Blue"));
    _countText->Object().SetLocalPosition(origin + CountAnchor(boundaries.Mask()));
    // Needs the glass, the walls and the count text to exist already.
    ApplyConfig(config);
    SetCount(gimmicks.GlassRemaining());
    // Subscribed last, so the handler finds every part in place.
    gimmicks.GlassChanged.Add(this, &FrameGlassView::OnGlassChanged);
}

void FrameGlassView::SetCount(int remaining)
{
    _countText->SetActive(remaining > 0);
    _countText->SetText(ToString(remaining));
}

void FrameGlassView::ApplyConfig(const FrameGlassConfigSO& config)
{
    // The two alphas multiply: a tint of 0.5 with a fillAlpha of 0.5 gives 0.25.
    _glass->SetColor(config.fillTint.WithAlpha(config.fillTint.a * config.fillAlpha));
    for (const Ref<WorldSprite>& wall : _wallPieces)
        wall->SetAlpha(config.wallAlpha);
    _countText->EditFormat().fontSize = config.countFontSize;
}

void FrameGlassView::OnGlassChanged(int remaining)
{
    SetCount(remaining);
    Setting::PlaySFX(AudioLibrarySounds::GlassBreak);
    // The shards of a block's ice, made larger and drawn over the frames.
    SceneObject& shards = Object().CreateChild("Shards");
    // The shards get their own sorting group.
    shards.Add<SortingGroup>().SetSortingLayer(BoardLayers::OverBox);
    shards.SetLocalScale(ShardScale);
    ContainerParticles::PlayIceShatter(shards, _center, remaining <= 0);
    // The shards are not children of the pane, so the last break still shows after the pane is
    // hidden.
    _pane->SetActive(remaining > 0);
}
} // namespace Pourwell::View
