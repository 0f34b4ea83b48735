#pragma once

#include "simulation/board/board_grid.h"
#include "simulation/containers/container_link_system.h"
#include "simulation/containers/container_registry.h"
#include "simulation/gimmicks/color_path_system.h"
#include "simulation/gimmicks/portal_network.h"

namespace Pourwell::Core
{
/// Picks containers and link groups up, tests places, puts them down and carries them through portals. A refusal
/// changes nothing. Deltas count from the last committed origins.
class ContainerMover
{
public:
    ContainerMover(ContainerRegistry& containers, BoardGrid& board, const ContainerLinkSystem& links,
                   ColorPathSystem& colorPaths, const PortalNetwork& portals);

    bool CanPlaceContainer(int id, CellPos origin) const;
    /// These two ignore a member of a link group, which moves only as a whole.
    bool TryCommitContainer(int id, CellPos origin);
    void PickUpContainer(int id);

    void PickUpGroup(std::string_view groupId);
    bool CanPlaceGroup(std::string_view groupId, CellPos delta) const;
    bool TryCommitGroup(std::string_view groupId, CellPos delta);

    /// Tells the colour paths every origin that a drag touches.
    void NotifyDragged(const ContainerList& models, CellPos deltaMin, CellPos deltaMax);

    PortalPushResult EvaluatePortalPush(const ContainerList& models, CellPos delta, PortalWall wall) const;
    /// The push that was carried out, or nothing.
    std::optional<PortalPushResult> TryPortalTransit(const ContainerList& models, CellPos delta, PortalWall wall);
    /// Into any one component of the board, whatever their links and axes.
    bool CanRelocate(const ContainerList& models, CellPos delta) const;
    bool TryRelocate(const ContainerList& models, CellPos delta);

private:
    /// Containers moved by one delta, in the form that the board takes.
    struct Placement
    {
        std::vector<int> ids;
        std::vector<CellPos> origins;
        std::vector<BoardGrid::Shape> shapes;
    };

    /// Reuses one set of lists, since a drag asks in every physics step.
    const Placement& Place(const ContainerList& models, CellPos delta) const;
    /// Null unless the group can be dragged that way.
    std::shared_ptr<ContainerLinkGroup> MovableGroup(std::string_view groupId, CellPos delta = {}) const;
    bool PathsAllow(const ContainerList& models, CellPos delta) const;
    bool Fits(const ContainerList& models, CellPos delta) const;
    int ComponentAfter(const ContainerModel& model, CellPos delta) const;
    bool IsPortalPathFree(const ContainerList& models, CellPos cell) const;
    bool TryCommitAll(const ContainerList& models, CellPos delta, int component);
    void Lift(ContainerModel& container);

    ContainerRegistry& _containers;
    BoardGrid& _board;
    const ContainerLinkSystem& _links;
    ColorPathSystem& _colorPaths;
    const PortalNetwork& _portals;
    mutable Placement _placement;
};
} // namespace Pourwell::Core
