/*
 * Shortens the blocked route of each undocked rocket by one step whenever a container is filled.
 * The system blocks the routes at the start, and later unblocks the cells that Advance hands back.
 */
#include "simulation/gimmicks/rocket_dock_system.h"

#include "base/format.h"
#include "simulation/board/board_grid.h"

namespace Pourwell::Core
{
RocketDockModel::RocketDockModel(const RocketDockSpec& spec) : _id(spec.Id), _route(spec.Route)
{
    if (CountOf(_route) < RocketCells)
        throw ArgumentError(Format("Rocket '{0}' route is too short", _id));
}

std::vector<CellPos> RocketDockModel::OccupiedCells() const
{
    if (IsDocked())
        return {};
    return {_route.begin() + _backIndex, _route.end()};
}

std::vector<CellPos> RocketDockModel::Advance()
{
    std::vector<CellPos> freed = OccupiedCells();
    ++_backIndex;
    // Before docking just the former back cell is freed. A route of 4 cells frees cell 0 on the
    // first fill and cells 1 to 3 on the second, which docks it.
    if (!IsDocked())
        freed.resize(1);
    return freed;
}

void RocketDockModel::RaiseAdvanced()
{
    Advanced.Raise(*this);
    if (IsDocked())
        Docked.Raise(*this);
}

RocketDockSystem::RocketDockSystem(std::span<const RocketDockSpec> specs, BoardGrid& board) : _board(board)
{
    for (const RocketDockSpec& spec : specs)
    {
        _rockets.push_back(std::make_shared<RocketDockModel>(spec));
        _board.SetBlocked(_rockets.back()->OccupiedCells());
    }
}

void RocketDockSystem::NotifyContainerFilled()
{
    auto moving = _rockets;
    // Another step would take a docked rocket past zero steps remaining, and IsDocked would turn
    // false again.
    std::erase_if(moving, [](const auto& rocket) { return rocket->IsDocked(); });
    for (const auto& rocket : moving)
        _board.ClearBlocked(rocket->Advance());
    for (const auto& rocket : moving)
        rocket->RaiseAdvanced();
}
} // namespace Pourwell::Core
