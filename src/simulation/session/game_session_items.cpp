// A GameSession's side of the items.
#include "simulation/session/game_session.h"

namespace Pourwell::Core
{
std::optional<ItemBlockReason> GameSession::GetFreezeTimerBlockReason() const
{
    return IsTimerFrozen() ? std::optional(ItemBlockReason::AlreadyActive) : std::nullopt;
}

std::optional<ItemBlockReason> GameSession::GetSplitBlockReason(int containerId) const
{
    return _splitter.GetBlockReason(containerId);
}

bool GameSession::TrySplitContainer(int containerId)
{
    if (!CanSplitContainer(containerId))
        return false;
    // Held here because the pieces replace the source, while the listeners and AnnouncePiece still
    // read it.
    const std::shared_ptr<ContainerModel> source = ResolveContainer(containerId);
    // This path makes no pieces and raises no removal: the container keeps its id, links and
    // contacts.
    if (source->IsHidden())
        return source->Gimmicks().TryReduceHidden();

    const ContainerList pieces = _splitter.TryReplaceWithPieces(*source);
    if (pieces.empty())
        return false;
    // Every piece is watched and counted before the first is announced, so that a listener never
    // meets a half-prepared sibling.
    for (const std::shared_ptr<ContainerModel>& piece : pieces)
    {
        WatchContainer(*piece);
        // A piece can arrive already past its first stage, and the session was not yet listening
        // when that happened. Its first requirement is therefore added here: a piece at stage
        // index 1 whose first stage required 12 adds 12.
        _completedRequired += piece->ActiveStageIndex() > 0 ? piece->StageRequiredAt(0) : 0;
    }
    _suction.ClearContact(containerId);
    if (const std::shared_ptr<ContainerLinkGroup> group = _links.GroupFor(containerId))
        _links.Dissolve(group->Id(), ContainerLinkDissolveReason::Split, containerId);

    // Pieces inherit the touch, so they go on drawing without being touched again.
    if (IsTouched(containerId))
    {
        for (const std::shared_ptr<ContainerModel>& piece : pieces)
            _touchedContainerIds.insert(piece->Id());
    }
    // Read before the announcements, as it decides whether each piece tries to reserve completion
    // icons in the source's place.
    const bool wasWaiting = _transfers.StopWaiting(containerId);
    ContainerRemoved.Raise(*source);
    for (const std::shared_ptr<ContainerModel>& piece : pieces)
        AnnouncePiece(*piece, *source, wasWaiting);
    return true;
}

void GameSession::AnnouncePiece(ContainerModel& piece, const ContainerModel& source, bool sourceWasWaiting)
{
    const bool hasAdvanced = piece.ActiveStageIndex() > 0;
    _colorPaths.Inherit(piece, source);
    if (hasAdvanced)
        _colorPaths.NotifyPassColorChanged(piece, piece.StageColorAt(piece.ActiveStageIndex() - 1));
    // Listeners hear of the piece before they hear that it advanced or filled.
    ContainerSpawned.Raise(piece);
    // Calls the Notify method and not OnContainerStageAdvanced, which would add the first
    // requirement a second time.
    if (hasAdvanced)
        NotifyContainerStageAdvanced(piece);
    if (piece.IsFull())
        NotifyContainerFilled(piece);
    if (sourceWasWaiting)
        _transfers.TryReserveCompletionIcons(piece);
}

// The order of the tests decides the answer: a container both frozen and locked reports Frozen.
std::optional<ItemBlockReason> GameSession::GetFocusedFillBlockReason(int containerId) const
{
    const ContainerModel* container = _containers.Find(containerId);
    if (!container || !container->IsCommitted() || container->IsFull() || container->IsStone())
        return ItemBlockReason::InvalidTarget;
    if (container->IsFrozen())
        return ItemBlockReason::Frozen;
    if (container->Gimmicks().IsLocked())
        return ItemBlockReason::Locked;
    return _focusedFill.GetBlockReason(containerId);
}

bool GameSession::TryStartFocusedFill(int containerId, float durationSeconds, bool sweep)
{
    if (_focusedFill.TryStart(containerId, durationSeconds, sweep) == 0)
        return false;
    // Pauses for the duration the fill system reports, not for the one asked for.
    _state.TryPauseTimer(_focusedFill.LastDurationSeconds());
    if (_focusedFill.LastFrameLaunchCount() > 0)
        DiruSuctioned.Raise(_focusedFill.LastFrameLaunchCount());
    return true;
}

void GameSession::PrepareVacuumRoom()
{
    _vacuum.PrepareLaunchRoom();
    size_t largest = 0;
    for (const std::shared_ptr<ContainerModel>& container : Containers())
    {
        container->PrepareRoomToReceive();
        largest = std::max(largest, static_cast<size_t>(container->Capacity()));
    }
    // The grains of a landing are handed over through this list, which holds at most a container's worth.
    _arrivingGrains.resize(std::max(_arrivingGrains.size(), largest));
    // Clearing a vector keeps its capacity, so a later resize up to the largest container's
    // capacity allocates nothing.
    _arrivingGrains.clear();
}

bool GameSession::TryStartVacuum(int containerId, float durationSeconds)
{
    if (_vacuum.TryStart(containerId, durationSeconds) == 0)
        return false;
    if (_vacuum.LastFrameLaunchCount() > 0)
        DiruSuctioned.Raise(_vacuum.LastFrameLaunchCount());
    _state.TryPauseTimer(durationSeconds);
    return true;
}

// For an item other than these three, each test fails and the answer is false.
bool GameSession::HasAnyItemTarget(DiruItemType item) const
{
    const auto isTarget = [&](int id) {
        return (item == DiruItemType::Vacuum && CanUseVacuum(id)) ||
               (item == DiruItemType::FocusedFill && CanFocusedFill(id)) ||
               (item == DiruItemType::Split && CanSplitContainer(id));
    };
    return std::ranges::any_of(Containers(), isTarget, &ContainerModel::Id);
}
} // namespace Pourwell::Core
