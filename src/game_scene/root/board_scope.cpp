/*
 * Sets up one board's session from its level and answers questions about the board's views,
 * holders and outlet cells. Outlet cells are computed from the level's frames on each call, not
 * stored.
 */
#include "game_scene/root/board_scope.h"

#include "game_scene/root/stage_scope.h"
#include "simulation/frames/frame_geometry.h"
#include "simulation/frames/frame_set.h"

namespace Pourwell::Game
{
namespace
{
void AppendOutletCells(const Core::FrameSpec& frame, std::vector<Core::CellPos>& cells)
{
    // A frame without a mask or a placement adds nothing. Outlet cells are relative to the frame,
    // so its position is added: cell (1, 0) in a frame at (3, 2) becomes (4, 2).
    if (!frame.HasMask() || !frame.Placement)
        return;
    const Core::FrameGeometry geometry(frame.Mask);
    for (const Core::FrameOutlet& outlet : geometry.Outlets())
    {
        for (const Core::CellPos cell : Core::FrameOutletCells::All(outlet))
            cells.push_back(cell + frame.Placement->Position);
    }
}
} // namespace

// Session reads the Level member, which is declared before it and so is already set; the parameter
// has been moved from by then.
BoardScope::BoardScope(StageScope& stage, std::shared_ptr<const Core::LevelData> level,
                       std::optional<float> startingSeconds)
    : Stage(stage), Level(std::move(level)),
      Session(*Level, stage.Level.Shapes(), Core::StageFrameFactory::Create(*Level, stage.LevelIndex()),
              stage.LevelIndex(), startingSeconds)
{
}

Ref<View::ContainerView> BoardScope::ViewOf(int containerId) const
{
    const auto found = Views.find(containerId);
    return found == Views.end() ? nullptr : found->second;
}

SceneObject& BoardScope::AddActorRoot(std::string name)
{
    return *ActorRoots.emplace_back(Object().CreateChild(std::move(name)));
}

std::vector<Core::CellPos> BoardScope::DiruOutletCells() const
{
    std::vector<Core::CellPos> cells;
    for (const Core::StageArtSpec& art : Level->Arts)
        AppendOutletCells(art.Frame, cells);
    // The level's single frame counts only when there are no arts.
    if (Level->Arts.empty() && Level->Frame)
        AppendOutletCells(*Level->Frame, cells);
    return cells;
}
} // namespace Pourwell::Game
