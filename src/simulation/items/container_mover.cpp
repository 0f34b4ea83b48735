/*
 * Moves containers, singly or as link groups, while keeping the board, the models, the registry
 * and the colour paths in step. A drag lifts containers off the board, tests deltas as it goes and
 * ends in TryCommitAll, which serves plain drops and portal exits alike. A plain drop stays in the
 * component that the registry holds, while a portal move takes the component found at its
 * destination. Tests and commits fill the same scratch Placement.
 */
#include "simulation/items/container_mover.h"

#include "base/log.h"

namespace Pourwell::Core
{
ContainerMover::ContainerMover(ContainerRegistry& containers, BoardGrid& board, const ContainerLinkSystem& links,
                               ColorPathSystem& colorPaths, const PortalNetwork& portals)
    : _containers(containers), _board(board), _links(links), _colorPaths(colorPaths), _portals(portals)
{
}

// The component test guards the dereference, so the registry must give a negative component for an
// id that it can't find. Link groups are left to TryCommitContainer.
bool ContainerMover::CanPlaceContainer(int id, CellPos origin) const
{
    const ContainerModel* container = _containers.Find(id);
    const int component = _containers.ComponentOf(id);
    return component >= 0 && _board.CanPlaceInComponent(id, origin, container->Shape().Cells, component) &&
           _colorPaths.Allows(*container, origin);
}

bool ContainerMover::TryCommitContainer(int id, CellPos origin)
{
    if (_links.GroupFor(id) || !CanPlaceContainer(id, origin))
        return false;
    ContainerModel& container = *_containers.Find(id);
    // TryCommitAll works with deltas, so the wanted origin becomes one: from (2, 3) to (5, 3)
    // gives (3, 0).
    return TryCommitAll({container.shared_from_this()}, origin - container.Origin(), _containers.ComponentOf(id));
}

void ContainerMover::PickUpContainer(int id)
{
    if (ContainerModel* container = _containers.Find(id); container && !_links.GroupFor(id))
        Lift(*container);
}

void ContainerMover::PickUpGroup(std::string_view groupId)
{
    if (const std::shared_ptr<ContainerLinkGroup> group = MovableGroup(groupId))
    {
        for (const std::shared_ptr<ContainerModel>& member : group->Members())
            Lift(*member);
    }
}

bool ContainerMover::CanPlaceGroup(std::string_view groupId, CellPos delta) const
{
    const std::shared_ptr<ContainerLinkGroup> group = MovableGroup(groupId, delta);
    return group && Fits(group->Members(), delta);
}

bool ContainerMover::TryCommitGroup(std::string_view groupId, CellPos delta)
{
    const std::shared_ptr<ContainerLinkGroup> group = MovableGroup(groupId, delta);
    if (!group)
        return false;
    // The first member's component stands for the whole group, which must therefore have at least
    // one member.
    const int firstId = group->Members().front()->Id();
    const int component = _containers.ComponentOf(firstId);
    if (component < 0)
    {
        Log::Error("[GameSession] 맞물림 덩어리 {0}: 멤버 {1}의 구조 연결 요소가 없어 이동할 수 없다 (로드 시 보드 "
                   "커밋 실패).",
                   groupId, firstId);
        return false;
    }
    return PathsAllow(group->Members(), delta) && TryCommitAll(group->Members(), delta, component);
}

void ContainerMover::NotifyDragged(const ContainerList& models, CellPos deltaMin, CellPos deltaMax)
{
    for (const std::shared_ptr<ContainerModel>& model : models)
        _colorPaths.NotifyDragged(*model, model->Origin() + deltaMin, model->Origin() + deltaMax);
}

PortalPushResult ContainerMover::EvaluatePortalPush(const ContainerList& models, CellPos delta, PortalWall wall) const
{
    if (!_portals.HasAny() || models.empty())
        return PortalPushResult::None();
    const ContainerModel& first = *models.front();
    const std::shared_ptr<ContainerLinkGroup> group = _links.GroupFor(first.Id());
    if (!(group ? group->CanDrag() : first.CanDrag()))
        return PortalPushResult::None();

    std::vector<CellPos> cells;
    for (const std::shared_ptr<ContainerModel>& model : models)
        std::ranges::copy(model->Shape().CellsAt(model->Origin() + delta), std::back_inserter(cells));

    const ContainerMoveAxis axis = (group ? group->MoveAxis() : first.MoveAxis()).value_or(ContainerMoveAxis::None);
    // An exit is measured from the dragged position, while CanRelocate counts from the committed
    // origins. With a drag of (2, 0) and an exit of (5, 0) it tests (7, 0).
    const auto exitFits = [&](CellPos exit) { return CanRelocate(models, delta + exit); };
    const auto isFree = [&](CellPos cell) { return IsPortalPathFree(models, cell); };
    const PortalPushResult result = _portals.Evaluate(cells, wall, axis, exitFits, isFree);
    // TryPortalTransit passes ExitDelta straight to TryRelocate, so the drag is added here to make
    // the result count from the committed origins.
    return result.Kind == PortalPushKind::NotAtEntrance ? result : result.Offset(delta);
}

std::optional<PortalPushResult> ContainerMover::TryPortalTransit(const ContainerList& models, CellPos delta,
                                                                 PortalWall wall)
{
    const PortalPushResult result = EvaluatePortalPush(models, delta, wall);
    if (result.Kind != PortalPushKind::CanEnter || !TryRelocate(models, result.ExitDelta))
        return std::nullopt;
    return result;
}

// The containers must all land in one component, which may differ from their present one. The
// empty list is refused before front() is reached, and TryRelocate relies on that too.
bool ContainerMover::CanRelocate(const ContainerList& models, CellPos delta) const
{
    if (models.empty() || std::ranges::any_of(models, &ContainerModel::IsSealed) || !Fits(models, delta))
        return false;
    const int component = ComponentAfter(*models.front(), delta);
    const auto arrivesThere = [&](const auto& model) { return ComponentAfter(*model, delta) == component; };
    return component >= 0 && std::ranges::all_of(models, arrivesThere);
}

bool ContainerMover::TryRelocate(const ContainerList& models, CellPos delta)
{
    return CanRelocate(models, delta) && TryCommitAll(models, delta, ComponentAfter(*models.front(), delta));
}

// The three lists run in parallel, and the returned reference points at the shared member. Another
// call overwrites the result, even from a const method, so use it up before asking again.
const ContainerMover::Placement& ContainerMover::Place(const ContainerList& models, CellPos delta) const
{
    _placement.ids.clear();
    _placement.origins.clear();
    _placement.shapes.clear();
    for (const std::shared_ptr<ContainerModel>& model : models)
    {
        _placement.ids.push_back(model->Id());
        _placement.origins.push_back(model->Origin() + delta);
        _placement.shapes.emplace_back(model->Shape().Cells);
    }
    return _placement;
}

std::shared_ptr<ContainerLinkGroup> ContainerMover::MovableGroup(std::string_view groupId, CellPos delta) const
{
    std::shared_ptr<ContainerLinkGroup> group = _links.LiveGroup(groupId);
    if (!group || !group->CanDrag())
        return nullptr;
    // A Horizontal group accepts (3, 0) but not (3, 1). The default zero delta passes on either
    // axis, so PickUpGroup tests only whether the group can be dragged.
    const bool leavesAxis = (group->MoveAxis() == ContainerMoveAxis::Horizontal && delta.y != 0) ||
                            (group->MoveAxis() == ContainerMoveAxis::Vertical && delta.x != 0);
    return leavesAxis ? nullptr : group;
}

bool ContainerMover::PathsAllow(const ContainerList& models, CellPos delta) const
{
    return std::ranges::all_of(models,
                               [&](const auto& model) { return _colorPaths.Allows(*model, model->Origin() + delta); });
}

bool ContainerMover::Fits(const ContainerList& models, CellPos delta) const
{
    const Placement& placement = Place(models, delta);
    return _board.CanPlaceMany(placement.ids, placement.origins, placement.shapes) && PathsAllow(models, delta);
}

int ContainerMover::ComponentAfter(const ContainerModel& model, CellPos delta) const
{
    return _board.ComponentForShape(model.Origin() + delta, model.Shape().Cells);
}

bool ContainerMover::IsPortalPathFree(const ContainerList& models, CellPos cell) const
{
    const int owner = _board.OwnerAt(cell);
    // A cell held by one of the moving containers counts as free, so they don't block their own
    // way.
    return _board.InBounds(cell) &&
           (owner == BoardGrid::NoOwner || std::ranges::find(models, owner, &ContainerModel::Id) != models.end());
}

bool ContainerMover::TryCommitAll(const ContainerList& models, CellPos delta, int component)
{
    const Placement& placement = Place(models, delta);
    // The board decides first: when it refuses, no model or registry entry has been touched.
    if (!_board.TryCommitManyInComponent(placement.ids, placement.origins, placement.shapes, component))
        return false;
    for (const std::shared_ptr<ContainerModel>& model : models)
    {
        model->Commit(model->Origin() + delta);
        _containers.SetComponent(model->Id(), component);
    }
    // This is a second loop so that the colour paths hear of the first container only when all of
    // them are in their new places.
    for (const std::shared_ptr<ContainerModel>& model : models)
        _colorPaths.NotifyCommitted(*model);
    return true;
}

// The registry keeps the component, and TryCommitContainer and TryCommitGroup rely on it when the
// lifted container is put down again.
void ContainerMover::Lift(ContainerModel& container)
{
    _board.Remove(container.Id());
    container.Uncommit();
}
} // namespace Pourwell::Core
