/*
 * Runs a weekly race of ten rounds against a simulated opponent. Commands begin with Synchronize,
 * which turns, opens or closes the week and moves the opponent up to the present, so that the
 * checks after it see the current state. BeginRound takes a round from Ready to Playing, and
 * EndRound takes it back to Ready or on to Finished, whether the player or the opponent got there
 * first. Changes are made inside repository callbacks, whose answer says whether there is
 * something to store. Random draws continue from a seed and counter in the record, which must be
 * written back after use.
 */
#include "events/ded_ozava/ded_ozava_service.h"

#include "app/player/player_data.h"
#include "base/numbers.h"
#include "events/common/record_repair.h"
#include "server/time/legacy_boundary_migrations.h"

namespace Pourwell::DedOzava
{
namespace
{
using Data = DedOzavaSaveData;
using Failure = DedOzavaFailureReason;
using State = DedOzavaState;

/// Answers whether it had none.
bool EnsureSeed(Data& data)
{
    // Zero stands for no seed. A new seed starts its own sequence, hence the counter at 0.
    if (data.rngSeed != 0)
        return false;
    data.rngSeed = CountedRandom::NewSeed();
    data.rngCounter = 0;
    return true;
}

// The generator works on its own position, so the caller has to Store it into the record, or the
// next one repeats the same draws.
CountedRandom OpenRandom(Data& data)
{
    EnsureSeed(data);
    return CountedRandom(data.rngSeed, data.rngCounter);
}

float ComputePace(std::vector<float> ratios, const DedOzavaPaceTuning& tuning)
{
    // Cut to the window first, so old samples count neither for the median nor for the minimum
    // number. With a window of 3, the ratios 2, 1, 1, 1 are judged as 1, 1, 1.
    KeepLast(ratios, tuning.Window);
    return DedOzavaPaceCalculator::Compute(std::move(ratios), tuning.MinSamples, tuning.Min, tuning.Max);
}
} // namespace

// The schedule and the repository are built from _config, not from the moved-from parameter, so
// _config must stay declared ahead of them.
DedOzavaService::DedOzavaService(DedOzavaConfig config, Sources sources)
    : _config(std::move(config)), _sources(std::move(sources)),
      _schedule(_config.TimeZoneId, _config.CycleStartDay, _config.ActiveDays), _repository(MakeRepository(_config))
{
}

DedOzavaService::Repository DedOzavaService::MakeRepository(const DedOzavaConfig& config)
{
    const auto migration = Core::LegacyCycleBoundaryMigration::For(config.TimeZoneId);
    return {"DedOzava", PlayerData::Feature<DedOzava::DedOzavaSaveData>,
            [migration](Data& data) { data.MigrateCycleBoundaries(migration); }};
}

DedOzavaSnapshot DedOzavaService::Snapshot()
{
    Synchronize();
    return BuildSnapshot();
}

DedOzavaCommandResult DedOzavaService::StartRound()
{
    const std::int64_t now = Synchronize();
    if (!IsUnlocked())
        return Result(Failure::Locked);
    if (!_schedule.IsActive(now))
        return Result(Failure::Inactive);
    if (_repository.Read().state != State::Ready)
        return Result(Failure::InvalidState);

    const bool saved = _repository.TryMutateAndSave([&](Data& data) {
        if (data.round > DedOzavaConfig::RoundCount)
            return false;
        BeginRound(data, now);
        return true;
    });
    if (saved)
    {
        // Starting a round is activity, so the grace period outside a stage runs from here.
        _sources.presence->MarkActive(now);
        _analytics.RoundStart(_repository.Read());
    }
    return SavedResult(saved);
}

DedOzavaCommandResult DedOzavaService::RecordRoundStageClear(int fish)
{
    const std::int64_t now = Synchronize();
    if (const std::optional<Failure> refusal = RefusalOfStage())
        return Result(*refusal);

    // The win is worked out before the change because the reward has to be passed along with it.
    // With a target of 30, a catch of 7 on top of 25 gives 32 and wins. A negative catch counts as
    // 0, and the sum stops at the type's limit.
    const Data before = _repository.Read();
    const int userFish = SaturatingAdd(before.userFish, std::max(0, fish));
    const bool wins = userFish >= _config.RoundOf(before.round).TargetFish;
    const bool saved = _repository.TryClaimAndSave(wins ? _config.RoundWinReward : Reward{}, [&](Data& data) {
        data.userFish = userFish;
        ++data.userStagesCleared;
        DedOzavaBotSimulator(data, _config, _sources.p50).OnUserClear();
        if (wins)
            EndRound(data, DedOzavaRoundResult::Win);
        return true;
    });
    if (saved && wins)
        _analytics.RoundEnd(_repository.Read(), now);
    return SavedResult(saved);
}

DedOzavaCommandResult DedOzavaService::RecordRoundStageGiveUp()
{
    Synchronize();
    if (const std::optional<Failure> refusal = RefusalOfStage())
        return Result(*refusal);
    // Giving up is merely counted; the round goes on.
    return SavedResult(_repository.TryMutateAndSave([](Data& data) {
        ++data.userStagesFailed;
        return true;
    }));
}

DedOzavaCommandResult DedOzavaService::AcknowledgeResult()
{
    Synchronize();
    if (_repository.Read().pendingResult == DedOzavaRoundResult::None)
        return Result(Failure::InvalidState);
    return SavedResult(_repository.TryMutateAndSave([](Data& data) {
        data.pendingResult = DedOzavaRoundResult::None;
        // The figures of a finished round stay until its result is acknowledged. A running round
        // must not be cleared, as it would lose its start and its opponent.
        if (data.state != State::Playing)
            data.ClearRound();
        return true;
    }));
}

DedOzavaCommandResult DedOzavaService::ClaimMilestone(int milestoneIndex)
{
    Synchronize();
    if (!IsUnlocked())
        return Result(Failure::Locked);
    const Data before = _repository.Read();
    const int bit = Data::MilestoneBit(milestoneIndex);
    // The second test covers a configuration with fewer milestones than the mask has bits, and has
    // to come before the indexing below.
    if ((before.claimableMilestoneMask & bit) == 0 || milestoneIndex >= CountOf(_config.Milestones))
        return Result(Failure::NothingToClaim);

    const DedOzavaMilestoneConfig& milestone = _config.Milestones[milestoneIndex];
    const bool saved = _repository.TryClaimAndSave(milestone.Reward, [bit](Data& data) {
        // The two masks change together: the claimed bit is what stops EndRound from offering the
        // milestone again.
        data.claimableMilestoneMask &= ~bit;
        data.claimedMilestoneMask |= bit;
        return true;
    });
    if (saved)
        _analytics.RewardClaim(before, milestone);
    return SavedResult(saved);
}

void DedOzavaService::NotifyStageStarted(int level)
{
    // Must come before the presence changes, since Split judges the whole elapsed time by the
    // present state. The other way round, an idle hour before the stage would count as time in it.
    Synchronize();
    _sources.presence->EnterStage(level);
}

void DedOzavaService::NotifyStageEnded()
{
    // Synchronize runs first, as the argument, so the time up to now still counts as spent in the
    // stage.
    _sources.presence->LeaveStage(Synchronize());
}

void DedOzavaService::NotifyForeground(bool foreground)
{
    // Likewise settled under the old flag: an hour in the background is charged as away when the
    // player returns.
    _sources.presence->SetForeground(foreground, Synchronize());
}

bool DedOzavaService::IsUnlocked() const
{
    return PlayerData::ClearLevel() >= _config.UnlockClearLevel;
}

int DedOzavaService::BotLevel() const
{
    const DedOzavaPresence& presence = *_sources.presence;
    // A stage level of 0 gives no usable level, so the current one serves instead.
    return presence.InStage() && presence.StageLevel() > 0 ? presence.StageLevel() : _sources.currentLevel();
}

DedOzavaSnapshot DedOzavaService::BuildSnapshot() const
{
    const std::int64_t now = Now();
    return {_repository.Read(), _config, IsUnlocked(), _schedule.IsActive(now), _schedule.GetRemainingSeconds(now)};
}

DedOzavaCommandResult DedOzavaService::SavedResult(bool saved) const
{
    return Result(saved ? Failure::None : Failure::SaveFailed);
}

std::optional<Failure> DedOzavaService::RefusalOfStage() const
{
    // An empty answer means that the stage may be recorded.
    if (!IsUnlocked())
        return Failure::Locked;
    return _repository.Read().state == State::Playing ? std::nullopt : std::optional(Failure::InvalidState);
}

std::int64_t DedOzavaService::Synchronize()
{
    const std::int64_t now = Now();
    // The week is turned first, so that what follows works on the new week's record. Outside the
    // active days the opponent stands still, and the time since the last call is not played out.
    TurnCycle(_schedule.GetCycleId(now));
    if (!_schedule.IsActive(now))
    {
        CloseCycle();
        return now;
    }
    if (IsUnlocked())
        OpenCycle();
    AdvanceOpponent(now);
    return now;
}

void DedOzavaService::TurnCycle(std::int64_t cycleId)
{
    // A copy, because the change below replaces the record and the event needs the old week's
    // values.
    const Data previous = _repository.Read();
    const bool turned = previous.cycleId != cycleId && _repository.TryMutateAndSave([cycleId](Data& data) {
        data = Data::ForCycle(cycleId, data);
        return true;
    });
    // Reports a week left unfinished. It leaves out a record that had no week yet, one without a
    // started round, and one whose completion EndRound has already marked.
    if (turned && previous.cycleId != 0 && previous.maxRoundStarted >= 1 && !previous.cycleCompleteSent)
        _analytics.CycleComplete(previous, false);
}

void DedOzavaService::OpenCycle()
{
    _repository.TryMutateAndSave([](Data& data) {
        const bool opens = data.state == State::None;
        if (opens)
        {
            data.state = State::Ready;
            data.round = 1;
        }
        // EnsureSeed has to stand on the left, or || would skip it whenever the week opens. When
        // neither applies there is nothing to save, which is the usual case for repeated calls.
        return EnsureSeed(data) || opens;
    });
}

void DedOzavaService::CloseCycle()
{
    _repository.TryMutateAndSave([](Data& data) {
        // A week that was never opened stays None. For the others the exchange sets Ended and
        // answers true the first time alone.
        return data.state != State::None && std::exchange(data.state, State::Ended) != State::Ended;
    });
}

void DedOzavaService::AdvanceOpponent(std::int64_t now)
{
    bool reached = false;
    const bool stored = _repository.TryMutate([&](Data& data) {
        // Continues from the last simulated moment, but not from before the round. If the clock
        // has gone back, nothing happens until it passes that moment again.
        const std::int64_t from = std::max(data.botClockUnix, data.roundStartUnix);
        if (data.state != State::Playing || from >= now)
            return SaveMode::Skip;

        // Moves together with the progress, so the same seconds are not played twice.
        data.botClockUnix = now;
        CountedRandom rng = OpenRandom(data);
        DedOzavaBotSimulator bot(data, _config, _sources.p50);
        _sources.presence->Split(from, now, _config.Bot.AwayAfterSeconds, [&](std::int64_t seconds, bool away) {
            reached = bot.Advance(rng, [this] { return BotLevel(); }, static_cast<double>(seconds), away);
            // True ends the split, so the opponent gets no more time after reaching its goal.
            return reached;
        });
        rng.Store(data.rngSeed, data.rngCounter);

        // The lobby asks once a second, so mere progress waits for the next save.
        if (!reached)
            return SaveMode::Deferred;
        EndRound(data, DedOzavaRoundResult::Lose);
        return SaveMode::Durable;
    });
    if (stored && reached)
        _analytics.RoundEnd(_repository.Read(), now);
}

void DedOzavaService::BeginRound(Data& data, std::int64_t now) const
{
    // Computed once a week, as ForCycle sets it back to 0. Clears made during the week thus do not
    // change the opponent's pace until the next one.
    if (data.userPace <= 0.0f)
        data.userPace = ComputePace(data.paceRatios, _config.Pace);
    // Has to precede the assignments below, whose fields it sets to zero.
    data.ClearRound();
    data.pendingResult = DedOzavaRoundResult::None;
    data.roundStartLevel = std::max(1, _sources.currentLevel());
    data.roundStartUnix = now;
    // Starts level with the round, so the opponent gains nothing from earlier time.
    data.botClockUnix = now;
    data.state = State::Playing;
    data.maxRoundStarted = std::max(data.maxRoundStarted, data.round);

    // One generator serves both the opponent's looks and its first stage. The stage is started
    // after data.bot is assigned, which would overwrite it otherwise.
    CountedRandom rng = OpenRandom(data);
    data.bot = DedOzavaBotFactory::Create(_sources.looks, _sources.userNickname(), _config.Bot, rng);
    DedOzavaBotSimulator(data, _config, _sources.p50).StartNextStage(rng, BotLevel());
    rng.Store(data.rngSeed, data.rngCounter);
}

void DedOzavaService::EndRound(Data& data, DedOzavaRoundResult result) const
{
    if (result == DedOzavaRoundResult::Win)
    {
        data.totalWins = std::min(data.totalWins + 1, DedOzavaConfig::RoundCount);
        for (int index = 0; index < CountOf(_config.Milestones); ++index)
        {
            // Wins rise one at a time, so testing for equality misses no threshold: going from 2
            // to 3 offers the milestone set at 3. One already claimed is masked out.
            if (_config.Milestones[index].Wins == data.totalWins)
                data.claimableMilestoneMask |= Data::MilestoneBit(index) & ~data.claimedMilestoneMask;
        }
    }
    data.pendingResult = result;
    data.previousResult = result;
    // The round number advances after a loss as well. Ending round 9 gives 10 and Ready; ending
    // round 10 gives 11 and Finished.
    const bool finished = ++data.round > DedOzavaConfig::RoundCount;
    data.state = finished ? State::Finished : State::Ready;
    // Once set it stays set, which keeps TurnCycle from reporting the same week again.
    data.cycleCompleteSent = data.cycleCompleteSent || finished;
}

bool DedOzavaService::SetFlag(bool Data::* flag)
{
    Synchronize();
    // The exchange returns the old value, so a flag that was already set asks for no save.
    return _repository.TryMutateAndSave([flag](Data& data) { return !std::exchange(data.*flag, true); });
}
} // namespace Pourwell::DedOzava
