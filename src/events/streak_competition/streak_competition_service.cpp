/*
 * Runs an attempt from entry to prize as a state machine over the stored record. A command has
 * Admit synchronise the record and compare its state, then edits it in a repository mutation that
 * tests the cycle or the deadline again, and reports analytics only once the save has succeeded. A
 * full streak leads from Ready through Running and Completed to Claimed; a loss leads from Running
 * through FailurePending to Cooldown. The pending presentation links the steps: a stage is
 * admitted only when the previous one has been consumed.
 */
#include "events/streak_competition/streak_competition_service.h"

#include "base/strings.h"
#include "events/streak_competition/streak_competition_participant_generator.h"

namespace Pourwell::StreakCompetition
{
namespace
{
using Generator = StreakCompetitionParticipantGenerator;
using Kind = StreakCompetitionPresentationKind;
using State = StreakCompetitionState;
namespace Reports = StreakCompetitionAnalytics;

// Called from the initialiser list, so a bad configuration throws before the schedule and the
// repository are built from it.
StreakCompetitionConfig Validated(StreakCompetitionConfig config)
{
    if (const std::vector<std::string> problems = config.Validate(); !problems.empty())
        throw ArgumentError(Join(problems, "\n"));
    return config;
}

// Mixes both halves of a 64-bit value, so that the high bits count too: 2^32 + 5 has the halves 1
// and 5 and gives 4.
std::uint32_t Fold(std::int64_t value)
{
    return static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(value >> 32);
}
} // namespace

// The schedule and the repository read _config, not the parameter, which has been moved from by
// then. This needs _config to stay declared before them.
StreakCompetitionService::StreakCompetitionService(StreakCompetitionConfig config, EventClock clock,
                                                   StreakCompetitionProfileCatalog profileCatalog,
                                                   std::function<int()> clearLevel)
    : _config(Validated(std::move(config))), _clock(std::move(clock)),
      _schedule(_config.TimeZoneId, _config.DailyResetHour), _repository(_config.TimeZoneId, _config.DailyResetHour),
      _profileCatalog(std::move(profileCatalog)), _clearLevel(std::move(clearLevel))
{
}

// The same three inputs give the same seed, so an attempt's draw can be repeated. The sum is
// unsigned because it is meant to wrap, which would be undefined for int.
int StreakCompetitionService::NextAttemptSeed(int previousSeed, std::int64_t cycleId, std::int64_t now)
{
    constexpr std::uint32_t Multiplier = 1103515245;
    constexpr std::uint32_t Increment = 12345;
    const std::uint32_t seed =
        static_cast<std::uint32_t>(previousSeed) * Multiplier + Increment + Fold(cycleId) + Fold(now);
    // A seed of 0 is replaced, so a started attempt differs from a record whose seed was never
    // set.
    return seed == 0 ? 1 : static_cast<int>(seed);
}

StreakCompetitionSnapshot StreakCompetitionService::Snapshot()
{
    Synchronize(_clock.NowUnix());
    return BuildSnapshot();
}

StreakCompetitionSnapshot StreakCompetitionService::SyncForLobby(int clearLevel)
{
    Synchronize(_clock.NowUnix(), clearLevel >= _config.UnlockClearLevel);
    return BuildSnapshot();
}

StreakCompetitionCommandResult StreakCompetitionService::StartAttempt(StreakCompetitionEntryMode mode,
                                                                      StreakCompetitionEntryPoint entryPoint)
{
    const std::int64_t now = _clock.NowUnix();
    // Admit comes first because it also brings the record up to date, even when the answer is
    // Locked. Locked then takes precedence over its refusal.
    const Reason refusal = Admit(now, State::Ready);
    if (_clearLevel() < _config.UnlockClearLevel)
        return Reject(Reason::Locked);
    if (refusal != Reason::None)
        return Reject(refusal);
    if (!IsDefined(mode) || !IsDefined(entryPoint))
        return Reject(Reason::InvalidState);
    const bool doubled = mode == StreakCompetitionEntryMode::DoubleReward;
    // Tested here only to give a precise reason; the repository compares the balance again when it
    // spends.
    if (doubled && _repository.Gold() < _config.DoubleEntryCost)
        return Reject(Reason::InsufficientGold);

    // Read before BeginAttempt adds one, so the report carries the number of earlier attempts: 0
    // for the first.
    const int attempt = _repository.Read().attemptCount;
    const auto begin = [&](Data& data) { return BeginAttempt(data, now, doubled); };
    if (!(doubled ? _repository.TrySpendGoldAndSave(_config.DoubleEntryCost, begin)
                  : _repository.TryMutateAndSave(begin)))
        return Reject(Reason::InvalidState);
    Reports::Start(CycleKey(now), attempt, doubled, entryPoint);
    if (doubled)
        Reports::DoubleEntryGoldSpent(_config.DoubleEntryCost, _repository.Gold());
    return Accept();
}

StreakCompetitionCommandResult StreakCompetitionService::RecordStageStarted(int expectedWinCount,
                                                                            std::int64_t stageAttemptId)
{
    if (stageAttemptId < 1)
        throw RangeError("stageAttemptId must be at least 1.");
    const std::int64_t now = _clock.NowUnix();
    if (const Reason refusal = AdmitStage(now, expectedWinCount, stageAttemptId); refusal != Reason::None)
        return Reject(refusal);
    const bool stored = _repository.TryMutateAndSave([&](Data& data) {
        // Remembering the id makes AdmitStage refuse a repeat of the same start, so totalPlays
        // rises once for it.
        data.stageStartRecordedAttemptId = stageAttemptId;
        data.totalPlays = CheckedAdd(data.totalPlays, 1);
        return IsInPlay(data, now);
    });
    return stored ? Accept() : Reject(Reason::StaleResult);
}

StreakCompetitionCommandResult StreakCompetitionService::RecordStageClear(int expectedWinCount, int level)
{
    const std::int64_t now = _clock.NowUnix();
    if (const Reason refusal = AdmitStage(now, expectedWinCount); refusal != Reason::None)
        return Reject(refusal);
    // Win is reached only while the attempt is in play, so a clear that arrives at or after the
    // deadline eliminates nobody.
    if (!_repository.TryMutateAndSave([&](Data& data) { return IsInPlay(data, now) && Win(data); }))
        return Reject(Reason::StaleResult);

    const Result result = Accept();
    const StreakCompetitionSnapshot& after = result.Snapshot;
    Reports::Step(CycleKey(now), after.WinCount, level, after.SurvivorCount);
    if (after.State == State::Completed)
        Reports::Complete(CycleKey(now), after.SurvivorCount, after.TotalPlays, after.AttemptCount);
    return result;
}

StreakCompetitionCommandResult StreakCompetitionService::RecordAttemptAbandoned(int level)
{
    const std::int64_t now = _clock.NowUnix();
    if (const Reason refusal = Admit(now, State::Running); refusal != Reason::None)
        return Reject(refusal);
    const bool stored = _repository.TryMutateAndSave([&](Data& data) {
        if (!IsInPlay(data, now))
            return false;
        data.state = State::FailurePending;
        // Neither timer runs while the failure waits to be shown. ConfirmFailurePresentation
        // starts the cooldown.
        data.attemptExpiresAt = 0;
        data.retryAvailableAt = 0;
        data.pendingPresentation = FailurePresentation(data);
        return true;
    });
    if (!stored)
        return Reject(Reason::InvalidState);
    Reports::Fail(CycleKey(now), _repository.Read().winCount, level);
    return Accept();
}

StreakCompetitionCommandResult StreakCompetitionService::ConfirmFailurePresentation()
{
    const std::int64_t now = _clock.NowUnix();
    if (const Reason refusal = Admit(now, State::FailurePending); refusal != Reason::None)
        return Reject(refusal);
    const bool stored = _repository.TryMutateAndSave([&](Data& data) {
        if (!IsCurrent(data, now) || data.pendingPresentation.kind != Kind::Failure)
            return false;
        data.state = State::Cooldown;
        // The cooldown counts from the confirmation, not from the loss, and is cut off where the
        // record's cycle ends. Widening to 64 bits before multiplying keeps a long setting from
        // overflowing int.
        data.retryAvailableAt =
            _schedule.ClampToCycle(now + std::int64_t{_config.RetryCooldownMinutes} * SecondsPerMinute, data.cycleId);
        data.pendingPresentation = {};
        return true;
    });
    if (!stored)
        return Reject(Reason::InvalidState);
    Reports::Cooldown(_config.RetryCooldownMinutes);
    return Accept();
}

StreakCompetitionCommandResult StreakCompetitionService::ClaimReward()
{
    const std::int64_t now = _clock.NowUnix();
    if (const Reason refusal = Admit(now, State::Completed); refusal != Reason::None)
        return Reject(refusal);
    // This copy keeps the figures for the report below as they were before the claim.
    const Data won = _repository.Read();
    if (won.rewardAmount < 1)
        return Reject(Reason::NoReward);
    const bool stored = _repository.TryGrantGoldAndSave([&](Data& data) {
        data.state = State::Claimed;
        data.pendingPresentation = {};
        return IsCurrent(data, now);
    });
    if (!stored)
        return Reject(Reason::InvalidState);
    Reports::Reward(CycleKey(now), won.isDoubleReward ? 2 : 1, won.rewardAmount, won.finalSurvivorCount);
    return Accept();
}

bool StreakCompetitionService::ConsumePendingPresentation(StreakCompetitionPresentationKind expected)
{
    Synchronize(_clock.NowUnix());
    // The other kinds are tied to a state change: clearing a failure here would leave
    // ConfirmFailurePresentation without the kind it requires, and the attempt stuck in
    // FailurePending.
    if (expected != Kind::ParticipantReveal && expected != Kind::StepAdvanced)
        return false;
    // The slot is emptied and compared in one step. A second call for the same kind finds None and
    // returns false.
    return _repository.TryMutateAndSave(
        [&](Data& data) { return std::exchange(data.pendingPresentation, {}).kind == expected; });
}

StreakCompetitionFailureReason StreakCompetitionService::Admit(std::int64_t now, StreakCompetitionState required)
{
    // A command that meets a new cycle was meant for the old one, so it is refused as Expired even
    // if the new record's state would fit.
    const bool cycleChanged = Synchronize(now).CycleChanged;
    const State state = _repository.Read().state;
    if (cycleChanged || state == State::Expired)
        return Reason::Expired;
    return state == required ? Reason::None : Reason::InvalidState;
}

StreakCompetitionFailureReason StreakCompetitionService::AdmitStage(std::int64_t now, int expectedWinCount,
                                                                    std::optional<std::int64_t> stageAttemptId)
{
    if (const Reason refusal = Admit(now, State::Running); refusal != Reason::None)
        return refusal;
    const Data data = _repository.Read();
    // Without an id the optional is empty and equals no stored id, so a clear is checked by its
    // win count alone. A clear delivered twice fails that check, because the first one raised the
    // count.
    if (data.winCount != expectedWinCount || data.stageStartRecordedAttemptId == stageAttemptId)
        return Reason::StaleResult;
    return data.pendingPresentation.kind == Kind::None ? Reason::None : Reason::InvalidPresentation;
}

bool StreakCompetitionService::BeginAttempt(Data& data, std::int64_t now, bool doubled) const
{
    // The offer's deadline binds only the first attempt of a cycle, and 0 means that there is
    // none. The deadline itself is already too late: an offer ending at 1000 is over when now is
    // 1000.
    const bool offerIsOver = !data.hasParticipatedThisCycle && data.offerExpiresAt != 0 && data.offerExpiresAt <= now;
    if (!IsCurrent(data, now) || offerIsOver)
        return false;
    Generator::Generate(NextAttemptSeed(data.attemptSeed, data.cycleId, now), _config, _profileCatalog).CopyTo(data);
    data.state = State::Running;
    data.hasParticipatedThisCycle = true;
    data.isDoubleReward = doubled;
    data.winCount = 0;
    data.rewardAmount = 0;
    data.finalSurvivorCount = 0;
    data.retryAvailableAt = 0;
    // Unlike the win count, this carries on from one attempt to the next within the record.
    data.attemptCount = CheckedAdd(data.attemptCount, 1);
    // No stage can have this id, since RecordStageStarted accepts only ids from 1.
    data.stageStartRecordedAttemptId = 0;
    data.attemptExpiresAt =
        _schedule.ClampToCycle(now + std::int64_t{_config.AttemptHours} * SecondsPerHour, data.cycleId);
    data.pendingPresentation = {.kind = Kind::ParticipantReveal};
    return true;
}

bool StreakCompetitionService::Win(Data& data) const
{
    // There must be exactly one target for each win, which also keeps the index below in range.
    if (data.winCount >= _config.MaxWins || CountOf(data.survivorTargets) != _config.MaxWins)
        return false;
    const int survivors = data.survivorTargets[data.winCount];
    // A target below 1 would later divide the pool by zero, and one above the number of living
    // rivals is refused before anything has been changed.
    if (survivors < 1 || survivors > CountOf(Generator::AliveIndexes(data)))
        return false;

    // The target was read with the old count. With winCount 2 the third target applies, step
    // becomes 3, and the presentation runs from 2 to 3.
    const int step = ++data.winCount;
    const bool isLast = step == _config.MaxWins;
    data.pendingPresentation = {isLast ? Kind::Victory : Kind::StepAdvanced, step - 1, step,
                                Generator::EliminateToTarget(data, survivors, step)};
    if (isLast)
    {
        data.state = State::Completed;
        data.attemptExpiresAt = 0;
        data.finalSurvivorCount = survivors;
        // Whole-number division drops the remainder: a pool of 1000 among 3 survivors pays 333. A
        // pool smaller than the number of survivors gives 0, which ClaimReward refuses as
        // NoReward.
        data.rewardAmount = _config.RewardPool(data.isDoubleReward) / survivors;
    }
    return true;
}

// True only for the call that turns the flag on. Once it is set, the mutation returns false and
// there is nothing to save.
bool StreakCompetitionService::SetOnce(bool Data::* flag)
{
    Synchronize(_clock.NowUnix());
    return _repository.TryMutateAndSave([&](Data& data) { return !std::exchange(data.*flag, true); });
}

std::int64_t StreakCompetitionService::AttemptSecondsFromNow() const
{
    const std::int64_t now = _clock.NowUnix();
    const std::int64_t full = std::int64_t{_config.AttemptHours} * SecondsPerHour;
    // Uses the same clamp as BeginAttempt, so the time shown beforehand agrees with the deadline
    // that a start would store.
    return _schedule.ClampToCycle(now + full, _schedule.GetCycleId(now)) - now;
}

StreakCompetitionSnapshot StreakCompetitionService::BuildSnapshot() const
{
    const Data data = _repository.Read();
    // Does not synchronise, so callers do that first. The next cycle is counted from the record's
    // own cycle, not from the current time.
    return {data, _config, _repository.Gold(), _clock.NowUnix(), _schedule.GetNextCycleStart(data.cycleId)};
}
} // namespace Pourwell::StreakCompetition
