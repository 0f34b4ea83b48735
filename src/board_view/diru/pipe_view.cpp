/*
 * Builds a pipe from sprites in a local space one unit wide, with the mouth at y = 0 and the body
 * running up y, and turns and places it on the board. Bind does this from the model and its target
 * frame, with the grains sorted between the tube's base and a translucent gloss. Afterwards
 * ExtendToCoverCamera lengthens the drawn body, and TrackMouthColor gives the two plugs beside the
 * mouth the colour of the grains near it.
 */
#include "board_view/diru/pipe_view.h"

#include "base/log.h"
#include "board_view/board/board_art.h"
#include "board_view/board_layers.h"
#include "board_view/diru/diru_grid_view.h"
#include "board_view/diru/diru_palette.h"
#include "engine/render/camera.h"
#include "simulation/board/facing.h"
#include "simulation/frames/frame_geometry.h"

namespace Pourwell::View
{
using Core::CellPos;
using Core::ColorType;
using Core::FrameFacing;
using Core::GameConfig;

namespace
{
constexpr int TubeBaseSortingOrder = 7;
constexpr int DiruSortingOrder = 8;
constexpr int TubeGlossSortingOrder = 9;
constexpr float TubeGlossAlpha = 0.22f;
constexpr float DiruLeftEdge = (1.0f - PipeView::TubeInnerWidth) / 2.0f;
constexpr float MouthPlugWidth = 0.90625f;
constexpr float MouthPlugDepth = 0.2421875f;
constexpr int MouthRows = 4;
constexpr float UprightInsertCells = 0.29f;
constexpr float LyingInsertCells = 0.2275f;
/// In the order of FrameFacing.
constexpr std::array RotationDegrees{180.0f, 0.0f, 90.0f, -90.0f};

Sorting OverBoard(int order)
{
    return Sorting::In(BoardLayers::OverBoard, order);
}
} // namespace

void PipeView::Bind(std::shared_ptr<Core::PipeModel> pipe, const Core::FrameSpec& targetFrame)
{
    if (!pipe || !targetFrame.HasMask())
    {
        Log::Error("[PipeView] PipeModel/대상 액자 없이 바인드할 수 없다.");
        return;
    }
    _pipe = std::move(pipe);
    const Core::DiruGrid& grid = _pipe->Grid();
    // Whole cells, rounded down, but at least one, so that a grid shorter than a cell still gets a
    // length.
    _lengthCells = std::max(grid.Height() / GameConfig::GrainsPerCell, 1);
    _grainSize = Vec2{TubeInnerWidth, static_cast<float>(_lengthCells)} / Vec2Int{grid.Width(), grid.Height()}.ToVec2();
    _mouthBoardCell = MouthCellOf(_pipe->Spec(), targetFrame);
    Place();

    _tubeBaseRoot = Object().CreateChild("TubeBase");
    BuildDiru();
    BuildMouthPlug("MouthPlugL", -1.0f);
    BuildMouthPlug("MouthPlugR", 1.0f);
    _tubeGlossRoot = Object().CreateChild("TubeGloss");
    // AddSegment dereferences both roots, so the segments can only come after them.
    SetVisualBodyCells(_lengthCells);
}

void PipeView::Place()
{
    const Vec2 depth = DepthDirection(Facing());
    // The local origin is a corner of the mouth, hence the half unit sideways; the insert then
    // pulls the mouth back against the depth direction.
    Object().SetPosition(MouthCenter() + depth.Perpendicular() * 0.5f - depth * MouthInsertCells(Facing()));
    Object().SetRotation(RotationDegrees[static_cast<size_t>(Facing())]);
}

Rect PipeView::WorldBounds() const
{
    // Covers the model's length alone, without the segments added to reach the camera's edge.
    return Object().WorldMatrix().MapRect({0.0f, 0.0f, 1.0f, static_cast<float>(_lengthCells)});
}

Vec2 PipeView::GrainToWorld(CellPos grain) const
{
    return Object().LocalToWorld(Vec2{DiruLeftEdge, 0.0f} + (grain.ToVec2() + Vec2{0.5f, 0.5f}) * _grainSize);
}

void PipeView::ExtendToCoverCamera(const Camera& camera)
{
    if (!_pipe)
        return;
    const Rect view = camera.View();
    const Vec2 depth = DepthDirection(Facing());
    const Vec2 farEdge = view.Center() + depth * view.Size() / 2.0f;
    // Measures from the pipe's position to the view's edge along the depth: 6.3 units give 7
    // cells, plus one to spare.
    SetVisualBodyCells(CeilToInt(Dot(farEdge - Object().Position(), depth)) + 1);
}

void PipeView::SetVisualBodyCells(int cells)
{
    // Only adds: with 3 segments in place and 5 asked for, those with index 3 and 4 are built, and
    // a smaller number changes nothing. Without a root, as before Bind, nothing happens.
    while (_tubeBaseRoot && _visualBodyCells < cells)
        AddSegment(_visualBodyCells++);
}

void PipeView::AddSegment(int index)
{
    const SpritePtr sprite = BoardArt::Find(index == 0 ? "Dirupipe00" : "Dirupipe01");
    const std::string name = index == 0 ? "Mouth" : Format("Body_{0}", index);
    const Vec2 position{0.5f, static_cast<float>(index) + 0.5f};
    WorldSprite::Create(*_tubeBaseRoot, name, sprite, OverBoard(TubeBaseSortingOrder), position);
    WorldSprite::Create(*_tubeGlossRoot, name, sprite, OverBoard(TubeGlossSortingOrder), position)
        .SetAlpha(TubeGlossAlpha);
}

void PipeView::BuildDiru()
{
    SceneObject& diru = Object().CreateChild("Diru");
    diru.SetLocalPosition({DiruLeftEdge, 0.0f});
    // Undoes the inner width along the tube, so that the grains are narrowed across it but keep a
    // full unit per cell in length, in step with _grainSize.
    diru.SetLocalScale({1.0f, 1.0f / TubeInnerWidth});
    DiruGridView& view = diru.Add<DiruGridView>();
    view.Bind(_pipe->Grid(), TubeInnerWidth, GameConfig::GrainsPerCell);
    view.Renderer().SetSorting(OverBoard(DiruSortingOrder));
}

void PipeView::BuildMouthPlug(std::string name, float side)
{
    constexpr Vec2 Size{(MouthPlugWidth - TubeInnerWidth) / 2.0f, MouthPlugDepth};
    // The plug fills the gap from the inner width out to MouthPlugWidth: its outer edge lies at
    // 0.953125 on the right and at 0.046875 on the left.
    const Vec2 center{0.5f + side * (TubeInnerWidth + Size.x) / 2.0f, Size.y / 2.0f};
    WorldSprite& plug =
        WorldSprite::Create(Object(), std::move(name), Sprites::White(), OverBoard(DiruSortingOrder), center);
    plug.Object().SetLocalScale(Size);
    // Hidden until TrackMouthColor finds a colour.
    plug.SetEnabled(false);
    _mouthPlugs.emplace_back(plug);
}

ColorType PipeView::MouthColor() const
{
    const Core::DiruGrid& grid = _pipe->Grid();
    // Rows go from the mouth inwards, so the lowest row with a grain decides, and within it the
    // smallest x.
    for (int y = 0; y < MouthRows; ++y)
    {
        for (int x = 0; x < grid.Width(); ++x)
        {
            if (const Core::DiruCell cell = grid.Get(x, y); cell.IsDiru)
                return cell.Color;
        }
    }
    return ColorType::None;
}

void PipeView::TrackMouthColor()
{
    // Plugs exist only after Bind, so this test also keeps MouthColor from reading a _pipe that is
    // not set.
    const ColorType color = _mouthPlugs.empty() ? ColorType::None : MouthColor();
    // Stores the new colour and compares the old one, so the sprites are touched only on a change.
    if (std::exchange(_mouthPlugColor, color) == color)
        return;
    for (const Ref<WorldSprite>& plug : _mouthPlugs)
    {
        plug->SetEnabled(color != ColorType::None);
        plug->SetColor(Color::FromBytes(DiruPalette::Resolve(color)));
    }
}

CellPos PipeView::MouthCellOf(const Core::PipeSpec& spec, const Core::FrameSpec& targetFrame)
{
    const CellPos placement =
        targetFrame.Placement ? Core::ArtFramePlacement::BoundsAnchoredPosition(targetFrame) : CellPos{};
    const CellPos mouth = Core::PipeModel::ResolveMouthCell(spec, targetFrame.Mask, placement);
    // A mouth at (5, 0), a placement of (2, 3) and a mask whose bounds start at (1, 0) give (6,
    // 3).
    return mouth + placement - Core::FrameMaskBounds::From(targetFrame.Mask).Min;
}

// Null for an empty id or an art that is not found; otherwise the pointer reaches into the art's
// spec and is good only as long as that is.
const Core::FrameSpec* PipeView::FindTargetFrame(const Core::LevelData& level, std::string_view artId)
{
    const Core::StageArtSpec* art = artId.empty() ? nullptr : level.FindArtById(artId);
    return art ? &art->Frame : nullptr;
}

float PipeView::MouthInsertCells(FrameFacing facing)
{
    return Core::Facing::IsHorizontal(facing) ? UprightInsertCells : LyingInsertCells;
}

Vec2 PipeView::DepthDirection(FrameFacing facing)
{
    return Core::Facing::Outward(facing).ToVec2();
}
} // namespace Pourwell::View
