#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "simulation/session/game_session.h"

#include <map>

namespace Pourwell::View
{
class BoardView;
class ContainerGroupView;
class ContainerView;
class FrameView;
class FrameViewRegistry;
class FrameWallView;
class PelletView;
class PipeView;
class PortalBoardView;
} // namespace Pourwell::View

namespace Pourwell::Game
{
class ContainerDragController;
class StageScope;

/// One board of a stage: its session and its views. It sits on the object under which all of those views lie.
class BoardScope final : public Component
{
public:
    /// Without starting seconds the board has its own time limit.
    BoardScope(StageScope& stage, std::shared_ptr<const Core::LevelData> level, std::optional<float> startingSeconds);

    StageScope& Stage;
    const std::shared_ptr<const Core::LevelData> Level;
    Core::GameSession Session;

    Ref<View::BoardView> Floor;
    std::vector<Ref<View::FrameView>> Frames;
    std::shared_ptr<View::FrameViewRegistry> FrameViews;
    std::map<std::string, Ref<View::FrameWallView>> Walls;
    std::vector<Ref<View::PipeView>> Pipes;
    Ref<View::PortalBoardView> Portals;
    Ref<View::PelletView> Pellets;

    /// By container id. A view leaves as soon as its container is full.
    std::map<int, Ref<View::ContainerView>> Views;
    std::map<std::string, Ref<View::ContainerGroupView>> GroupViews;
    Ref<SceneObject> ContainersRoot;
    /// Holds pieces in flight.
    Ref<SceneObject> GimmickFxRoot;
    /// The holders whose children pop in at the stage's entry, in that order.
    std::vector<Ref<SceneObject>> ActorRoots;

    /// A container or a group has got its colliders.
    Event<ContainerDragController&> PartCollidersBuilt;
    /// A container has got its view.
    Event<View::ContainerView&> ViewCreated;
    /// The view of a full container, just before its clear effect.
    Event<View::ContainerView&> ViewFilled;

    /// Empty when the container has no view, or no longer has one.
    Ref<View::ContainerView> ViewOf(int containerId) const;
    /// A new holder among the ActorRoots.
    SceneObject& AddActorRoot(std::string name);
    /// The board cells along the outlets of its frames.
    std::vector<Core::CellPos> DiruOutletCells() const;
};

/// The base of a component on a board's object that does one job for that board. It subscribes in OnCreate.
class BoardCollaborator : public Component
{
public:
    explicit BoardCollaborator(BoardScope& board) : _board(board) {}

protected:
    BoardScope& _board;
};
} // namespace Pourwell::Game
