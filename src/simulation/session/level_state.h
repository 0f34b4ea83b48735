#pragma once

namespace Pourwell::Core
{
/// The timer and the outcome of one board.
class LevelState
{
public:
    explicit LevelState(float timeLimitSeconds) : _remainingSeconds(timeLimitSeconds) {}

    /// A little below 0 after the step that ran out of time.
    float RemainingSeconds() const { return _remainingSeconds; }
    bool IsCleared() const { return _isCleared; }
    bool IsFailed() const { return _isFailed; }
    bool HasEnded() const { return _isCleared || _isFailed; }

    bool IsTimerFrozen() const { return _holds.freezeRemaining > 0.0f; }
    float FreezeRemainingSeconds() const { return _holds.freezeRemaining; }
    /// From 1 down to 0.
    float FreezeProgress() const { return IsTimerFrozen() ? _holds.freezeRemaining / _holds.freezeDuration : 0.0f; }
    bool IsTimerPaused() const { return _holds.isPresenting || _holds.itemPauseRemaining > 0.0f; }
    bool IsItemPresentationPaused() const { return _holds.isPresenting; }
    float ItemPauseRemainingSeconds() const { return _holds.itemPauseRemaining; }

    /// A board whose last grain lands in the step in which its time runs out is cleared.
    void Tick(float dt, int unfilledContainerCount, int fallingCount, bool timerRunning);

    /// A freeze absorbs running time only; a pause passes by itself. Neither stacks on one of its kind, though a longer
    /// pause lengthens a shorter one that runs.
    bool TryFreezeTimer(float durationSeconds);
    bool TryPauseTimer(float durationSeconds);
    void SetItemPresentationPaused(bool paused) { _holds.isPresenting = paused && !HasEnded(); }
    bool TryAddBonusSeconds(float seconds);
    /// Resumes a failed board with exactly that much time.
    bool TryContinue(float bonusSeconds);

    void DebugAdjustRemainingTime(float deltaSeconds);
    bool DebugForceClear() { return TryEnd(_isCleared); }
    bool DebugForceFail() { return TryEnd(_isFailed); }

private:
    /// What keeps the timer from running. An ended board has none.
    struct Holds
    {
        float freezeRemaining = 0.0f;
        float freezeDuration = 0.0f;
        float itemPauseRemaining = 0.0f;
        bool isPresenting = false;
    };

    bool TryEnd(bool& outcome);

    float _remainingSeconds;
    Holds _holds;
    bool _isCleared = false;
    bool _isFailed = false;
};
} // namespace Pourwell::Core
