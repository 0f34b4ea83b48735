#pragma once

#include "simulation/containers/container_model.h"
#include "simulation/gimmicks/wall_system.h"
#include "simulation/items/pending_transfers.h"

namespace Pourwell::Core
{
/// Flies hammers to the nearest wall that still needs one.
class HammerTransferSystem
{
public:
    static constexpr float TransferDurationSeconds = 0.5f;

    explicit HammerTransferSystem(WallSystem& walls) : _walls(walls) {}

    Event<const PendingHammerTransfer&> Started;
    Event<const PendingHammerTransfer&> Completed;

    /// The mean of its cells' centres, in board cells.
    static Vec2 BoardCenterOf(const ContainerModel& container);

    int PendingCount() const { return CountOf(_pending); }
    bool CanReserve(const ContainerModel& source) const;
    bool TryReserve(ContainerModel& source);
    /// A hammer waits while its wall cannot be hit.
    void Step(float deltaSeconds);

private:
    WallSystem& _walls;
    std::vector<PendingHammerTransfer> _pending;
};
} // namespace Pourwell::Core
