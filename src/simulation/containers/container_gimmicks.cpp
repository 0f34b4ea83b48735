/*
 * Tracks what holds a container back and what it can still give out. Counters fall by one through
 * CountDown, which raises their event; payloads go out through ReserveOnce, which remembers that
 * they are gone. A rope takes two steps: TryReserveRope picks it, and CutRope, called with its
 * index, takes it off the count. CutRope does not ask for a reservation.
 */
#include "simulation/containers/container_gimmicks.h"

#include "base/numbers.h"

#include <utility>

namespace Pourwell::Core
{
namespace
{
bool CountDown(int& counter, const Event<int>& changed)
{
    // A counter at zero stays there and raises nothing, so listeners hear of reaching zero once.
    if (counter < 1)
        return false;
    changed.Raise(--counter);
    return true;
}

bool ReserveOnce(bool isCarried, bool& isConsumed)
{
    // The flag is set only when the payload is carried, as && skips the exchange otherwise.
    return isCarried && !std::exchange(isConsumed, true);
}
} // namespace

// Negative counts become zero. _ropesRemaining reads the moved-in _ropes, so it has to stay
// declared after it.
ContainerGimmicks::ContainerGimmicks(ContainerGimmickSetup setup)
    : _iceRemaining(std::max(setup.IceCount, 0)), _hiddenRemaining(std::max(setup.HiddenCount, 0)),
      _lockRemaining(std::max(setup.LockCount, 0)), _axisCountdownRemaining(std::max(setup.AxisCountdown, 0)),
      _timeBonusSeconds(std::max(setup.TimeBonusSeconds, 0)), _lockGrade(setup.LockGrade), _keyGrade(setup.KeyGrade),
      _hasHammer(setup.HasHammer), _hasAxisCountdown(setup.AxisCountdown > 0), _scissorsColor(setup.ScissorsColor),
      _ropes(std::move(setup.Ropes)), _ropesRemaining(CountOf(_ropes))
{
}

void ContainerGimmicks::OnOtherContainerFilled()
{
    // The lock is left out: only ApplyKeyToLock lowers it.
    CountDown(_iceRemaining, IceChanged);
    CountDown(_axisCountdownRemaining, AxisCountdownChanged);
    CountDown(_hiddenRemaining, HiddenChanged);
}

bool ContainerGimmicks::TryReduceHidden()
{
    return CountDown(_hiddenRemaining, HiddenChanged);
}

bool ContainerGimmicks::ApplyKeyToLock()
{
    return CountDown(_lockRemaining, LockChanged);
}

bool ContainerGimmicks::TryReserveKey()
{
    return ReserveOnce(HasKey(), _isKeyConsumed);
}

bool ContainerGimmicks::TryReserveHammer()
{
    return ReserveOnce(HasHammer(), _isHammerConsumed);
}

bool ContainerGimmicks::TryReserveTimeBonus()
{
    return ReserveOnce(HasTimeBonus(), _isTimeBonusConsumed);
}

bool ContainerGimmicks::TryReserveScissors()
{
    return ReserveOnce(HasScissors(), _isScissorsConsumed);
}

bool ContainerGimmicks::HasAvailableRope(ColorType color) const
{
    return OutermostAvailableRope(color).has_value();
}

std::optional<int> ContainerGimmicks::TryReserveRope(ColorType color)
{
    const std::optional<int> index = OutermostAvailableRope(color);
    // The mark makes the next call pick another rope, so two reservations never share one.
    if (index)
        _ropes[*index].IsReserved = true;
    return index;
}

bool ContainerGimmicks::CutRope(int ropeIndex)
{
    if (ropeIndex < 0 || ropeIndex >= CountOf(_ropes) || _ropes[ropeIndex].IsCut)
        return false;
    // Flag and count change before the event, so a listener reads the new state.
    _ropes[ropeIndex].IsCut = true;
    --_ropesRemaining;
    RopeCut.Raise(ropeIndex);
    return true;
}

std::optional<int> ContainerGimmicks::OutermostAvailableRope(ColorType color) const
{
    std::optional<int> outermost;
    for (int index = 0; index < CountOf(_ropes); ++index)
    {
        const RopeState& rope = _ropes[index];
        if (rope.Color != color || rope.IsCut || rope.IsReserved)
            continue;
        // Strictly greater, so of equal distances the lower index wins: distances 1, 3, 3 give
        // index 1.
        if (!outermost || rope.Slot.Distance > _ropes[*outermost].Slot.Distance)
            outermost = index;
    }
    return outermost;
}
} // namespace Pourwell::Core
