#pragma once

#include "simulation/containers/container_registry.h"
#include "simulation/items/hammer_transfer_system.h"
#include "simulation/session/game_session_events.h"
#include "simulation/session/level_state.h"

namespace Pourwell::Core
{
/// Sends the keys, hammers, time bonuses and scissors of completed containers on their way, and applies them when they
/// land. A key or hammer that finds no target yet keeps trying.
class CompletionTransfers
{
public:
    static constexpr float KeyTransferDurationSeconds = 0.5f;
    static constexpr float TimeBonusTransferDurationSeconds = 0.6f;
    static constexpr float ScissorsTransferDurationSeconds = 0.5f;

    CompletionTransfers(const ContainerRegistry& containers, WallSystem& walls, LevelState& state,
                        GameSessionEvents& events);

    const std::vector<PendingKeyTransfer>& Keys() const { return _keys; }
    const std::vector<PendingTimeBonusTransfer>& TimeBonuses() const { return _timeBonuses; }
    const std::vector<PendingScissorsTransfer>& Scissors() const { return _scissors; }
    bool HasPending() const;
    int GrantedTimeBonusSeconds() const { return _grantedTimeBonusSeconds; }

    /// The lock that a key of that grade would fly to, or null.
    ContainerModel* FindAvailableLock(LockGrade grade) const;
    int PendingReservationsFor(int targetContainerId) const;

    /// For a container that has completed a stage.
    void TryReserveCompletionIcons(ContainerModel& source);
    /// Returns whether it was waiting for a target.
    bool StopWaiting(int containerId) { return _waiting.erase(containerId) > 0; }
    void Step(float dt);
    void CompleteTimeBonusTransfersOnClear();

private:
    void TryReserveKeyTransfer(ContainerModel& source);
    void TryReserveTimeBonusTransfer(ContainerModel& source);
    void TryReserveScissorsTransfer(ContainerModel& source);
    void RetryCompletionIcons();
    void StepKeyTransfers(float dt);
    void GrantTimeBonus(const PendingTimeBonusTransfer& transfer);
    void CutRope(const PendingScissorsTransfer& transfer);

    const ContainerRegistry& _containers;
    LevelState& _state;
    GameSessionEvents& _events;
    HammerTransferSystem _hammers;
    std::vector<PendingKeyTransfer> _keys;
    std::vector<PendingTimeBonusTransfer> _timeBonuses;
    std::vector<PendingScissorsTransfer> _scissors;
    /// By id. They stay here after they have left the board.
    std::map<int, std::shared_ptr<ContainerModel>> _waiting;
    int _grantedTimeBonusSeconds = 0;
};
} // namespace Pourwell::Core
