/*
 * Builds the standing parts of a board as children under four roots: cells, walls, colliders and
 * background. Both Build overloads take the same path: BeginBuild clears the old state, cell masks
 * give floors, shadow and wall ring, colliders follow, and BakeStaticPieces comes last. AddFloor
 * also registers its tile with the drop preview, which later gets the batch of the cells. The
 * backdrop is built on its own, but Build removes it, so BuildBackground has to be called after
 * Build.
 */
#include "board_view/board/board_view.h"

#include "base/log.h"
#include "board_view/backdrop/stage_backdrop.h"
#include "board_view/board/board_art.h"
#include "board_view/board/board_colliders.h"
#include "board_view/board/board_shadow_builder.h"
#include "board_view/board_layers.h"
#include "board_view/frames/cell_hosts.h"
#include "board_view/frames/grid_wall_builder.h"
#include "board_view/frames/inner_wall_builder.h"
#include "simulation/board/cell_regions.h"

namespace Pourwell::View
{
using Core::CellPos;
using Core::FrameMaskData;

namespace
{
constexpr int FloorShadowOrder = -2;
constexpr int FloorFullOrder = -1;
constexpr int FloorSitOrder = 0;
constexpr int InnerWallOrder = 1;
constexpr float FloorShadowOpacity = 0.8f;
constexpr float UnderFloorShift = 0.345f;
constexpr float MinAspect = 0.0001f;

WorldSprite& AddSprite(SceneObject& parent, std::string name, SpritePtr sprite, int order, Vec2 position = {})
{
    return WorldSprite::Create(parent, std::move(name), std::move(sprite), Sorting::In(BoardLayers::Board, order),
                               position);
}

FrameMaskData CreateFilledMask(int width, int height)
{
    return {width, height, std::vector<bool>(static_cast<size_t>(width * height), true)};
}

// A board height of 8 with an extension of 1.3 has its top at 9.3, which becomes 9 rows and logs a
// warning. The max keeps the wall from ending below the board.
int WallHeight(const RectangularBoard& board)
{
    if (!board.extendWallsToTop)
        return board.height;
    const float top = static_cast<float>(board.height) + board.topExtension;
    const int height = std::max(board.height, RoundToInt(top));
    if (!Approximately(top, static_cast<float>(height)))
        Log::Warning("[BoardView] 벽 타일 높이를 {0}셀로 반올림했습니다.", height);
    return height;
}

// The order of the cases matters: a boundary set wins over a map, and wallHeight counts only when
// the board has neither.
FrameMaskData WallMask(const RectangularBoard& board, int wallHeight)
{
    if (board.frameBoundarySet)
        return CreateFilledMask(board.width, board.height);
    if (const Core::FrameBoundaryMap* map = board.frameBoundaries)
        return map->IsPlaced() ? map->BuildOuterWallMask() : map->BuildCombinedMask(board.height);
    return CreateFilledMask(board.width, wallHeight);
}

void DestroyRoot(Ref<SceneObject>& root)
{
    if (root)
        root->DestroyNow();
    root = {};
}
} // namespace

void BoardView::Build(const RectangularBoard& board, Core::StageDifficulty difficulty)
{
    BeginBuild();
    const int wallHeight = WallHeight(board);
    const Core::FrameBoundaryMap* map = board.frameBoundaries;
    // With an unplaced map and no set, BuildFloors gets no map and so leaves no holes for frame
    // cells; the gap cells above the board get their floor separately.
    const bool noPlacedFrames = !board.frameBoundarySet && !(map && map->IsPlaced());
    BuildFloors(CreateFilledMask(board.width, board.height), noPlacedFrames ? nullptr : map, board.frameBoundarySet);
    if (noPlacedFrames && map)
        BuildFrameGapFloors(*map, board.height);

    const FrameMaskData wallMask = WallMask(board, wallHeight);
    BuildFloorShadow(wallMask);
    BuildWallRing(wallMask, difficulty, true);
    if (wallHeight > board.height)
        BuildInnerWallRing(board.width, board.height, wallHeight - board.height);

    // The colliders take in the extension only when the walls do not: a board of 6 by 8 with 1.5
    // extra gives 6 by 9.5, or 6 by 8 when extendWallsToTop is set.
    const Vec2 extension{0.0f, board.extendWallsToTop ? 0.0f : board.topExtension};
    const Vec2 size = Vec2Int{board.width, board.height}.ToVec2() + extension;
    _collidersRoot = BoardColliders::BuildEdgeColliders(Object(), size, board.includeTopCollider);
    BakeStaticPieces();
}

void BoardView::Build(const Core::BoardGeometry& geometry, const Core::FrameBoundarySet* frameBoundarySet,
                      Core::StageDifficulty difficulty)
{
    // Checked before BeginBuild, so that a throw leaves the earlier board standing.
    if (frameBoundarySet && frameBoundarySet->Geometry() != geometry)
        throw ArgumentError("FrameBoundarySet must share the BoardView geometry");

    BeginBuild();
    const FrameMaskData mask = geometry.ToMask();
    BuildFloors(mask, nullptr, frameBoundarySet);
    BuildFloorShadow(mask);
    BuildWallRing(mask, difficulty, false);
    _collidersRoot = BoardColliders::BuildBoundaryColliders(Object(), geometry.BoundaryRuns());
    BakeStaticPieces();
}

void BoardView::BuildBackground(Vec2 cameraCenter, float orthographicSize, float aspect,
                                const SpritePtr& backgroundOverride, std::span<const BackdropDecor> decor)
{
    DestroyRoot(_backgroundRoot);
    // The orthographic size is half the height of the view, so size 5 at aspect 0.5 gives 5 by 10
    // units. MinAspect stands in for an aspect of zero or less.
    const Vec2 size = Vec2{std::max(aspect, MinAspect), 1.0f} * (2.0f * orthographicSize);
    _backgroundRoot = StageBackdrop::Build(Object(), Rect::FromCenter(cameraCenter, size), backgroundOverride, decor);
}

void BoardView::Clear()
{
    // The preview goes first, so that its tweens are killed while the floor sprites they animate
    // still exist.
    _preview.Reset();
    for (Ref<SceneObject>* root : {&_cellsRoot, &_wallsRoot, &_collidersRoot, &_backgroundRoot})
        DestroyRoot(*root);
}

void BoardView::BeginBuild()
{
    Clear();
    _cellsRoot = Object().CreateChild("Cells");
    _wallsRoot = Object().CreateChild("Walls");
    _cellsRoot->SetPosition({});
    _wallsRoot->SetPosition({});
}

void BoardView::BuildFloors(const FrameMaskData& mask, const Core::FrameBoundaryMap* map,
                            const Core::FrameBoundarySet* set)
{
    for (const CellPos cell : Core::CellRegions::ActiveCells(mask))
    {
        // A cell must pass both tests, and a missing map or set passes its own.
        if (!(map && map->IsFrameCell(cell.x, cell.y)) && (!set || set->IsPlayableCell(cell.x, cell.y)))
            AddFloor(Format("Cell_{0}_{1}", cell.x, cell.y), cell);
    }
}

void BoardView::BuildFrameGapFloors(const Core::FrameBoundaryMap& map, int boardHeight)
{
    for (const CellPos cell : Core::CellRect{0, 0, map.Mask().Width, map.Mask().Height}.Cells())
    {
        // The map counts rows from its own bottom: with a board height of 8, its cell (2, 1) lands
        // on (2, 9), while the name keeps the 1.
        if (map.IsBoardInterior(cell.x, cell.y))
            AddFloor(Format("FrameGapCell_{0}_{1}", cell.x, cell.y), {cell.x, boardHeight + cell.y});
    }
}

void BoardView::AddFloor(std::string name, CellPos cell)
{
    SceneObject& host = _cellsRoot->CreateChild(std::move(name));
    host.SetLocalPosition(cell.ToVec2());
    // Floor_Full lies one order below Floor_Sit, so it shows around the upper tile when the
    // preview shrinks that one.
    AddSprite(host, "Floor_Full", BoardArt::Find("Floor_Full"), FloorFullOrder);
    _preview.AddCell(cell, AddSprite(host, "Floor_Sit", BoardArt::Find("Floor_Sit"), FloorSitOrder));
}

void BoardView::BuildFloorShadow(const FrameMaskData& mask)
{
    SceneObject& root = _cellsRoot->CreateChild("FloorShadow");
    for (const WallPieceDescriptor& piece :
         BoardShadowBuilder::Describe(Core::CellRegions::ActiveCells(mask), FloorShadowOrder))
    {
        if (const SpritePtr sprite = BoardArt::Find(piece.SpriteName))
            AddSprite(root, piece.SpriteName, sprite, piece.SortingOrder, piece.Position.ToVec2())
                .SetAlpha(FloorShadowOpacity);
        else
            Log::Warning("[BoardView] 그림자 스프라이트 누락: {0}", piece.SpriteName);
    }
}

void BoardView::BuildWallRing(const FrameMaskData& mask, Core::StageDifficulty difficulty, bool underFloor)
{
    CellHosts hosts(*_wallsRoot, "Wall");
    for (const WallPieceDescriptor& piece : GridWallBuilder::Describe(mask))
    {
        SceneObject& host = hosts.At(piece.Position);
        if (const SpritePtr sprite = BoardArt::WallPiece(piece.SpriteName, difficulty))
            AddSprite(host, piece.SpriteName, sprite, piece.SortingOrder);
        else
            Log::Warning("[BoardView] 벽 스프라이트 누락: {0}", piece.SpriteName);
        // Drawn even when the wall sprite was not found. A diagonal of (1, -1) moves this floor
        // tile by (0.345, -0.345) from the middle of the wall's cell.
        if (underFloor && piece.HasUnderFloor)
            AddSprite(host, "WallUnderFloor", BoardArt::Find("Floor_Full"), FloorFullOrder,
                      piece.UnderFloorDiagonal.ToVec2() * UnderFloorShift);
    }
}

void BoardView::BuildInnerWallRing(int width, int bottomY, int height)
{
    // With a board height of 8 and a wall height of 10, the strip covers rows 8 and 9. Its pieces
    // go on the OverBoard layer, in front of the containers.
    const Core::CellRect strip{0, bottomY, width, height};
    const auto isInStrip = [&](int x, int y) { return strip.Contains({x, y}); };
    CellHosts hosts(*_wallsRoot, "InnerWall");
    for (const WallPieceDescriptor& piece : InnerWallBuilder::Describe(isInStrip, width, bottomY + height))
    {
        if (const SpritePtr sprite = BoardArt::Find(piece.SpriteName))
            WorldSprite::Create(hosts.At(piece.Position), piece.SpriteName, sprite,
                                Sorting::In(BoardLayers::OverBoard, InnerWallOrder));
        else
            Log::Warning("[BoardView] 내부 프레임 스프라이트 누락: {0}", piece.SpriteName);
    }
}

void BoardView::BakeStaticPieces()
{
    // Has to follow the last sprite added under either root. The preview needs the batch of the
    // cells to take single tiles out and put them back; the walls do not change after this, so
    // their batch is not kept here.
    _preview.SetBatch(StaticSpriteBatch::Bake(*_cellsRoot));
    StaticSpriteBatch::Bake(*_wallsRoot);
}
} // namespace Pourwell::View
