/*
 * Builds the scene objects of one frame from its simulation model, then answers where its grains
 * lie and which of them a container touches. Bind measures the frame first, because the builders
 * and the later queries read the areas and the grain size found there. A frame whose model has a
 * mask gets a floor tile for each active cell, a rim, edge colliders and contacts through its
 * outlets. A frame without one is a rectangle as wide as the board, with a single stretched floor
 * tile and contacts at its bottom only.
 */
#include "board_view/frames/frame_view.h"

#include "base/log.h"
#include "board_view/board/board_art.h"
#include "board_view/board_layers.h"
#include "board_view/containers/container_pivot.h"
#include "board_view/diru/diru_grid_view.h"
#include "board_view/frames/cell_hosts.h"
#include "board_view/frames/inner_wall_builder.h"
#include "board_view/frames/printer_frame_view.h"
#include "board_view/frames/static_sprite_batch.h"
#include "engine/physics/physics.h"
#include "simulation/board/cell_regions.h"
#include "simulation/board/facing.h"
#include "simulation/containers/container_model.h"
#include "simulation/frames/frame_boundary_map.h"
#include "simulation/frames/frame_model.h"

namespace Pourwell::View
{
using Core::CellPos;
using Core::FrameContact;
using Core::FrameFacing;
using Core::GameConfig;

namespace
{
// The floor sorts below the diru, and the rim pieces, whose orders are 1 and 2, above it.
constexpr int FloorOrder = -1;
constexpr int DiruOrder = 0;
constexpr Vec2 HalfCell{0.5f, 0.5f};
/// In the order of FrameFacing.
constexpr std::array<std::string_view, 4> ColliderNames{"Bottom", "Top", "Left", "Right"};

// The board cell of mask cell (0,0). Zero for an unplaced map, so that subtracting it changes
// nothing.
CellPos BoardOrigin(const Core::FrameBoundaryMap& boundaries)
{
    return boundaries.IsPlaced() ? boundaries.MaskToBoardCell({}) : CellPos{};
}
} // namespace

void FrameView::Bind(std::string artId, std::shared_ptr<Core::IFrame> frame, int boardWidth, int boardHeight,
                     const Core::FrameBoundaryMap* frameBoundaries, Core::StageDifficulty difficulty)
{
    _artId = std::move(artId);
    _frame = std::move(frame);
    _difficulty = difficulty;
    const auto* model = dynamic_cast<const Core::FrameModel*>(_frame.get());
    // Points into the model, which _frame holds on to. A model that has geometry but no mask
    // counts as a plain frame.
    _geometry = model && model->Geometry() && model->Geometry()->Mask() ? &*model->Geometry() : nullptr;

    const bool placed = frameBoundaries && frameBoundaries->IsPlaced();
    // Row boardHeight is the first above the board: for a height of 10 the frame's lower edge lies
    // at 9.5.
    Measure(placed ? BoardOrigin(*frameBoundaries) : CellPos{0, boardHeight}, boardWidth);
    Object().SetPosition(_outerArea.Center());

    BuildFloor();
    if (_geometry)
    {
        // A map made here from the mask alone lives until the call returns, which is enough as
        // BuildMaskedWalls keeps only the descriptors.
        BuildMaskedWalls(frameBoundaries ? *frameBoundaries : Core::FrameBoundaryMap(*_geometry->Mask()));
        BuildBoundaryColliders();
    }
    BuildDiru();
    // Comes after BuildMaskedWalls, which fills the _maskWallPieces passed on here. The model
    // cannot be null once _geometry is set.
    if (_geometry && model->Printer())
    {
        auto& printer = Object().CreateChild("Printer").Add<PrinterFrameView>();
        printer.Bind(model->Printer(), _frame->Grid(), *_geometry->Mask(), _maskWallPieces);
    }
}

// A masked frame measures one unit per mask cell. A plain one takes the board's width and keeps
// the proportions of its grid: a board 8 wide with 80 by 100 grains gives 8 by 10. The grain size
// is found for each axis by itself, since the inset of a plain frame can leave its grains not
// quite square.
void FrameView::Measure(CellPos origin, int boardWidth)
{
    const Vec2 grains = Vec2Int{_frame->Grid().Width(), _frame->Grid().Height()}.ToVec2();
    const auto plainWidth = static_cast<float>(boardWidth);
    const Vec2 size = _geometry ? Vec2Int{_geometry->Mask()->Width, _geometry->Mask()->Height}.ToVec2()
                                : Vec2{plainWidth, plainWidth * grains.y / grains.x};
    const Vec2 inset =
        _geometry ? Vec2{} : Vec2{InnerWallBuilder::VerticalThickness, InnerWallBuilder::HorizontalThickness};

    // Whole coordinates name the centres of board cells, so origin (2,3) puts the corner at
    // (1.5,2.5).
    const Vec2 corner = origin.ToVec2() - HalfCell;
    _outerArea = Rect::FromMinMax(corner, corner + size);
    _diruArea = Rect::FromMinMax(_outerArea.Min() + inset, _outerArea.Max() - inset);
    _grainSize = _diruArea.Size() / grains;
}

// Relative to the frame's centre, for masks of one unit per cell: in a mask of 4 by 2, cell (0,0)
// lies at (-1.5,-0.5).
Vec2 FrameView::LocalCellCenter(CellPos maskCell) const
{
    return maskCell.ToVec2() + HalfCell - _outerArea.Size() / 2.0f;
}

WorldSprite& FrameView::CreateSprite(SceneObject& parent, std::string name, SpritePtr sprite, int sortingOrder)
{
    return WorldSprite::Create(parent, std::move(name), std::move(sprite),
                               Sorting::In(BoardLayers::OverBoard, sortingOrder));
}

SpritePtr FrameView::InnerWallSprite(std::string_view pieceName) const
{
    return BoardArt::WallPiece(pieceName, _difficulty);
}

void FrameView::BuildFloor()
{
    SceneObject& floor = Object().CreateChild("Floor");
    const SpritePtr tile = BoardArt::Find("Frame_Floor");
    if (_geometry)
    {
        for (const CellPos cell : Core::CellRegions::ActiveCells(*_geometry->Mask()))
        {
            WorldSprite& sprite = CreateSprite(floor, Format("Floor_Full_{0}_{1}", cell.x, cell.y), tile, FloorOrder);
            sprite.Object().SetLocalPosition(LocalCellCenter(cell));
        }
    }
    else
    {
        // The scale equals the wanted size only if the tile measures one unit each way, which the
        // unscaled tiles of a masked floor need as well.
        CreateSprite(floor, "Floor_Full", tile, FloorOrder).Object().SetLocalScale(_diruArea.Size());
    }
    StaticSpriteBatch::Bake(floor);
}

void FrameView::BuildMaskedWalls(const Core::FrameBoundaryMap& boundaries)
{
    SceneObject& walls = Object().CreateChild("Walls");
    CellHosts hosts(walls, "InnerWall", LocalCellCenter({}));
    _maskWallPieces = InnerWallBuilder::Describe(boundaries);
    for (WallPieceDescriptor& piece : _maskWallPieces)
    {
        // Pieces of a placed map come in layout cells. They are shifted in place, so that the
        // stored list is in mask cells too: with the origin at (3,5), a piece at (4,5) moves to
        // (1,0).
        piece.Position -= BoardOrigin(boundaries);
        SceneObject& host = hosts.At(piece.Position);
        // A piece without a sprite is logged and not drawn, but its descriptor stays in
        // _maskWallPieces.
        if (const SpritePtr sprite = InnerWallSprite(piece.SpriteName))
            CreateSprite(host, piece.SpriteName, sprite, piece.SortingOrder)
                .Object()
                .SetLocalPosition(piece.LocalOffset);
        else
            Log::Warning("[FrameView] 내부 프레임 스프라이트 누락: {0}", piece.SpriteName);
    }
    StaticSpriteBatch::Bake(walls);
}

void FrameView::BuildBoundaryColliders()
{
    // 0.96 of a cell, which leaves a gap of 0.02 at both ends.
    constexpr float Length = 1.0f - 2.0f * ColliderClearance;
    // 0.43 from the cell's centre, so that a box 0.1 thick spans 0.38 to 0.48 and stays inside its
    // own cell.
    constexpr float FromCenter = 0.5f - ColliderClearance - ColliderThickness / 2.0f;

    SceneObject& root = Object().CreateChild("BoundaryColliders");
    const Core::FrameMaskData& mask = *_geometry->Mask();
    for (const CellPos cell : Core::CellRegions::ActiveCells(mask))
    {
        for (const FrameFacing side : Core::Facing::All)
        {
            const CellPos outward = Core::Facing::Outward(side);
            // Sides between two active cells stay open. The outer rim depends on cells off the
            // mask counting as inactive.
            if (mask.IsActive(cell + outward))
                continue;
            SceneObject& edge =
                root.CreateChild(Format("{0}_{1}_{2}", ColliderNames[static_cast<size_t>(side)], cell.x, cell.y));
            edge.SetLocalPosition(LocalCellCenter(cell) + outward.ToVec2() * FromCenter);
            edge.Add<BoxCollider>(Core::Facing::IsHorizontal(side) ? Vec2{Length, ColliderThickness}
                                                                   : Vec2{ColliderThickness, Length});
        }
    }
}

void FrameView::BuildDiru()
{
    SceneObject& diru = Object().CreateChild("Diru");
    // The grid's origin is the lower left corner of the diru area, given relative to the frame's
    // centre.
    diru.SetLocalPosition(_diruArea.Min() - _outerArea.Center());
    // The grid view is given one cell size, taken from the grain's width. This scale corrects the
    // height: grains of 0.1 by 0.098 need 0.98.
    diru.SetLocalScale({1.0f, _grainSize.y / _grainSize.x});
    _diruView = diru.Add<DiruGridView>();
    _diruView->Bind(_frame->Grid(), _grainSize.x * GameConfig::GrainsPerCell, GameConfig::GrainsPerCell);
    _diruView->Renderer().SetSorting(BoardLayers::OverBoard, DiruOrder);
}

Vec2 FrameView::GrainToWorld(CellPos grain) const
{
    return _diruArea.Min() + (grain.ToVec2() + HalfCell) * _grainSize;
}

// With the left edge at 2 and grains of 0.1, x = 2.35 falls in column 3. Positions beyond either
// side give the first or last column, so callers that care about a miss must test for it
// themselves, as TryGetBottomContact does.
int FrameView::GridXFromWorldX(float worldX) const
{
    return Clamp(FloorToInt((worldX - WorldLeftEdge()) / _grainSize.x), 0, _frame->Grid().Width() - 1);
}

void FrameView::GetContacts(const Core::ContainerModel& model, Vec2 worldCenter,
                            std::vector<FrameContact>& results) const
{
    if (_geometry)
        Core::FrameContactGeometry::GetContacts(_geometry->Outlets(), model, {worldCenter.x, worldCenter.y},
                                                WorldLeftEdge(), BottomY(), results);
    else
        GetBottomContacts(model, worldCenter, results);
    // Done last for both kinds of frame, so that each contact handed out names the frame it
    // belongs to.
    Tag(results);
}

// For a plain frame this gives at most one contact, which spans the whole box and sets no entry
// lanes.
void FrameView::GetContacts(const Core::WorldBox& worldBounds, std::vector<FrameContact>& results) const
{
    results.clear();
    if (_geometry)
        Core::FrameContactGeometry::GetContacts(_geometry->Outlets(), worldBounds, WorldLeftEdge(), BottomY(), results);
    else if (const std::optional<FrameContact> contact = TryGetBottomContact(worldBounds))
        results.push_back(*contact);
    Tag(results);
}

std::optional<FrameContact> FrameView::TryGetBottomContact(const Core::WorldBox& box) const
{
    // Sideways the box is held against the diru area, and merely touching its edge is a miss. Its
    // top is held against the outer edge, which lies lower than the diru by the wall's thickness,
    // less a small tolerance.
    if (box.Max().x <= WorldLeftEdge() || box.Min().x >= WorldRightEdge() ||
        box.Max().y < _outerArea.y - GameConfig::ContactToleranceGap)
        return {};
    FrameContact contact;
    contact.MinGrainX = GridXFromWorldX(box.Min().x);
    contact.MaxGrainX = GridXFromWorldX(box.Max().x);
    contact.MaxGrainY = GameConfig::SuctionDepthGrains - 1;
    return contact;
}

// Gives one contact for each cell that has no other cell of the shape right above it and that
// reaches the frame. The cell decides whether there is contact and through which lanes; the
// columns come from the container as a whole.
void FrameView::GetBottomContacts(const Core::ContainerModel& model, Vec2 worldCenter,
                                  std::vector<FrameContact>& results) const
{
    results.clear();
    const Core::ShapeDef& shape = model.Shape();
    const float reach = static_cast<float>(shape.Width) / 2.0f + GameConfig::ContactSpreadCells;
    for (const CellPos cell : shape.Cells)
    {
        if (std::ranges::find(shape.Cells, cell + CellPos{0, 1}) != shape.Cells.end())
            continue;
        const Vec2 center = worldCenter + ContainerPivot::LocalCellCenter(cell, shape);
        std::optional<FrameContact> contact = TryGetBottomContact({{center.x, center.y}, {HalfCell.x, HalfCell.y}});
        if (!contact)
            continue;
        // Replaces the columns under the single cell with the container's full reach, so that all
        // its contacts share one range. A shape 2 wide reaches 1 plus the spread to either side of
        // its centre.
        contact->MinGrainX = GridXFromWorldX(worldCenter.x - reach);
        contact->MaxGrainX = GridXFromWorldX(worldCenter.x + reach);
        // Lanes count grains across the shape, both ends included: at 10 grains per cell, the cell
        // with x = 1 takes lanes 10 to 19.
        contact->MinEntryLane = cell.x * model.CellGrains();
        contact->MaxEntryLane = contact->MinEntryLane + model.CellGrains() - 1;
        results.push_back(std::move(*contact));
    }
}

void FrameView::Tag(std::vector<FrameContact>& contacts) const
{
    for (FrameContact& contact : contacts)
        contact.ArtId = _artId;
}
} // namespace Pourwell::View
