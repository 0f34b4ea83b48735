#pragma once

#include "analytics/analytics_payloads.h"
#include "app/player/run_markers.h"
#include "app/stage/stage_stakes.h"

#include <functional>
#include <memory>

namespace Pourwell::Analytics
{
/// Keeps the retry count from one stage scene, and one process, to the next.
class IStageRetryStore
{
public:
    virtual ~IStageRetryStore() = default;

    virtual AnalyticsRetryState Load() = 0;
    /// A failure throws.
    virtual void SaveDurably(const AnalyticsRetryState& state) = 0;
};

class PlayerDataStageRetryStore final : public IStageRetryStore
{
public:
    AnalyticsRetryState Load() override;
    void SaveDurably(const AnalyticsRetryState& state) override;
};

/// Measures one attempt at a stage, without its pauses, and sends its start, fail and end events. It is strict: a call
/// out of order throws InvalidOperationError and changes nothing.
class StageAttemptTracker
{
public:
    /// Over the player record and the engine's real time, unless others are given.
    explicit StageAttemptTracker(std::unique_ptr<IStageRetryStore> retryStore = nullptr,
                                 std::function<double()> monotonicSeconds = {});

    /// Of the current or the last attempt: the UTC time of its start, in Unix milliseconds.
    std::int64_t AttemptId() const { return _attempt.AttemptId; }
    /// Set it before Begin; 0 is none.
    int DedOzavaRound() const { return _dedOzavaRound; }
    void SetDedOzavaRound(int round) { _dedOzavaRound = round; }
    /// Takes what the stage is played for that its events report: the fishing round. Call it before Begin.
    void SetStakes(const Game::StageStakes& stakes) { SetDedOzavaRound(stakes.dedOzavaRound); }
    bool HasUnfinishedAttempt() const { return _phase != AttemptPhase::None && _phase != AttemptPhase::Ended; }
    bool IsTimerRunning() const { return _phase == AttemptPhase::Running && !_explicitlyPaused; }
    double CaptureMonotonicSeconds() const;

    /// startedAt is the reading of a drag that began before the attempt.
    void Begin(int level, int timeLimit, std::string activeContents = "none", std::optional<double> startedAt = {},
               StageArenaContext arena = {}, StageContentContext content = {});
    void SetPaused(bool paused);
    void RecordItemUse(AnalyticsItemId item);
    void RecordDragStarted() { RecordDragStarted(CaptureMonotonicSeconds()); }
    void RecordDragStarted(double startedAt);
    void RecordDragEnded();

    /// Fill rates are in percent.
    void MarkFailure(float fillRate);
    /// Sends the fail event, once for each failure.
    bool ReportFailureOffer(int continuePrice, ContinuePriceAvailability availability, bool continueAd);
    void ResumeAfterContinue();
    void MarkClear();

    /// These three answer false when the attempt has ended already.
    bool EndClear(bool doubleTaken, double remainSeconds);
    bool EndFailure(StageEndResult result, double remainSeconds);
    bool EndMidgame(StageEndResult result, float fillRate, double remainSeconds);

private:
    enum class AttemptPhase
    {
        None,
        Running,
        FailureFrozen,
        ClearFrozen,
        Ended
    };

    int NextRetryCount(int level);
    void SaveRetryState(const AnalyticsRetryState& state);
    void RequireRunning() const;
    void RequireAtFailure() const;
    double ReadClockSinceResume() const;
    /// Counts the stretch that has been running, and the drag in progress, up to now.
    void StopClock();
    void CloseDrag(double now);
    void Complete(StageEndResult result, float fillRate, std::optional<bool> doubleTaken, double remainSeconds);

    std::unique_ptr<IStageRetryStore> _retryStore;
    std::function<double()> _monotonicSeconds;
    std::optional<AnalyticsRetryState> _retryState;
    AttemptPhase _phase = AttemptPhase::None;
    bool _explicitlyPaused = false;
    int _dedOzavaRound = 0;
    /// The end event, as far as it is known.
    StageEndPayload _attempt;
    double _runningSince = 0.0;
    std::optional<double> _dragStartedAt;
    float _failureFillRate = 0.0f;
    bool _failureOfferReported = false;
};
} // namespace Pourwell::Analytics
