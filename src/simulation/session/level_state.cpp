/*
 * Runs a board's countdown, with two holds that keep time from being taken off it, and settles the
 * outcome. Every ending goes through TryEnd, so the first one wins and later ticks do nothing
 * until TryContinue reopens a failed board.
 */
#include "simulation/session/level_state.h"

namespace Pourwell::Core
{
void LevelState::Tick(float dt, int unfilledContainerCount, int fallingCount, bool timerRunning)
{
    if (HasEnded())
        return;
    // The pause is taken off the step first, then the freeze. With dt 0.5, a pause of 0.2 and a
    // freeze of 0.1, run is 0.3, absorbed is 0.1 and the clock loses 0.2.
    const float run = timerRunning && !_holds.isPresenting ? std::max(0.0f, dt - _holds.itemPauseRemaining) : 0.0f;
    const float absorbed = std::min(run, _holds.freezeRemaining);
    _holds.freezeRemaining -= absorbed;
    // Must follow the computation of run, which needs the pause as it stood when the step began.
    _holds.itemPauseRemaining = std::max(0.0f, _holds.itemPauseRemaining - dt);
    _remainingSeconds -= run - absorbed;

    if (unfilledContainerCount == 0 && fallingCount == 0)
        TryEnd(_isCleared);
    else if (_remainingSeconds <= 0.0f)
        TryEnd(_isFailed);
}

bool LevelState::TryFreezeTimer(float durationSeconds)
{
    if (HasEnded() || durationSeconds <= 0.0f || IsTimerFrozen())
        return false;
    _holds.freezeRemaining = durationSeconds;
    _holds.freezeDuration = durationSeconds;
    return true;
}

// A pause never stacks on one that runs, but a longer one lengthens it: an item started during another's short pause
// still holds the clock for the whole of its own work.
bool LevelState::TryPauseTimer(float durationSeconds)
{
    if (HasEnded() || durationSeconds <= 0.0f || durationSeconds <= _holds.itemPauseRemaining)
        return false;
    _holds.itemPauseRemaining = durationSeconds;
    return true;
}

bool LevelState::TryAddBonusSeconds(float seconds)
{
    if (_isFailed || seconds <= 0.0f)
        return false;
    _remainingSeconds += seconds;
    return true;
}

bool LevelState::TryContinue(float bonusSeconds)
{
    if (!_isFailed || bonusSeconds <= 0.0f)
        return false;
    // The holds were already cleared when the board failed, so the clock resumes with none left
    // over.
    _isFailed = false;
    _remainingSeconds = bonusSeconds;
    return true;
}

void LevelState::DebugAdjustRemainingTime(float deltaSeconds)
{
    if (!HasEnded())
        _remainingSeconds = std::max(0.0f, _remainingSeconds + deltaSeconds);
}

// The outcome is a reference to one of the two flags that HasEnded reads, so setting it also
// blocks any second ending.
bool LevelState::TryEnd(bool& outcome)
{
    if (HasEnded())
        return false;
    outcome = true;
    _holds = {};
    return true;
}
} // namespace Pourwell::Core
