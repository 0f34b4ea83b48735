#pragma once

#include "events/common/command_result.h"
#include "events/common/event_clock.h"
#include "events/common/feature_command.h"
#include "events/common/feature_reporter.h"
#include "events/common/save_repository.h"
#include "events/coral_garden/coral_garden_schedule.h"
#include "events/ruruzuza_zirur/ruruzuza_zirur_snapshot.h"

namespace Pourwell::RuruzuzaZirur
{
POURWELL_ENUM(RuruzuzaZirurFailureReason, None, InvalidRun, NothingToClaim, SaveFailed);

using RuruzuzaZirurCommandResult = CommandResult<RuruzuzaZirurFailureReason, RuruzuzaZirurSnapshot>;

/// The rules of the experience ladder: each clear earns more the longer the win streak is, and each half-week starts
/// over. A stage takes part through a run token, the id of the cycle in which it began.
class RuruzuzaZirurService
{
public:
    explicit RuruzuzaZirurService(RuruzuzaZirurConfig config, EventClock clock = {},
                                  FeatureReporter::Channel analytics = Analytics::GameEventTracker::RuruzuzaZirur);

    const RuruzuzaZirurConfig& Config() const { return _config; }
    /// Of the stored record, which only BeginRun and SyncForLobby bring to a new cycle.
    RuruzuzaZirurSnapshot Snapshot() const { return SnapshotOf(_repository.Read()); }
    bool IsConfigured() const { return _config.Enabled && _config.StepCount() > 0; }
    bool IsUnlocked() const;
    /// It also needs the server's time.
    bool IsOpen() const;
    std::int64_t CurrentCycleId() const { return _schedule.GetCycleId(_clock.NowUnix()); }
    bool ShouldWarnFail(std::int64_t runToken) const;

    /// The run token, or 0 for a stage that takes no part. What an ended cycle still owes is paid first.
    std::int64_t BeginRun();
    RuruzuzaZirurCommandResult RecordStageClear(std::int64_t runToken);
    /// The stage failed. Unless ClearFailPending follows, the next run or lobby visit breaks the streak.
    RuruzuzaZirurCommandResult MarkFailPending(std::int64_t runToken);
    RuruzuzaZirurCommandResult ClearFailPending();
    RuruzuzaZirurCommandResult BreakStreak(std::int64_t runToken);

    RuruzuzaZirurCommandResult ClaimStep(int step);
    RuruzuzaZirurCommandResult ClaimAll();

    /// An ended cycle stays until the lobby has shown and paid it.
    RuruzuzaZirurSnapshot SyncForLobby();
    /// The lobby has shown the gain.
    RuruzuzaZirurCommandResult SyncDisplay();
    RuruzuzaZirurCommandResult MarkTutorialSeen();
    void MarkOpened();

private:
    friend class RuruzuzaZirurDevActions;
    using Data = RuruzuzaZirurSaveData;

    static void StartCycle(Data& data, std::int64_t cycleId);
    static void DropStreak(Data& data);

    RuruzuzaZirurState StateOf(const Data& data) const;
    RuruzuzaZirurSnapshot SnapshotOf(const Data& data) const;
    bool IsRunValid(std::int64_t runToken) const;
    void EarnClear(Data& data) const;

    /// Settles a pending fail, and takes up the current cycle where there is none, or in place of one that is over.
    bool TrySettle(bool startsOver);
    void ResetIfDisabled();
    RuruzuzaZirurCommandResult Claim(const std::vector<int>& steps);
    /// Stores the change and pays the steps, all or nothing. A change that leaves the record as it is succeeds.
    bool TryStore(const std::function<void(Data&)>& change, const std::vector<int>& stepsToPay = {});

    void ReportStreakBroken(const Data& before) const;
    void ReportRewards(const std::vector<int>& steps) const;
    RuruzuzaZirurCommandResult ResultOf(bool stored) const;
    RuruzuzaZirurCommandResult Reject(RuruzuzaZirurFailureReason reason) const;

    RuruzuzaZirurConfig _config;
    EventClock _clock;
    CoralGarden::CoralGardenSchedule _schedule;
    SaveRepository<Data> _repository;
    FeatureReporter _analytics;
};
} // namespace Pourwell::RuruzuzaZirur
