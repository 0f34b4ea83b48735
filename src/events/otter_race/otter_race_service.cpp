/*
 * Drives one saved race record through its states: None, Waiting, Racing, then Won or Lost.
 * Commands first run Synchronize, which takes up the current cycle, opens the race and plays the
 * ticks that time has brought, so their state checks see a record that is up to date. Changes run
 * as callbacks inside the repository, and the private helpers alter only the Data handed to them.
 * A lost stage returns to Waiting through Retry; a won one moves on when its reward is claimed,
 * until the last stage leads to Finished.
 */
#include "events/otter_race/otter_race_service.h"

#include "app/player/player_data.h"
#include "events/achievements/achievement_runtime.h"
#include "events/common/zoned_repository.h"

#include <algorithm>

namespace Pourwell::OtterRace
{
using Reason = OtterRaceFailureReason;

// The schedule and the repository read the time zone from _config, since the parameter has been
// moved from by then. This relies on _config being declared before them in the class.
OtterRaceService::OtterRaceService(OtterRaceConfig config, OtterRaceRivalSource rivals, EventClock clock,
                                   FeatureReporter::Channel analytics)
    : _config(std::move(config)), _rivals(std::move(rivals)), _clock(std::move(clock)), _schedule(_config.TimeZoneId),
      _repository(
          MakeZonedRepository("OtterRace", PlayerData::Feature<OtterRace::OtterRaceSaveData>, _config.TimeZoneId)),
      _analytics(std::move(analytics))
{
}

OtterRaceSnapshot OtterRaceService::Snapshot()
{
    Synchronize();
    return BuildSnapshot();
}

OtterRaceCommandResult OtterRaceService::Start()
{
    if (const Reason refusal = RefusalOnRaceDay(OtterRaceState::Waiting); refusal != Reason::None)
        return Reject(refusal);

    const Data before = _repository.Read();
    // An empty configured gift is never due, so startGiftClaimed stays unset in that case.
    const bool isGiftDue = !before.startGiftClaimed && !_config.StartGift.IsEmpty();
    const auto start = [&](Data& data) {
        // A retried or following stage already got its racers from SetStageUp, and those are kept.
        if (data.bots.empty())
            BuildRoster(data);
        data.state = OtterRaceState::Racing;
        // Offline ticks count from the start, so the time spent in Waiting moves nobody.
        data.lastTickUnix = _clock.NowUnix();
        data.startGiftClaimed |= isGiftDue;
        return true;
    };
    // The gift goes in with the change that marks it claimed and starts the race, so a failed save
    // rejects the start as a whole.
    if (!_repository.TryClaimAndSave(isGiftDue ? _config.StartGift : Reward{}, start))
        return Reject(Reason::SaveFailed);
    _analytics.Send("te_otter_race_start", {{"stage", before.stage}});
    return Succeed();
}

OtterRaceCommandResult OtterRaceService::Retry()
{
    if (const Reason refusal = RefusalOnRaceDay(OtterRaceState::Lost); refusal != Reason::None)
        return Reject(refusal);
    return _repository.TryChange([this](Data& data) { SetStageUp(data); }) ? Succeed() : Reject(Reason::SaveFailed);
}

OtterRaceCommandResult OtterRaceService::RecordRound(bool playerWon)
{
    Synchronize();
    if (!IsUnlocked())
        return Reject(Reason::Locked);
    if (_repository.Read().state != OtterRaceState::Racing)
        return Reject(Reason::InvalidState);

    const auto play = [&](Data& data) {
        // Synchronize gives a racing record without racers a new roster, so this stops a round
        // only if there are still none.
        if (data.bots.empty())
            return false;
        // The win is added before the racers move, because MoveRacers decides the stage. With a
        // target of 5, a player on 4 and a rival on 4 who both gain one end at 5 each, and Resolve
        // gives the stage to the player.
        if (playerWon)
            data.playerWins = std::min(TargetWins(data), data.playerWins + 1);
        MoveRacers(data, 1);
        return true;
    };
    if (!_repository.TryMutateAndSave(play))
        return Reject(Reason::SaveFailed);

    const Data after = _repository.Read();
    if (playerWon)
        _analytics.Send("te_otter_race_step", {{"stage", after.stage}, {"wins", after.playerWins}});
    ReportOutcome();
    return Succeed();
}

// Works through both masks: rewards of this cycle and those carried over from earlier ones. When a
// stage is open in both, the first call takes this cycle's and a second call takes the carried
// one.
OtterRaceCommandResult OtterRaceService::ClaimStageReward(int stage)
{
    Synchronize();
    if (!IsUnlocked())
        return Reject(Reason::Locked);
    if (!_repository.Read().HasClaimable(stage))
        return Reject(Reason::NothingToClaim);

    const auto claim = [&](Data& data) {
        const int bit = Data::StageBit(stage);
        // A carried reward only loses its bit. The claimed mask and the state describe the present
        // cycle and stay as they are.
        if ((data.claimableStageMask & bit) == 0)
        {
            data.carriedClaimableMask &= ~bit;
            return true;
        }
        data.claimableStageMask &= ~bit;
        data.claimedStageMask |= bit;
        if (data.state == OtterRaceState::Won && data.stage == stage)
            MoveToNextStage(data);
        return true;
    };
    if (!_repository.TryClaimAndSave(_config.Stages[stage].Reward, claim))
        return Reject(Reason::SaveFailed);
    _analytics.Send("te_otter_race_reward", {{"stage", stage}});
    return Succeed();
}

bool OtterRaceService::CompleteGuide()
{
    Synchronize();
    return _repository.TryMutateAndSave(RaiseFlag(&Data::guideCompleted));
}

bool OtterRaceService::MarkRedDotSeen()
{
    Synchronize();
    return _repository.TryMutateAndSave(RaiseFlag(&Data::redDotSeen));
}

bool OtterRaceService::MarkPresented()
{
    Synchronize();
    return _repository.TryChange([](Data& data) {
        // Stores the player first and then the racers, the order of the snapshot's Racers, because
        // the choreographer compares the two lists by index. Without racers the list stays empty.
        data.presentedWins.clear();
        if (!data.bots.empty())
            data.presentedWins.push_back(data.playerWins);
        for (const OtterRaceBotSaveData& bot : data.bots)
            data.presentedWins.push_back(bot.wins);
    });
}

bool OtterRaceService::IsUnlocked() const
{
    return PlayerData::ClearLevel() >= _config.UnlockClearLevel;
}

// Goes through Snapshot, so the record is already synchronized when Start or Retry goes on to
// change it.
Reason OtterRaceService::RefusalOnRaceDay(OtterRaceState required)
{
    const OtterRaceSnapshot race = Snapshot();
    if (!race.IsUnlocked)
        return Reason::Locked;
    if (!race.IsActive)
        return Reason::Inactive;
    return race.State == required ? Reason::None : Reason::InvalidState;
}

// The order matters: the cycle comes first, so that the state and ticks handled afterwards belong
// to the current record. One reading of the clock serves all the steps.
void OtterRaceService::Synchronize()
{
    const std::int64_t now = _clock.NowUnix();
    TakeUpCycle(_schedule.GetCycleId(now));
    _repository.TryChange([&](Data& data) {
        if (IsUnlocked() && _schedule.IsActive(now))
        {
            if (data.state == OtterRaceState::None)
                data.state = OtterRaceState::Waiting;
            EnsureSeed(data);
        }
        // A damaged record has lost its racers, and could never be decided without new ones.
        if (data.state == OtterRaceState::Racing && data.bots.empty())
        {
            BuildRoster(data);
            data.lastTickUnix = now;
        }
    });
    CatchUpOfflineTicks(now);
}

void OtterRaceService::TakeUpCycle(std::int64_t cycleId)
{
    const std::int64_t storedId = _repository.Read().cycleId;
    if (storedId == cycleId)
        return;
    // A stored id of 0 means that no cycle was taken up before, so the first one is not reported
    // as a reset.
    if (_repository.TryChange([cycleId](Data& data) { data = Data::ForCycle(cycleId, data); }) && storedId != 0)
        _analytics.Send("te_otter_race_cycle_reset");
}

void OtterRaceService::CatchUpOfflineTicks(std::int64_t now)
{
    const bool stored = _repository.TryChange([&](Data& data) {
        if (data.state != OtterRaceState::Racing || data.bots.empty())
            return;
        // If the clock was set back, the last tick is pulled back to now. That gives zero ticks
        // instead of a negative number, and counting goes on from there.
        data.lastTickUnix = std::min(data.lastTickUnix, now);
        const std::int64_t ticks = (now - data.lastTickUnix) / _config.OfflineTickSeconds;
        if (ticks > 0)
            MoveRacers(data, ticks);
        // Only whole ticks are used up, and the rest of the time stays for the next call. With
        // ticks of 100 seconds, a last tick at 1000 and now at 1250, two ticks run and the last
        // tick becomes 1200.
        data.lastTickUnix += ticks * _config.OfflineTickSeconds;
    });
    // Reports only after a stored change, so a stage that was already decided is not reported
    // again on later calls.
    if (stored)
        ReportOutcome();
}

void OtterRaceService::EnsureSeed(Data& data) const
{
    if (data.rngSeed != 0)
        return;
    const int seed = _rivals.NewSeed();
    // Zero marks a missing seed, so a drawn 0 becomes 1. Otherwise the next call would draw
    // another seed and restart the counter.
    data.rngSeed = seed == 0 ? 1 : seed;
    data.rngCounter = 0;
}

void OtterRaceService::WithRandom(Data& data, const std::function<void(CountedRandom&)>& action) const
{
    // Needed here too, since Synchronize sets a seed only on race days for unlocked players, while
    // claiming a reward can build a roster on other days.
    EnsureSeed(data);
    CountedRandom random(data.rngSeed, data.rngCounter);
    action(random);
    // Puts the position in the sequence back into the record, so that later draws continue after
    // these.
    random.Store(data.rngSeed, data.rngCounter);
}

void OtterRaceService::BuildRoster(Data& data) const
{
    WithRandom(data, [&](CountedRandom& random) {
        data.bots = OtterRaceBotRoster::Create(_config.Stages[data.stage].BotWinRates, _rivals.Nicknames,
                                               _rivals.Profiles, random);
    });
    // The presented wins belonged to the former racers. An empty list keeps the choreographer from
    // animating the new ones from old counts.
    data.presentedWins.clear();
}

void OtterRaceService::MoveRacers(Data& data, std::int64_t ticks) const
{
    WithRandom(data, [&](CountedRandom& random) {
        // Resolve ends the loop by changing the state. If a racer reaches the target on the third
        // of ten ticks, the other seven move nobody.
        for (; ticks > 0 && data.state == OtterRaceState::Racing; --ticks)
        {
            OtterRaceBotSimulator::Tick(data.bots, TargetWins(data), random);
            Resolve(data);
        }
    });
}

void OtterRaceService::Resolve(Data& data) const
{
    const int target = TargetWins(data);
    if (data.playerWins >= target)
    {
        data.state = OtterRaceState::Won;
        data.claimableStageMask |= Data::StageBit(data.stage);
    }
    else if (std::ranges::any_of(data.bots, [target](const OtterRaceBotSaveData& bot) { return bot.wins >= target; }))
    {
        data.state = OtterRaceState::Lost;
    }
}

void OtterRaceService::SetStageUp(Data& data) const
{
    data.state = OtterRaceState::Waiting;
    data.playerWins = 0;
    BuildRoster(data);
}

void OtterRaceService::MoveToNextStage(Data& data) const
{
    // With three stages, 0 leads to 1 and 1 to 2. Stage 2 ends in Finished, and the stage number
    // stays at 2.
    if (data.stage + 1 < Data::StageCount)
    {
        ++data.stage;
        SetStageUp(data);
        return;
    }
    data.state = OtterRaceState::Finished;
    data.playerWins = 0;
    data.bots.clear();
    data.presentedWins.clear();
}

void OtterRaceService::ReportOutcome() const
{
    const Data data = _repository.Read();
    if (data.state == OtterRaceState::Lost)
    {
        _analytics.Send("te_otter_race_round_lose", {{"stage", data.stage}, {"wins", data.playerWins}});
    }
    else if (data.state == OtterRaceState::Won)
    {
        _analytics.Send("te_otter_race_stage_win", {{"stage", data.stage}});
        Achievements::AchievementRuntime::Record([&](Achievements::AchievementService& achievements) {
            achievements.RecordOtterRaceStageWon(data.stage, Data::StageCount);
        });
    }
}

// Does not synchronize: its callers have done so, and the result of a command should show the
// record just as that command left it.
OtterRaceSnapshot OtterRaceService::BuildSnapshot() const
{
    const std::int64_t now = _clock.NowUnix();
    OtterRaceSnapshot snapshot{_repository.Read(), _config, IsUnlocked(), _schedule.IsActive(now),
                               _schedule.GetRemainingSeconds(now)};
    if (!snapshot.IsActive)
        snapshot.SecondsUntilNextRace = _schedule.GetNextActiveStart(now) - now;
    return snapshot;
}

OtterRaceCommandResult OtterRaceService::Succeed() const
{
    return OtterRaceCommandResult::Success(BuildSnapshot());
}

OtterRaceCommandResult OtterRaceService::Reject(Reason reason) const
{
    return OtterRaceCommandResult::Rejected(reason, BuildSnapshot());
}
} // namespace Pourwell::OtterRace
