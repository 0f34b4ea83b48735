/*
 * Reserves a wall for a container's hammer, counts the flight down and then strikes the wall.
 * TryReserve puts the transfer in a pending list and announces it; Step has to be called with the
 * elapsed time for it to land.
 */
#include "simulation/items/hammer_transfer_system.h"

namespace Pourwell::Core
{
Vec2 HammerTransferSystem::BoardCenterOf(const ContainerModel& container)
{
    const std::vector<CellPos>& cells = container.Shape().Cells;
    Vec2 sum;
    for (const CellPos cell : cells)
        sum += (container.Origin() + cell).ToVec2() + Vec2{0.5f, 0.5f};
    return cells.empty() ? sum : sum / static_cast<float>(cells.size());
}

bool HammerTransferSystem::CanReserve(const ContainerModel& source) const
{
    const auto takesHammer = [this](const auto& wall) {
        return wall->HasFreeCapacity() && _walls.CanReceiveHammer(wall->Id());
    };
    const ContainerGimmicks& gimmicks = source.Gimmicks();
    return gimmicks.HasHammer() && !gimmicks.IsHammerConsumed() && std::ranges::any_of(_walls.Walls(), takesHammer);
}

bool HammerTransferSystem::TryReserve(ContainerModel& source)
{
    const std::optional<std::string> wallId =
        CanReserve(source) ? _walls.TryReserveNearest(BoardCenterOf(source)) : std::nullopt;
    if (!wallId)
        return false;
    source.Gimmicks().TryReserveHammer();
    const PendingHammerTransfer transfer{{source.Id(), TransferDurationSeconds}, *wallId};
    _pending.push_back(transfer);
    Started.RaiseGuarded(transfer);
    return true;
}

void HammerTransferSystem::Step(float deltaSeconds)
{
    // Backwards, so that erasing a landed transfer does not shift those still to be visited.
    for (int index = PendingCount() - 1; index >= 0; --index)
    {
        // The wall is asked first, so that the countdown of a hammer stands still while its wall
        // cannot be hit.
        if (!_walls.CanReceiveHammer(_pending[index].TargetWallId) || !_pending[index].Advance(deltaSeconds))
            continue;
        // Taken off the list before the wall is struck, so that listeners of Completed no longer
        // find it pending.
        const PendingHammerTransfer transfer = std::move(_pending[index]);
        _pending.erase(_pending.begin() + index);
        _walls.ApplyHammer(transfer.TargetWallId);
        Completed.Raise(transfer);
    }
}
} // namespace Pourwell::Core
