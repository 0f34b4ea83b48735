#pragma once

#include "events/common/command_result.h"
#include "events/common/event_clock.h"
#include "events/common/feature_command.h"
#include "events/common/feature_reporter.h"
#include "events/common/save_repository.h"
#include "events/otter_race/otter_race_bots.h"
#include "events/otter_race/otter_race_schedule.h"
#include "events/otter_race/otter_race_snapshot.h"

namespace Pourwell::OtterRace
{
/// Inactive: today is not a race day.
POURWELL_ENUM(OtterRaceFailureReason, None, Locked, Inactive, InvalidState, NothingToClaim, SaveFailed);

using OtterRaceCommandResult = CommandResult<OtterRaceFailureReason, OtterRaceSnapshot>;

/// What the racers are made of.
struct OtterRaceRivalSource
{
    OtterRaceNicknameCatalog Nicknames;
    StreakCompetition::StreakCompetitionProfileCatalog Profiles;
    std::function<int()> NewSeed = CountedRandom::NewSeed;
};

/// The rules of the race: three stages against four simulated racers, anew on each race day. It keeps no state of its
/// own, and every operation first brings the record up to the clock, which may move the racers.
class OtterRaceService
{
public:
    OtterRaceService(OtterRaceConfig config, OtterRaceRivalSource rivals, EventClock clock = {},
                     FeatureReporter::Channel analytics = Analytics::GameEventTracker::OtterRace);

    const OtterRaceConfig& Config() const { return _config; }
    OtterRaceSnapshot Snapshot();

    OtterRaceCommandResult Start();
    /// Sets a lost stage up again, with new racers.
    OtterRaceCommandResult Retry();
    // A round, won or lost, also moves the racers. A stage that has started goes on after the race days.
    OtterRaceCommandResult RecordStageClear() { return RecordRound(true); }
    OtterRaceCommandResult RecordStageFail() { return RecordRound(false); }
    /// On any day. Claiming the current stage leads to the next.
    OtterRaceCommandResult ClaimStageReward(int stage);

    // These answer true only when they changed the record, and it was saved.
    bool CompleteGuide();
    bool MarkRedDotSeen();
    /// The screens have shown the wins as they are now.
    bool MarkPresented();

private:
    friend class OtterRaceDevActions;
    using Data = OtterRaceSaveData;

    bool IsUnlocked() const;
    int TargetWins(const Data& data) const { return _config.Stages[data.stage].TargetWins; }
    /// Why a command of the race days that needs this state must be refused, or None.
    OtterRaceFailureReason RefusalOnRaceDay(OtterRaceState required);
    OtterRaceCommandResult RecordRound(bool playerWon);

    void Synchronize();
    void TakeUpCycle(std::int64_t cycleId);
    void CatchUpOfflineTicks(std::int64_t now);

    void EnsureSeed(Data& data) const;
    /// Lets the action draw from the record's sequence.
    void WithRandom(Data& data, const std::function<void(CountedRandom&)>& action) const;
    void BuildRoster(Data& data) const;
    /// Up to so many ticks, until the stage is decided.
    void MoveRacers(Data& data, std::int64_t ticks) const;
    void Resolve(Data& data) const;
    void SetStageUp(Data& data) const;
    void MoveToNextStage(Data& data) const;

    void ReportOutcome() const;
    OtterRaceSnapshot BuildSnapshot() const;
    OtterRaceCommandResult Succeed() const;
    OtterRaceCommandResult Reject(OtterRaceFailureReason reason) const;

    OtterRaceConfig _config;
    OtterRaceRivalSource _rivals;
    EventClock _clock;
    OtterRaceSchedule _schedule;
    SaveRepository<Data> _repository;
    FeatureReporter _analytics;
};
} // namespace Pourwell::OtterRace
