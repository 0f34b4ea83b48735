#pragma once

#include "game_scene/root/board_scope.h"

namespace Pourwell::Game
{
/// Shows the keys, clocks, scissors and hammers that full containers send out. The session decides what they do and
/// when they arrive.
class TransferFlights final : public BoardCollaborator
{
public:
    using BoardCollaborator::BoardCollaborator;

    /// Set by the HUD: where in the world its timer is. Without it a clock does not fly.
    std::function<std::optional<Vec2>()> TimerWorldPosition;

    /// Keeps what a full container carries, as its transfer may start after the view has gone.
    void RetainWaitingTransferVisuals(View::ContainerView& view);

private:
    using Pieces = std::map<int, Ref<SceneObject>>;

    void OnCreate() override;
    void OnKeyTransferStarted(const Core::PendingKeyTransfer& transfer);
    void OnTimeBonusTransferStarted(const Core::PendingTimeBonusTransfer& transfer);
    void OnTimeBonusTransferCompleted(const Core::PendingTimeBonusTransfer& transfer);
    void OnScissorsTransferStarted(const Core::PendingScissorsTransfer& transfer);
    void OnScissorsTransferCompleted(const Core::PendingScissorsTransfer& transfer);
    void OnScissorsFizzled(Core::ContainerModel& source);
    void OnHammerTransferStarted(const Core::PendingHammerTransfer& transfer);
    void ClearPieces();

    // All by the id of the container that they came from.
    Pieces _waitingKeys;
    std::map<int, Vec2> _waitingHammerPositions;
    Pieces _timeClockFlights;
    Pieces _scissorsFlights;
};
} // namespace Pourwell::Game
