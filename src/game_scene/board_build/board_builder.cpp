/*
 * Turns a loaded session into the visible board. BuildBoardViews runs the steps in a fixed order,
 * and the steps share state through the BoardScope: each one creates child objects under the
 * board's object, binds them to session models and leaves references in the scope for later steps.
 * The frames fill Frames and the FrameViews registry, which pipes, gimmicks and pellets then read.
 * Collaborators such as ContainerViews are added to the same object, so they can find one another
 * there.
 */
#include "game_scene/board_build/board_builder.h"

#include "base/log.h"
#include "board_view/board/board_view.h"
#include "board_view/containers/container_view.h"
#include "board_view/diru/pellet_view.h"
#include "board_view/diru/pipe_view.h"
#include "board_view/frames/frame_view.h"
#include "board_view/frames/frame_view_registry.h"
#include "board_view/frames/frame_wall_view.h"
#include "board_view/gimmicks/portal_board_view.h"
#include "game_scene/board_build/color_path_rules.h"
#include "game_scene/board_build/container_views.h"
#include "game_scene/board_build/gimmick_views.h"
#include "game_scene/board_build/link_group_views.h"
#include "game_scene/board_build/transfer_flights.h"
#include "game_scene/root/board_scope.h"

namespace Pourwell::Game
{
namespace
{
/// Boards up to this schema are full rectangles.
constexpr int LastRectangularSchema = 4;
constexpr int PrewarmedPellets = 1200;

// The view lives on a new child object of the board, so the returned reference is good only while
// that child exists.
template <typename T>
T& AddView(BoardScope& board, std::string name)
{
    return board.Object().CreateChild(std::move(name)).Add<T>();
}

void BuildBoard(BoardScope& board)
{
    const Core::LevelData& level = *board.Level;
    const Core::BoardGeometry& geometry = board.Session.Geometry();
    // Points into the session's own set, so it must not be used after the session is gone. A board
    // without a boundary set fails here, at value().
    const Core::FrameBoundarySet* frames = &board.Session.FrameBoundariesSet().value();
    board.Floor = AddView<View::BoardView>(board, "BoardView");
    // Both conditions must hold for a shaped floor. Schema 5 without a cell list still gets the
    // full width by height rectangle, and so does schema 4 even if it has cells.
    if (level.SchemaVersion > LastRectangularSchema && level.Board->Cells)
        board.Floor->Build(geometry, frames, level.Difficulty);
    else
        board.Floor->Build({.width = geometry.Width(), .height = geometry.Height(), .frameBoundarySet = frames},
                           level.Difficulty);
}

// Called once for each frame, and picks out the walls with that frame's art id. A wall whose art
// id matches no frame gets no view and no entry in Walls.
void BuildFrameWalls(BoardScope& board, View::FrameView& frame)
{
    const Core::WallSystem& walls = board.Session.Walls();
    for (const auto& wall : walls.Walls())
    {
        if (walls.ArtIdOf(wall->Id()) != frame.ArtId())
            continue;
        View::FrameWallView& view = AddView<View::FrameWallView>(board, "FrameWall_" + wall->Id());
        view.Bind(*wall, frame);
        board.Walls[wall->Id()] = view;
    }
}

void BuildFrames(BoardScope& board)
{
    const Core::GameSession& session = board.Session;
    board.FrameViews = std::make_shared<View::FrameViewRegistry>();
    for (const Core::FrameEntry& entry : session.Frames().Entries())
    {
        // Frames.size() serves as the index of the current entry, since one view is appended per
        // pass: for the third entry it is 2. This needs Frames to be empty at the start and the
        // boundary maps to be in the order of the entries. Skipping an entry would shift the later
        // ones.
        const Core::FrameBoundaryMap& boundaries = session.FrameBoundariesSet().value().Maps().at(board.Frames.size());
        View::FrameView& view = AddView<View::FrameView>(board, "Frame_" + entry.ArtId);
        view.Bind(entry.ArtId, entry.Frame, session.Geometry().Width(), session.Geometry().Height(), &boundaries,
                  board.Level->Difficulty);
        board.Frames.emplace_back(view);
        board.FrameViews->Add(entry.ArtId, view);
        BuildFrameWalls(board, view);
    }
}

void BuildPipes(BoardScope& board)
{
    for (const auto& pipe : board.Session.Pipes().Pipes())
    {
        // Floor pipes get their views in GimmickViews::BuildFloorPipes, which registers them in
        // the same FrameViews.
        if (pipe->IsFloorPipe())
            continue;
        const Core::PipeSpec& spec = pipe->Spec();
        const Core::FrameSpec* target = View::PipeView::FindTargetFrame(*board.Level, spec.TargetArtId);
        // The view is bound to a frame with a mask. Without one the pipe is logged and left out of
        // both Pipes and FrameViews, and the rest of the board is still built.
        if (!target || !target->HasMask())
        {
            Log::Error("[PourwellCompositionRoot] 파이프 '{0}'의 대상 액자를 찾지 못했다: {1}", spec.Id,
                       spec.TargetArtId);
            continue;
        }
        View::PipeView& view = AddView<View::PipeView>(board, "Pipe_" + spec.Id);
        view.Bind(pipe, *target);
        board.Pipes.emplace_back(view);
        board.FrameViews->AddPipe(spec.Id, view);
    }
}

void BuildPortals(BoardScope& board)
{
    // Portals stays empty on such a board, so its users must check it.
    if (!board.Session.Portals().HasAny())
        return;
    board.Portals = AddView<View::PortalBoardView>(board, "Portals");
    board.Portals->Bind(board.Session.Portals(), board.Session.Board());
}

void BuildPellets(BoardScope& board)
{
    board.Pellets = AddView<View::PelletView>(board, "PelletView");
    // Containers are looked up by id at the time of the call, so those that spawn or vanish later
    // are covered. The callback holds the board by reference and must not outlive it.
    board.Pellets->Bind(board.Session, *board.FrameViews, [&board](int id) { return board.ViewOf(id); });
    board.Pellets->Prewarm(PrewarmedPellets);
}
} // namespace

void BuildBoardViews(BoardScope& board)
{
    // Frames come before what draws from them, and containers before what holds or links them.
    BuildBoard(board);
    BuildFrames(board);
    BuildPipes(board);
    // Subscribes to PartCollidersBuilt while it attaches. Added after the containers, it could
    // miss the controllers whose colliders are already built.
    board.Object().Add<ColorPathRules>(board);
    // ContainerViews::Retire fetches this from the same object without a check, so it has to be
    // there before a container can fill or be removed.
    board.Object().Add<TransferFlights>(board);
    board.Object().Add<ContainerViews>(board).BuildContainers();
    board.Object().Add<GimmickViews>(board).BuildGimmicks();
    BuildPortals(board);
    board.Object().Add<LinkGroupViews>(board).BuildContainerGroups();
    // By now FrameViews holds the frames and both kinds of pipe.
    BuildPellets(board);
}
} // namespace Pourwell::Game
