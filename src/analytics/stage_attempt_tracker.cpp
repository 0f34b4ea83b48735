/*
 * Follows one stage attempt from start to end and reports it. Begin starts Running; MarkFailure
 * and MarkClear freeze the attempt, a continue leads from failure back to Running, and the End
 * methods close it. Midgame ends come straight from Running. Play time is summed in spans between
 * a start mark and a stop, so pauses and failure screens are not counted. A small retry state is
 * saved at the start and end, so a repeated level can be numbered as a retry.
 */
#include "analytics/stage_attempt_tracker.h"

#include "analytics/analytics_event_validation.h"
#include "analytics/analytics_events.h"
#include "app/player/player_data.h"
#include "app/save/save_controller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/time.h"

namespace Pourwell::Analytics
{
using namespace AnalyticsEventValidation;

namespace
{
// StageEnd refuses a clear with any other fill rate, so this has to stay equal to the constant
// used there.
constexpr float FullFillRate = 100.0f;

// Calls in the wrong phase throw InvalidOperationError and are not ignored; the methods that
// tolerate a repeated call return before they get here.
void Require(bool condition, const char* misuse)
{
    if (!condition)
        throw InvalidOperationError(misuse);
}

void Increment(int& count)
{
    count = CheckedAdd(count, 1);
}
} // namespace

AnalyticsRetryState PlayerDataStageRetryStore::Load()
{
    return PlayerData::GetAnalyticsRetryState();
}

void PlayerDataStageRetryStore::SaveDurably(const AnalyticsRetryState& state)
{
    // The state has to be put into the player data first, because the save that follows is what
    // makes it last.
    PlayerData::SetAnalyticsRetryState(state.Level, state.Count, state.AttemptOpen, state.RetryPending);
    SaveController::SaveDurably();
}

// Both arguments may be empty: the retry state then lives in the player data, and the clock is
// Time::RealNow. Tracked times must all come from the one clock given here.
StageAttemptTracker::StageAttemptTracker(std::unique_ptr<IStageRetryStore> retryStore,
                                         std::function<double()> monotonicSeconds)
    : _retryStore(retryStore ? std::move(retryStore) : std::make_unique<PlayerDataStageRetryStore>()),
      _monotonicSeconds(monotonicSeconds ? std::move(monotonicSeconds) : Time::RealNow)
{
}

double StageAttemptTracker::CaptureMonotonicSeconds() const
{
    const double now = _monotonicSeconds();
    RequireFiniteNonNegative(now, "monotonicSeconds");
    return now;
}

// The checks and both clock readings come before the attempt is replaced, so a refused call leaves
// the phase and the former attempt as they were. Without startedAt the attempt starts now; with
// it, time already played counts, so a start at 12.0 called at 12.5 begins with half a second.
void StageAttemptTracker::Begin(int level, int timeLimit, std::string activeContents, std::optional<double> startedAt,
                                StageArenaContext arena, StageContentContext content)
{
    RequirePositive(level, "level");
    RequirePositive(timeLimit, "timeLimit");
    RequireText(activeContents, "activeContents");
    RequireFiniteNonNegative(startedAt.value_or(0.0), "startedAt");
    Require(!HasUnfinishedAttempt(), "A stage attempt is already active.");
    // Has to be read before SaveRetryState below, which overwrites the state it is derived from.
    const int retryCount = NextRetryCount(level);
    // The wall clock serves only as the id; durations are measured with the monotonic clock, and
    // the two are not mixed.
    const std::int64_t attemptId = WallClock::UnixMilliseconds();
    RequirePositive(attemptId, "attemptId");
    const double now = CaptureMonotonicSeconds();
    Require(startedAt.value_or(now) <= now, "The supplied stage start time is ahead of the monotonic clock.");

    // Replacing the whole payload also puts the counts, the duration and the drag time back to
    // their defaults. The contents are copied here because the start event below moves them away.
    _attempt = {.Level = level,
                .AttemptId = attemptId,
                .RetryCount = retryCount,
                .ActiveContents = activeContents,
                .Arena = arena,
                .Content = content};
    _runningSince = startedAt.value_or(now);
    _dragStartedAt.reset();
    _explicitlyPaused = false;
    _phase = AttemptPhase::Running;

    // Saved as open while the stage is still being played. If the app dies midway, the next Begin
    // of this level finds the flag and counts a retry.
    SaveRetryState({.Level = level, .Count = retryCount, .AttemptOpen = true});
    AnalyticsEvents::StageStart({.Level = level,
                                 .AttemptId = attemptId,
                                 .RetryCount = retryCount,
                                 .ActiveContents = std::move(activeContents),
                                 .TimeLimit = timeLimit,
                                 .Arena = arena,
                                 .Content = content,
                                 .DedOzavaRound = _dedOzavaRound});
}

void StageAttemptTracker::SetPaused(bool paused)
{
    Require(_phase != AttemptPhase::None, "No stage attempt has begun.");
    // A late pause after the end, or a repeated one, has no effect; before any attempt it throws.
    if (_phase == AttemptPhase::Ended || paused == _explicitlyPaused)
        return;
    // Pausing adds the time so far, and resuming moves the start mark to now. Running from 10,
    // paused at 14, resumed at 20 and cleared at 23 gives 4 + 3 = 7 seconds.
    if (IsTimerRunning())
        StopClock();
    else if (_phase == AttemptPhase::Running)
        _runningSince = ReadClockSinceResume();
    // In a frozen phase this flag is all that changes, and ResumeAfterContinue reads it later.
    _explicitlyPaused = paused;
}

void StageAttemptTracker::RecordItemUse(AnalyticsItemId item)
{
    RequireRunning();
    switch (item)
    {
    case AnalyticsItemId::Freeze:
        return Increment(_attempt.FreezeCount);
    case AnalyticsItemId::Hammer:
        return Increment(_attempt.HammerCount);
    case AnalyticsItemId::Magnet:
        return Increment(_attempt.MagnetCount);
    case AnalyticsItemId::Vacuum:
        return Increment(_attempt.VacuumCount);
    }
    // Each case above returns, so only a value outside the four items gets here.
    RefuseArgument("The item value is not supported.", "item");
}

// The caller supplies the time, which must come from the same clock as the tracker's own, since
// CloseDrag subtracts one from the other.
void StageAttemptTracker::RecordDragStarted(double startedAt)
{
    RequireFiniteNonNegative(startedAt, "startedAt");
    RequireRunning();
    Require(!_dragStartedAt, "A drag is already active.");
    Increment(_attempt.DragCount);
    _dragStartedAt = startedAt;
}

void StageAttemptTracker::RecordDragEnded()
{
    // No open drag is a normal case: a pause, failure or clear has already closed it through
    // StopClock, and the player's release comes afterwards.
    if (_dragStartedAt)
        CloseDrag(CaptureMonotonicSeconds());
}

// Stops the clock first, so the failure screen adds no play time. The fill rate is kept for both
// the offer report and EndFailure.
void StageAttemptTracker::MarkFailure(float fillRate)
{
    RequirePercentage(fillRate, "fillRate");
    RequireRunning();
    StopClock();
    _failureFillRate = fillRate;
    // Allows one offer report per failure, so an attempt that continues and fails again reports
    // again.
    _failureOfferReported = false;
    _phase = AttemptPhase::FailureFrozen;
}

bool StageAttemptTracker::ReportFailureOffer(int continuePrice, ContinuePriceAvailability availability, bool continueAd)
{
    RequireAtFailure();
    if (_failureOfferReported)
        return false;
    // The continues taken so far number the failures: the first has index 0, and the one after a
    // single continue has 1.
    AnalyticsEvents::StageFail({.Level = _attempt.Level,
                                .AttemptId = _attempt.AttemptId,
                                .FailIndex = _attempt.ContinueTaken,
                                .FailReason = StageFailReason::Timeout,
                                .FillRate = _failureFillRate,
                                .ElapsedSec = _attempt.DurationSec,
                                .ContinuePrice = continuePrice,
                                .ContinuePriceAvailability = availability,
                                .ContinueAd = continueAd,
                                .ActiveContents = _attempt.ActiveContents,
                                .Arena = _attempt.Arena,
                                .Content = _attempt.Content});
    // Set only once StageFail has returned, so after an exception the report can be tried again.
    _failureOfferReported = true;
    return true;
}

void StageAttemptTracker::ResumeAfterContinue()
{
    Require(_phase == AttemptPhase::FailureFrozen, "Only a failed attempt can continue.");
    // If the game is paused, the start mark is left alone and SetPaused(false) sets it later;
    // otherwise play time counts from now.
    if (!_explicitlyPaused)
        _runningSince = ReadClockSinceResume();
    Increment(_attempt.ContinueTaken);
    _phase = AttemptPhase::Running;
}

void StageAttemptTracker::MarkClear()
{
    RequireRunning();
    StopClock();
    _phase = AttemptPhase::ClearFrozen;
}

// The first call ends the attempt and returns true; further calls return false and send nothing.
// The other End methods keep the same rule.
bool StageAttemptTracker::EndClear(bool doubleTaken, double remainSeconds)
{
    if (_phase == AttemptPhase::Ended)
        return false;
    Require(_phase == AttemptPhase::ClearFrozen, "The attempt has not been marked clear.");
    Complete(StageEndResult::Clear, FullFillRate, doubleTaken, remainSeconds);
    return true;
}

bool StageAttemptTracker::EndFailure(StageEndResult result, double remainSeconds)
{
    // Checked before the phase, so a wrong result is refused even when the attempt has already
    // ended.
    if (result != StageEndResult::RetryFail && result != StageEndResult::ExitFail)
        RefuseArgument("Failure end requires retry_fail or exit_fail.", "result");
    if (_phase == AttemptPhase::Ended)
        return false;
    RequireAtFailure();
    Complete(result, _failureFillRate, std::nullopt, remainSeconds);
    return true;
}

bool StageAttemptTracker::EndMidgame(StageEndResult result, float fillRate, double remainSeconds)
{
    if (result != StageEndResult::RetryMidgame && result != StageEndResult::ExitMidgame)
        RefuseArgument("Midgame end requires retry_midgame or exit_midgame.", "result");
    RequirePercentage(fillRate, "fillRate");
    if (_phase == AttemptPhase::Ended)
        return false;
    Require(_phase == AttemptPhase::Running, "The attempt is not in midgame play.");
    // A paused attempt can end too. Its clock has already stopped, and stopping it again would add
    // the whole pause to the play time.
    if (IsTimerRunning())
        StopClock();
    Complete(result, fillRate, std::nullopt, remainSeconds);
    return true;
}

int StageAttemptTracker::NextRetryCount(int level)
{
    // The store is read once per tracker, and later calls use the copy in memory. It is assigned
    // only after both checks, so a negative stored value is refused again on the next try.
    if (!_retryState)
    {
        const AnalyticsRetryState stored = _retryStore->Load();
        Require(stored.Level >= 0, "Stored analytics retry level cannot be negative.");
        Require(stored.Count >= 0, "Stored analytics retry count cannot be negative.");
        _retryState = stored;
    }
    // With level 7 stored at count 2 and pending, Begin on level 7 gives 3 and on level 8 gives 0.
    const bool isRetry = _retryState->Level == level && (_retryState->AttemptOpen || _retryState->RetryPending);
    return isRetry ? CheckedAdd(_retryState->Count, 1) : 0;
}

void StageAttemptTracker::SaveRetryState(const AnalyticsRetryState& state)
{
    // Memory is updated before the write, so the count stays right within this session even if
    // saving fails; the failure is logged and play goes on.
    _retryState = state;
    const auto save = [&] { _retryStore->SaveDurably(state); };
    Guarded("[Analytics][StageAttemptTracker] Durable retry state save failed (isolated)", save, LogLevel::Warning);
}

void StageAttemptTracker::RequireRunning() const
{
    Require(IsTimerRunning(), "The stage attempt is not actively running.");
}

void StageAttemptTracker::RequireAtFailure() const
{
    Require(_phase == AttemptPhase::FailureFrozen, "The attempt is not waiting at a failure.");
}

double StageAttemptTracker::ReadClockSinceResume() const
{
    const double now = CaptureMonotonicSeconds();
    // A reading before the start mark would make the span negative and shorten the duration, so it
    // throws.
    Require(now >= _runningSince, "The monotonic clock moved backwards.");
    return now;
}

void StageAttemptTracker::StopClock()
{
    const double now = ReadClockSinceResume();
    _attempt.DurationSec += now - _runningSince;
    // Moving the mark along keeps the same span from being added twice.
    _runningSince = now;
    // Closes an open drag with the same reading, so drag time does not run on past the play time.
    if (_dragStartedAt)
        CloseDrag(now);
}

void StageAttemptTracker::CloseDrag(double now)
{
    Require(now >= *_dragStartedAt, "The monotonic clock moved backwards during a drag.");
    _attempt.DragMilliseconds += (now - *_dragStartedAt) * MillisecondsPerSecond;
    _dragStartedAt.reset();
}

void StageAttemptTracker::Complete(StageEndResult result, float fillRate, std::optional<bool> doubleTaken,
                                   double remainSeconds)
{
    // Checked before anything is written, so a bad value leaves the attempt unfinished and the End
    // call can be repeated.
    RequireFiniteNonNegative(remainSeconds, "remainSeconds");
    _attempt.Result = result;
    _attempt.FillRate = fillRate;
    _attempt.DoubleTaken = doubleTaken;
    _attempt.RemainSeconds = remainSeconds;
    // Set before saving and sending. If StageEnd throws, a second End call returns false and does
    // not send the result twice.
    _phase = AttemptPhase::Ended;

    // Anything but a clear keeps the level and count and marks a retry as pending, so the next
    // Begin on this level counts one up; a clear stores a fresh state instead.
    const AnalyticsRetryState pending{.Level = _attempt.Level, .Count = _attempt.RetryCount, .RetryPending = true};
    SaveRetryState(result == StageEndResult::Clear ? AnalyticsRetryState() : pending);
    AnalyticsEvents::StageEnd(_attempt);
}
} // namespace Pourwell::Analytics
