#pragma once

#include "board_view/diru/pellet_source_view.h"
#include "board_view/frames/wall_piece_descriptor.h"
#include "engine/render/world_sprite.h"
#include "levels/model/stage_difficulty.h"
#include "simulation/frames/frame_contact_geometry.h"

namespace Pourwell::Core
{
class FrameBoundaryMap;
class FrameGeometry;
class IFrame;
} // namespace Pourwell::Core

namespace Pourwell::View
{
class DiruGridView;

/// One picture frame in the world: its floor, rim, colliders and diru. It knows which grains a container touches, and
/// where each grain lies. The object stands at the frame's centre.
class FrameView final : public Component, public IPelletSourceView
{
public:
    static constexpr float ColliderThickness = 0.1f;
    static constexpr float ColliderClearance = 0.02f;

    /// Once. A frame that the boundaries do not place stands on top of the board.
    void Bind(std::string artId, std::shared_ptr<Core::IFrame> frame, int boardWidth, int boardHeight,
              const Core::FrameBoundaryMap* frameBoundaries,
              Core::StageDifficulty difficulty = Core::StageDifficulty::Normal);

    // Each replaces the contents of results.
    void GetContacts(const Core::ContainerModel& model, Vec2 worldCenter,
                     std::vector<Core::FrameContact>& results) const;
    void GetContacts(const Core::WorldBox& worldBounds, std::vector<Core::FrameContact>& results) const;

    const std::string& ArtId() const { return _artId; }
    /// Null for a plain rectangular frame without a mask.
    const Core::FrameGeometry* Geometry() const { return _geometry; }
    DiruGridView& DiruView() const { return *_diruView; }
    /// The rim, in mask cells.
    const std::vector<WallPieceDescriptor>& MaskWallPieces() const { return _maskWallPieces; }
    SpritePtr InnerWallSprite(std::string_view pieceName) const;

    // The edges of the diru area
    float WorldLeftEdge() const { return _diruArea.x; }
    float WorldRightEdge() const { return _diruArea.XMax(); }
    float BottomY() const { return _diruArea.y; }
    float TopY() const { return _diruArea.YMax(); }

    float GrainWorldSize() const override { return _grainSize.x; }
    Vec2 GrainToWorld(Core::CellPos grain) const override;
    /// The nearest column of the grid.
    int GridXFromWorldX(float worldX) const;

    /// A child that shows a sprite in the frames' layer.
    static WorldSprite& CreateSprite(SceneObject& parent, std::string name, SpritePtr sprite, int sortingOrder);

private:
    void Measure(Core::CellPos origin, int boardWidth);
    Vec2 LocalCellCenter(Core::CellPos maskCell) const;
    void BuildFloor();
    void BuildMaskedWalls(const Core::FrameBoundaryMap& boundaries);
    void BuildBoundaryColliders();
    void BuildDiru();

    std::optional<Core::FrameContact> TryGetBottomContact(const Core::WorldBox& box) const;
    void GetBottomContacts(const Core::ContainerModel& model, Vec2 worldCenter,
                           std::vector<Core::FrameContact>& results) const;
    void Tag(std::vector<Core::FrameContact>& contacts) const;

    std::string _artId;
    std::shared_ptr<Core::IFrame> _frame;
    const Core::FrameGeometry* _geometry = nullptr;
    Core::StageDifficulty _difficulty = Core::StageDifficulty::Normal;
    Rect _outerArea;
    Rect _diruArea;
    Vec2 _grainSize;
    Ref<DiruGridView> _diruView;
    std::vector<WallPieceDescriptor> _maskWallPieces;
};
} // namespace Pourwell::View
