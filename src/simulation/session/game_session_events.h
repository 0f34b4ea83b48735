#pragma once

#include "base/event.h"
#include "simulation/items/pending_transfers.h"

namespace Pourwell::Core
{
class ContainerModel;
class GarageModel;
class WallModel;

/// What observers of a GameSession hear, in the midst of a step and after the change that it reports.
struct GameSessionEvents
{
    Event<ContainerModel&> ContainerFilled;
    /// A piece that the split item has made.
    Event<ContainerModel&> ContainerSpawned;
    Event<ContainerModel&> ContainerRemoved;
    Event<ContainerModel&> ContainerStageAdvanced;

    // These three carry a number of grains, never 0.
    Event<int> DiruSuctioned;
    Event<int> DiruReceived;
    Event<int> DiruMoved;

    Event<const PendingKeyTransfer&> KeyTransferStarted;
    Event<const PendingKeyTransfer&> KeyTransferCompleted;
    Event<const PendingHammerTransfer&> HammerTransferStarted;
    Event<const PendingHammerTransfer&> HammerTransferCompleted;
    Event<const PendingTimeBonusTransfer&> TimeBonusTransferStarted;
    Event<const PendingTimeBonusTransfer&> TimeBonusTransferCompleted;
    Event<const PendingScissorsTransfer&> ScissorsTransferStarted;
    Event<const PendingScissorsTransfer&> ScissorsTransferCompleted;
    /// The container's scissors found no rope.
    Event<ContainerModel&> ScissorsFizzled;

    Event<WallModel&> WallBroken;
    Event<GarageModel&> GarageOpened;
    Event<> Cleared;
    /// Again, if a continued board runs out of time again.
    Event<> Failed;
};
} // namespace Pourwell::Core
