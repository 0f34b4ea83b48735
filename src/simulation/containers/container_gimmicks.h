#pragma once

#include "base/event.h"
#include "simulation/containers/rope_layout.h"

#include <optional>
#include <vector>

namespace Pourwell::Core
{
/// One rope around a container.
struct RopeState
{
    ColorType Color = ColorType::None;
    RopeSlot Slot;
    /// Scissors are on their way to it.
    bool IsReserved = false;
    bool IsCut = false;

    ContainerMoveAxis Axis() const { return Slot.Axis; }
};

/// What a container's gimmicks start with.
struct ContainerGimmickSetup
{
    int IceCount = 0;
    int HiddenCount = 0;
    int LockCount = 0;
    Core::LockGrade LockGrade = Core::LockGrade::None;
    Core::LockGrade KeyGrade = Core::LockGrade::None;
    bool HasHammer = false;
    int AxisCountdown = 0;
    int TimeBonusSeconds = 0;
    std::vector<RopeState> Ropes;
    std::optional<ColorType> ScissorsColor;
};

/// The counters that hold a container back until other things happen on the board, its ropes, and the payloads that
/// it sends out once when it fills. Counters only fall; their events carry the new value.
class ContainerGimmicks
{
public:
    explicit ContainerGimmicks(ContainerGimmickSetup setup);

    int IceRemaining() const { return _iceRemaining; }
    int HiddenRemaining() const { return _hiddenRemaining; }
    int LockRemaining() const { return _lockRemaining; }
    int AxisCountdownRemaining() const { return _axisCountdownRemaining; }
    bool IsFrozen() const { return _iceRemaining > 0; }
    bool IsHidden() const { return _hiddenRemaining > 0; }
    bool IsLocked() const { return _lockRemaining > 0; }
    Core::LockGrade LockGrade() const { return _lockGrade; }
    /// Stays true after the countdown has run out.
    bool HasAxisCountdown() const { return _hasAxisCountdown; }

    Core::LockGrade KeyGrade() const { return _keyGrade; }
    bool HasKey() const { return _keyGrade != Core::LockGrade::None; }
    bool IsKeyConsumed() const { return _isKeyConsumed; }
    bool HasHammer() const { return _hasHammer; }
    bool IsHammerConsumed() const { return _isHammerConsumed; }
    int TimeBonusSeconds() const { return _timeBonusSeconds; }
    bool HasTimeBonus() const { return _timeBonusSeconds > 0; }
    bool IsTimeBonusConsumed() const { return _isTimeBonusConsumed; }
    std::optional<ColorType> ScissorsColor() const { return _scissorsColor; }
    bool HasScissors() const { return _scissorsColor.has_value(); }
    bool IsScissorsConsumed() const { return _isScissorsConsumed; }

    /// In the level's order, cut ones included.
    const std::vector<RopeState>& Ropes() const { return _ropes; }
    int RopesRemaining() const { return _ropesRemaining; }
    bool HasRopes() const { return _ropesRemaining > 0; }

    void OnOtherContainerFilled();
    bool TryReduceHidden();
    bool ApplyKeyToLock();

    /// Each succeeds once, and only when the container carries that payload.
    bool TryReserveKey();
    bool TryReserveHammer();
    bool TryReserveTimeBonus();
    bool TryReserveScissors();

    /// Whether a rope of the colour is neither cut nor reserved.
    bool HasAvailableRope(ColorType color) const;
    /// Reserves the outermost available rope of the colour and gives its index.
    std::optional<int> TryReserveRope(ColorType color);
    bool CutRope(int ropeIndex);

    Event<int> IceChanged;
    Event<int> HiddenChanged;
    Event<int> LockChanged;
    Event<int> AxisCountdownChanged;
    /// Carries the rope's index.
    Event<int> RopeCut;

private:
    std::optional<int> OutermostAvailableRope(ColorType color) const;

    int _iceRemaining;
    int _hiddenRemaining;
    int _lockRemaining;
    int _axisCountdownRemaining;
    int _timeBonusSeconds;
    Core::LockGrade _lockGrade;
    Core::LockGrade _keyGrade;
    bool _hasHammer;
    bool _hasAxisCountdown;
    std::optional<ColorType> _scissorsColor;
    std::vector<RopeState> _ropes;
    int _ropesRemaining;
    bool _isKeyConsumed = false;
    bool _isHammerConsumed = false;
    bool _isTimeBonusConsumed = false;
    bool _isScissorsConsumed = false;
};
} // namespace Pourwell::Core
