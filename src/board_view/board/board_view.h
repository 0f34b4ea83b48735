#pragma once

#include "app/backdrop_decor.h"
#include "board_view/board/drop_preview.h"
#include "levels/model/stage_difficulty.h"
#include "simulation/frames/frame_boundary_map.h"

namespace Pourwell::View
{
/// A board without a cell mask.
struct RectangularBoard
{
    int width = 0;
    int height = 0;
    /// Cells above the board that belong to the play area.
    float topExtension = 0.0f;
    bool includeTopCollider = true;
    /// The wall goes round the extension too, which gets a frame's rim; the colliders then stay at the board.
    bool extendWallsToTop = false;
    /// The one frame of a level from before arts.
    const Core::FrameBoundaryMap* frameBoundaries = nullptr;
    const Core::FrameBoundarySet* frameBoundarySet = nullptr;
};

/// What stands still of a board: its floor, shadow, wall, colliders and backdrop, and the drop preview on the floor.
/// Cell (x, y) is centred on world position (x, y).
class BoardView final : public Component
{
public:
    // Each replaces all that was built before.
    void Build(const RectangularBoard& board, Core::StageDifficulty difficulty);
    /// Throws ArgumentError for the boundaries of another board.
    void Build(const Core::BoardGeometry& geometry, const Core::FrameBoundarySet* frameBoundarySet,
               Core::StageDifficulty difficulty);

    /// For the camera as it now stands. The override replaces the beach's diru.
    void BuildBackground(Vec2 cameraCenter, float orthographicSize, float aspect,
                         const SpritePtr& backgroundOverride = {}, std::span<const BackdropDecor> decor = {});
    Ref<SceneObject> BackgroundRoot() const { return _backgroundRoot; }

    void SetPreview(std::span<const Vec2Int> cells, Color color) { _preview.Show(cells, color); }
    void ClearPreview() { _preview.Show({}, {}); }

private:
    void Clear();
    void BeginBuild();
    void BuildFloors(const Core::FrameMaskData& mask, const Core::FrameBoundaryMap* map,
                     const Core::FrameBoundarySet* set);
    void BuildFrameGapFloors(const Core::FrameBoundaryMap& map, int boardHeight);
    void AddFloor(std::string name, Core::CellPos cell);
    void BuildFloorShadow(const Core::FrameMaskData& mask);
    void BuildWallRing(const Core::FrameMaskData& mask, Core::StageDifficulty difficulty, bool underFloor);
    void BuildInnerWallRing(int width, int bottomY, int height);
    void BakeStaticPieces();

    Ref<SceneObject> _cellsRoot;
    Ref<SceneObject> _wallsRoot;
    Ref<SceneObject> _collidersRoot;
    Ref<SceneObject> _backgroundRoot;
    DropPreview _preview;
};
} // namespace Pourwell::View
