/*
 * Turns the icons of completed containers into timed transfers. A reservation marks the icon on
 * its container, adds a transfer to a list and raises the started event; Step runs the time down
 * and applies the effect on landing. Containers with an unspent key or hammer are held in a
 * waiting map and tried again at the start of each Step. Keys in flight count against their lock,
 * so that no more keys set out than it can still take.
 */
#include "simulation/session/completion_transfers.h"

namespace Pourwell::Core
{
namespace
{
/// Ids rise along the list, so the first match has the lowest.
template <typename Matches>
ContainerModel* FirstContainer(const ContainerRegistry& containers, Matches matches)
{
    const auto found = std::ranges::find_if(containers.All(), [&](const auto& each) { return matches(*each); });
    return found != containers.All().end() ? found->get() : nullptr;
}

// Copies the transfer before the erase, which would otherwise leave a reference to a moved or
// destroyed element.
template <typename Transfer>
Transfer TakeAt(std::vector<Transfer>& transfers, int index)
{
    const Transfer transfer = transfers[index];
    transfers.erase(transfers.begin() + index);
    return transfer;
}

// After a landing the next transfer slides into the same index, so the index moves on only when
// nothing was taken out. A transfer has left the list before land runs, so its handlers no longer
// see it as pending.
template <typename Transfer, typename Land>
void StepInOrder(std::vector<Transfer>& transfers, float dt, Land land)
{
    for (int index = 0; index < CountOf(transfers);)
    {
        if (transfers[index].Advance(dt))
            land(TakeAt(transfers, index));
        else
            ++index;
    }
}
} // namespace

CompletionTransfers::CompletionTransfers(const ContainerRegistry& containers, WallSystem& walls, LevelState& state,
                                         GameSessionEvents& events)
    : _containers(containers), _state(state), _events(events), _hammers(walls)
{
    // These handlers keep a reference to the events, which must therefore outlive the hammer
    // system.
    _hammers.Started.Add(
        [&events](const PendingHammerTransfer& hammer) { events.HammerTransferStarted.Raise(hammer); });
    _hammers.Completed.Add(
        [&events](const PendingHammerTransfer& hammer) { events.HammerTransferCompleted.Raise(hammer); });
}

// Counts what is in flight. A container that merely waits for a target does not count.
bool CompletionTransfers::HasPending() const
{
    return !_keys.empty() || _hammers.PendingCount() > 0 || !_timeBonuses.empty() || !_scissors.empty();
}

// A lock with 2 remaining and 2 keys on their way is passed over, and a third key goes to the next
// lock of that grade.
ContainerModel* CompletionTransfers::FindAvailableLock(LockGrade grade) const
{
    return FirstContainer(_containers, [&](const ContainerModel& each) {
        return !each.IsSealed() && each.Gimmicks().LockGrade() == grade &&
               each.Gimmicks().LockRemaining() > PendingReservationsFor(each.Id());
    });
}

int CompletionTransfers::PendingReservationsFor(int targetContainerId) const
{
    return static_cast<int>(std::ranges::count(_keys, targetContainerId, &PendingKeyTransfer::TargetContainerId));
}

void CompletionTransfers::TryReserveCompletionIcons(ContainerModel& source)
{
    TryReserveKeyTransfer(source);
    _hammers.TryReserve(source);
    // Keys and hammers leave after any completed stage, time bonuses and scissors only once the
    // container is full.
    if (source.IsFull())
    {
        TryReserveTimeBonusTransfer(source);
        TryReserveScissorsTransfer(source);
    }

    const ContainerGimmicks& gimmicks = source.Gimmicks();
    // Read after the attempts above, so an icon that they have used up no longer keeps the
    // container waiting.
    if ((gimmicks.HasKey() && !gimmicks.IsKeyConsumed()) || (gimmicks.HasHammer() && !gimmicks.IsHammerConsumed()))
        _waiting[source.Id()] = source.shared_from_this();
    else
        StopWaiting(source.Id());
}

void CompletionTransfers::Step(float dt)
{
    // Comes first, so a key that finds its lock now already advances in this step.
    RetryCompletionIcons();
    StepKeyTransfers(dt);
    _hammers.Step(dt);
    StepInOrder(_timeBonuses, dt, [this](const auto& transfer) { GrantTimeBonus(transfer); });
    StepInOrder(_scissors, dt, [this](const auto& transfer) { CutRope(transfer); });
}

void CompletionTransfers::CompleteTimeBonusTransfersOnClear()
{
    // Steps by a whole flight, so each bonus lands at once, however far it has come. Keys, hammers
    // and scissors are left as they are.
    StepInOrder(_timeBonuses, TimeBonusTransferDurationSeconds,
                [this](const auto& transfer) { GrantTimeBonus(transfer); });
}

void CompletionTransfers::TryReserveKeyTransfer(ContainerModel& source)
{
    ContainerGimmicks& gimmicks = source.Gimmicks();
    const ContainerModel* lock = gimmicks.HasKey() ? FindAvailableLock(gimmicks.KeyGrade()) : nullptr;
    // The lock is looked for before the key is reserved: without a lock the key stays unspent and
    // can be tried again.
    if (!lock || !gimmicks.TryReserveKey())
        return;
    const PendingKeyTransfer transfer{{source.Id(), KeyTransferDurationSeconds}, lock->Id(), gimmicks.KeyGrade()};
    _keys.push_back(transfer);
    _events.KeyTransferStarted.RaiseGuarded(transfer);
}

void CompletionTransfers::TryReserveTimeBonusTransfer(ContainerModel& source)
{
    if (!source.Gimmicks().TryReserveTimeBonus())
        return;
    const PendingTimeBonusTransfer transfer{{source.Id(), TimeBonusTransferDurationSeconds},
                                            source.Gimmicks().TimeBonusSeconds()};
    _timeBonuses.push_back(transfer);
    _events.TimeBonusTransferStarted.RaiseGuarded(transfer);
}

// The scissors are reserved before a rope is looked for, the reverse of a key. If no other
// unfilled container has a free rope of that colour, they are spent and fizzle.
void CompletionTransfers::TryReserveScissorsTransfer(ContainerModel& source)
{
    if (!source.Gimmicks().TryReserveScissors())
        return;
    const ColorType color = *source.Gimmicks().ScissorsColor();
    ContainerModel* target = FirstContainer(_containers, [&](const ContainerModel& each) {
        return &each != &source && !each.IsFull() && each.Gimmicks().HasAvailableRope(color);
    });
    const std::optional<int> rope = target ? target->Gimmicks().TryReserveRope(color) : std::nullopt;
    if (!rope)
    {
        _events.ScissorsFizzled.RaiseGuarded(source);
        return;
    }
    const PendingScissorsTransfer transfer{{source.Id(), ScissorsTransferDurationSeconds}, target->Id(), *rope, color};
    _scissors.push_back(transfer);
    _events.ScissorsTransferStarted.RaiseGuarded(transfer);
}

void CompletionTransfers::RetryCompletionIcons()
{
    // Each try may take its container off the list, so the walk goes by id.
    for (auto next = _waiting.begin(); next != _waiting.end();)
    {
        // This copy keeps the container alive if the try erases its entry, and its id then still
        // gives the next place in the map.
        const std::shared_ptr<ContainerModel> source = next->second;
        TryReserveCompletionIcons(*source);
        next = _waiting.upper_bound(source->Id());
    }
}

void CompletionTransfers::StepKeyTransfers(float dt)
{
    // Walks backwards, so that removing a landed key does not shift those still to be visited.
    for (int index = CountOf(_keys) - 1; index >= 0; --index)
    {
        ContainerModel* lock = _containers.Find(_keys[index].TargetContainerId);
        // While its lock is sealed, a key does not advance at all, and it goes on from the same
        // point later. If the lock is gone, the key still flies and completes without effect.
        if ((lock && lock->IsSealed()) || !_keys[index].Advance(dt))
            continue;
        const PendingKeyTransfer transfer = TakeAt(_keys, index);
        if (lock)
            lock->Gimmicks().ApplyKeyToLock();
        _events.KeyTransferCompleted.Raise(transfer);
    }
}

void CompletionTransfers::GrantTimeBonus(const PendingTimeBonusTransfer& transfer)
{
    // The total counts only the bonuses that the level state accepted, while the completed event
    // is raised either way.
    if (_state.TryAddBonusSeconds(static_cast<float>(transfer.BonusSeconds)))
        _grantedTimeBonusSeconds += transfer.BonusSeconds;
    _events.TimeBonusTransferCompleted.RaiseGuarded(transfer);
}

void CompletionTransfers::CutRope(const PendingScissorsTransfer& transfer)
{
    // The target may have filled or gone during the flight; then nothing is cut, but the transfer
    // still completes.
    if (ContainerModel* target = _containers.Find(transfer.TargetContainerId); target && !target->IsFull())
        target->Gimmicks().CutRope(transfer.RopeIndex);
    _events.ScissorsTransferCompleted.RaiseGuarded(transfer);
}
} // namespace Pourwell::Core
