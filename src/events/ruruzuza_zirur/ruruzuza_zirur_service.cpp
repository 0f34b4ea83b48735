/*
 * Runs the experience ladder on one saved record per player. BeginRun settles what the last run or
 * cycle left open and returns the cycle id as a run token, which recording a clear, marking a
 * failure and breaking the streak then require. Changes go through TryStore, which hands the
 * rewards to the same commit; SyncDisplay, which pays nothing, writes to the repository directly.
 * Analytics follow the store, and commands answer with a fresh snapshot.
 */
#include "events/ruruzuza_zirur/ruruzuza_zirur_service.h"

#include "app/player/player_data.h"
#include "base/numbers.h"
#include "events/common/zoned_repository.h"
#include "server/time/server_time.h"

#include <algorithm>

namespace Pourwell::RuruzuzaZirur
{
using Reason = RuruzuzaZirurFailureReason;

// The time zone is read from _config because the parameter has been moved from. The schedule and
// the repository must share it to agree on cycle boundaries.
RuruzuzaZirurService::RuruzuzaZirurService(RuruzuzaZirurConfig config, EventClock clock,
                                           FeatureReporter::Channel analytics)
    : _config(std::move(config)), _clock(std::move(clock)), _schedule(_config.TimeZoneId),
      _repository(MakeZonedRepository("RuruzuzaZirur", PlayerData::Feature<RuruzuzaZirur::RuruzuzaZirurSaveData>,
                                      _config.TimeZoneId)),
      _analytics(std::move(analytics), "[RuruzuzaZirur] analytics failed")
{
}

bool RuruzuzaZirurService::IsUnlocked() const
{
    return PlayerData::ClearLevel() >= _config.UnlockClearLevel;
}

bool RuruzuzaZirurService::IsOpen() const
{
    return IsConfigured() && IsUnlocked() && Server::ServerTime::IsSynced();
}

// A warning is due only if there is something to lose: a streak above 0 on a ladder that isn't
// completed.
bool RuruzuzaZirurService::ShouldWarnFail(std::int64_t runToken) const
{
    const RuruzuzaZirurSnapshot ladder = Snapshot();
    return IsRunValid(runToken) && !ladder.IsCompleted() && ladder.Streak > 0;
}

// Returns 0, which IsRunValid refuses, when the ladder is closed or settling can't be stored. A
// finished cycle is replaced first, so the token belongs to the new one.
std::int64_t RuruzuzaZirurService::BeginRun()
{
    return IsOpen() && TrySettle(Snapshot().IsFinished()) ? _repository.Read().cycleId : 0;
}

RuruzuzaZirurCommandResult RuruzuzaZirurService::RecordStageClear(std::int64_t runToken)
{
    if (!IsRunValid(runToken))
        return Reject(Reason::InvalidRun);
    const int stepsBefore = _repository.Read().currentStep;
    const bool stored = TryStore([this](Data& data) { EarnClear(data); });

    const int stepsAfter = _repository.Read().currentStep;
    // One clear can pass several steps, and each gets its own event: moving from 1 to 3 sends 2
    // and 3.
    for (int number = stepsBefore + 1; number <= stepsAfter; ++number)
        _analytics.Send("te_firework_fever_step_reached", {{"step", number}});
    return ResultOf(stored);
}

RuruzuzaZirurCommandResult RuruzuzaZirurService::MarkFailPending(std::int64_t runToken)
{
    if (!IsRunValid(runToken))
        return Reject(Reason::InvalidRun);
    return ResultOf(TryStore([runToken](Data& data) {
        // The streak stays for now. ClearFailPending or a recorded clear saves it; otherwise the
        // next settling drops it. With no streak there is nothing to mark.
        if (data.streak > 0)
            data.pendingFailCycleId = runToken;
    }));
}

RuruzuzaZirurCommandResult RuruzuzaZirurService::ClearFailPending()
{
    return ResultOf(TryStore([](Data& data) { data.pendingFailCycleId = 0; }));
}

RuruzuzaZirurCommandResult RuruzuzaZirurService::BreakStreak(std::int64_t runToken)
{
    if (!IsRunValid(runToken))
        return Reject(Reason::InvalidRun);
    // Copied before the change, because DropStreak zeroes the streak that the event reports.
    const Data before = _repository.Read();
    const bool stored = TryStore(DropStreak);
    if (stored)
        ReportStreakBroken(before);
    return ResultOf(stored);
}

// Checking against the unclaimed steps keeps a step from being paid twice.
RuruzuzaZirurCommandResult RuruzuzaZirurService::ClaimStep(int step)
{
    return std::ranges::count(Snapshot().UnclaimedSteps(), step) > 0 ? Claim({step}) : Reject(Reason::NothingToClaim);
}

RuruzuzaZirurCommandResult RuruzuzaZirurService::ClaimAll()
{
    const std::vector<int> steps = Snapshot().UnclaimedSteps();
    return steps.empty() ? Reject(Reason::NothingToClaim) : Claim(steps);
}

RuruzuzaZirurSnapshot RuruzuzaZirurService::SyncForLobby()
{
    if (IsOpen())
    {
        // A streak that is about to be broken leaves nothing to show.
        Data settled = _repository.Read();
        if (settled.HasPendingBreak())
            DropStreak(settled);
        const RuruzuzaZirurSnapshot ladder = SnapshotOf(settled);
        // A finished cycle is kept while the lobby still has progress to present. Once SyncDisplay
        // has caught up, the next call starts over. The ladder above is worked out on a copy; the
        // real streak is dropped in here.
        TrySettle(ladder.IsFinished() && !ladder.HasPendingPresentation());
    }
    else
    {
        ResetIfDisabled();
    }
    return Snapshot();
}

RuruzuzaZirurCommandResult RuruzuzaZirurService::SyncDisplay()
{
    const bool stored = _repository.TryChange([](Data& data) {
        data.displayStep = data.currentStep;
        data.displayXP = data.currentXP;
        data.displayStreak = data.streak;
    });
    // A change that stored nothing still counts as success if the display already matches.
    return ResultOf(stored || !Snapshot().HasPendingPresentation());
}

RuruzuzaZirurCommandResult RuruzuzaZirurService::MarkTutorialSeen()
{
    return ResultOf(TryStore([](Data& data) { data.tutorialSeen = true; }));
}

void RuruzuzaZirurService::MarkOpened()
{
    _analytics.Send("te_firework_fever_open");
}

// Everything but the tutorial flag returns to its default, claimed steps included, so unpaid
// rewards must be collected before this runs.
void RuruzuzaZirurService::StartCycle(Data& data, std::int64_t cycleId)
{
    Data fresh;
    fresh.cycleId = cycleId;
    fresh.tutorialSeen = data.tutorialSeen;
    data = std::move(fresh);
}

void RuruzuzaZirurService::DropStreak(Data& data)
{
    // Zeroing the shown streak as well leaves the lobby no drop to present.
    data.streak = data.displayStreak = 0;
    data.pendingFailCycleId = 0;
}

RuruzuzaZirurState RuruzuzaZirurService::StateOf(const Data& data) const
{
    // Tested before IsOpen, which is also false for a locked player and would turn Locked into
    // Hidden.
    if (IsConfigured() && !IsUnlocked())
        return RuruzuzaZirurState::Locked;
    if (!IsOpen())
        return RuruzuzaZirurState::Hidden;
    // An id of 0 means that no cycle has been started yet, which counts as active and not as
    // ended.
    const bool hasEnded = data.cycleId != 0 && data.cycleId != CurrentCycleId();
    return hasEnded ? RuruzuzaZirurState::Finished : RuruzuzaZirurState::Active;
}

RuruzuzaZirurSnapshot RuruzuzaZirurService::SnapshotOf(const Data& data) const
{
    const RuruzuzaZirurState state = StateOf(data);
    const bool isActive = state == RuruzuzaZirurState::Active;
    return {_config, data, state, isActive ? _schedule.GetRemainingSeconds(_clock.NowUnix()) : 0};
}

// Starting a new cycle changes the saved id and so invalidates tokens from the old one.
bool RuruzuzaZirurService::IsRunValid(std::int64_t runToken) const
{
    return runToken != 0 && IsOpen() && runToken == _repository.Read().cycleId;
}

// Suppose steps need 10, 12 and 20, and 5 XP are held. With a base of 2 and a multiplier of 10, a
// clear earns 20: 25 passes the first step, 15 passes the second, and 3 remain in the third.
void RuruzuzaZirurService::EarnClear(Data& data) const
{
    data.pendingFailCycleId = 0;
    // On a completed ladder a clear still cancels a pending failure, but the streak no longer
    // grows.
    if (data.currentStep >= _config.StepCount())
        return;

    // The product is taken in 64 bits and clamped afterwards, so large settings can't overflow.
    // The multiplier uses the streak before this clear raises it.
    const std::int64_t earned = std::int64_t{_config.BaseXP} * _config.GetMultiplier(data.streak);
    data.currentXP = SaturatingAdd(data.currentXP, ClampToInt(earned));
    ++data.streak;
    for (; data.currentStep < _config.StepCount(); ++data.currentStep)
    {
        const int required = _config.GetRequiredXP(data.currentStep);
        if (data.currentXP < required)
            return;
        data.currentXP -= required;
    }
    // Reached once the last step is passed; leftover experience is discarded.
    data.currentXP = 0;
}

bool RuruzuzaZirurService::TrySettle(bool startsOver)
{
    const Data before = _repository.Read();
    // Worked out before the change, since StartCycle erases the record of what was reached and
    // claimed.
    const std::vector<int> owed = startsOver ? SnapshotOf(before).UnclaimedSteps() : std::vector<int>();
    const auto settle = [&](Data& data) {
        if (data.HasPendingBreak())
            DropStreak(data);
        // Also drops a mark that no longer counts as a break, such as one from another cycle.
        data.pendingFailCycleId = 0;
        if (startsOver)
            StartCycle(data, CurrentCycleId());
        else if (data.cycleId == 0)
            data.cycleId = CurrentCycleId();
    };
    if (!TryStore(settle, owed))
        return false;

    if (before.HasPendingBreak())
        ReportStreakBroken(before);
    ReportRewards(owed);
    if (startsOver)
        _analytics.Send("te_firework_fever_round_reset", {{"step", before.currentStep}});
    return true;
}

void RuruzuzaZirurService::ResetIfDisabled()
{
    // The stored id becomes 0, so later calls stop here. Rewards already reached are still paid.
    if (!_config.Enabled && Server::ServerTime::IsSynced() && _repository.Read().cycleId != 0)
        TryStore([](Data& data) { StartCycle(data, 0); }, Snapshot().UnclaimedSteps());
}

// Expects steps that are unclaimed, as both callers ensure. Marking them and paying for them share
// one commit.
RuruzuzaZirurCommandResult RuruzuzaZirurService::Claim(const std::vector<int>& steps)
{
    const bool stored = TryStore(
        [&](Data& data) { data.claimedSteps.insert(data.claimedSteps.end(), steps.begin(), steps.end()); }, steps);
    if (stored)
        ReportRewards(steps);
    return ResultOf(stored);
}

// The mutation returns false when nothing changed, yet the method then reports success, so
// repeating a command is not taken for a failed save. Steps outside the ladder have no rewards and
// pay nothing.
bool RuruzuzaZirurService::TryStore(const std::function<void(Data&)>& change, const std::vector<int>& stepsToPay)
{
    bool isUnchanged = false;
    const auto mutation = [&](Data& data) {
        const Data before = data;
        change(data);
        isUnchanged = data == before;
        return !isUnchanged;
    };
    const auto pay = [&] {
        for (const int step : stepsToPay)
        {
            for (const RuruzuzaZirurRewardEntry& entry : _config.GetRewards(step))
                RewardSink::Grant(entry.ToReward());
        }
    };
    return _repository.TryCommit(mutation, pay) || isUnchanged;
}

void RuruzuzaZirurService::ReportStreakBroken(const Data& before) const
{
    if (before.streak > 0)
        _analytics.Send("te_firework_fever_streak_break", {{"step", before.currentStep}, {"streak", before.streak}});
}

void RuruzuzaZirurService::ReportRewards(const std::vector<int>& steps) const
{
    // Steps are sent counted from 1, matching the numbers of the step-reached events.
    for (const int step : steps)
        _analytics.Send("te_firework_fever_reward", {{"step", step + 1}});
}

RuruzuzaZirurCommandResult RuruzuzaZirurService::ResultOf(bool stored) const
{
    return stored ? RuruzuzaZirurCommandResult::Success(Snapshot()) : Reject(Reason::SaveFailed);
}

RuruzuzaZirurCommandResult RuruzuzaZirurService::Reject(Reason reason) const
{
    return RuruzuzaZirurCommandResult::Rejected(reason, Snapshot());
}
} // namespace Pourwell::RuruzuzaZirur
