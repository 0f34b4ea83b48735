/*
 * Plays planner moves on the live session and answers whether the session would accept them.
 * TryPlay checks a move with FitsRealBoard, commits it through TryCommit, then starts the session,
 * touches the leader and hands over the frame contacts of each member. It also notes each member's
 * progress at that moment, so that a later call to Progress can show whether anything has arrived
 * since.
 */
#include "authoring/replay/replay_board.h"

#include "simulation/session/game_session.h"

namespace Pourwell::Authoring
{
using namespace Core;

bool ReplayBoardBase::FitsRealBoard(PlanMove move) const
{
    if (move.IsTouchOnly())
        return true;
    const ContainerModel& leader = *_projector.ContainerAt(move.Leader);
    if (const auto group = _session.Links().GroupFor(leader.Id()))
    {
        return _session.CanPlaceGroup(group->Id(), move.Delta) ||
               (group->CanDrag() && _session.Portals().HasAny() && _session.CanRelocate(group->Members(), move.Delta));
    }
    return leader.CanDrag() &&
           _session.Board().CanPlace(leader.Id(), leader.Origin() + move.Delta, leader.Shape().Cells);
}

std::optional<int> ReplayBoardBase::WasPlaced(int containerId) const
{
    const auto found = _placedProgress.find(containerId);
    return found == _placedProgress.end() ? std::nullopt : std::optional(found->second);
}

// Requirements of the stages already passed are added on top, so the sum does not drop when a
// stage changes. With stages needing 4 and 6, the second one active, 2 collected and 1 in flight,
// the result is 4 + 2 + 1 = 7.
int ReplayBoardBase::Progress(const ContainerModel& container) const
{
    int progress = container.Collected() + _session.Pellets().PendingFor(container.Id());
    for (int stage = 0; stage < container.ActiveStageIndex(); ++stage)
        progress += container.StageRequiredAt(stage);
    return progress;
}

void ReplayBoardBase::ApplyAllContacts()
{
    for (const auto& container : _session.Containers())
        ApplyContacts(*container);
}

std::optional<ReplayBoardBase::Played> ReplayBoardBase::TryPlay(const PlanState& live, PlanMove move)
{
    const ContainerModel& leader = *_projector.ContainerAt(move.Leader);
    // Taken before the commit, which changes the leader's origin.
    const Played played{leader.Origin(), _session.Links().GroupFor(leader.Id()) != nullptr};
    if (!move.IsTouchOnly() && !(FitsRealBoard(move) && TryCommit(move)))
        return std::nullopt;

    _session.StartGame();
    _session.TouchContainer(leader.Id());
    for (const int member : PlanActionGenerator::Members(live, move.Leader))
    {
        const ContainerModel& container = *_projector.ContainerAt(member);
        ApplyContacts(container);
        _projector.MarkTouched(member);
        _placedProgress[member] = Progress(container);
    }
    return played;
}

bool ReplayBoardBase::TryCommit(PlanMove move)
{
    const auto& leader = _projector.ContainerAt(move.Leader);
    const auto tryPortals = [&](const ContainerList& moved) {
        return _session.Portals().HasAny() && _session.TryRelocate(moved, move.Delta);
    };
    if (const auto group = _session.Links().GroupFor(leader->Id()))
    {
        _session.PickUpGroup(group->Id());
        if (_session.TryCommitGroup(group->Id(), move.Delta) || tryPortals(group->Members()))
            return true;
        // A zero delta sets the picked-up group back where it was.
        _session.TryCommitGroup(group->Id(), {});
        return false;
    }
    // Copied before the pick-up, as both the target and the way back are reckoned from it.
    const CellPos from = leader->Origin();
    _session.PickUpContainer(leader->Id());
    if (_session.TryCommitContainer(leader->Id(), from + move.Delta) || tryPortals({leader}))
        return true;
    _session.TryCommitContainer(leader->Id(), from);
    return false;
}

void ReplayBoardBase::ApplyContacts(const ContainerModel& container)
{
    std::vector<FrameContact> contacts;
    _projector.Contacts().GetContacts(container.Shape(), container.CellGrains(), container.Origin(), contacts);
    _session.SetContainerContacts(container.Id(), contacts);
}
} // namespace Pourwell::Authoring
