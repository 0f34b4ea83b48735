#pragma once

#include "events/common/command_result.h"
#include "events/common/event_clock.h"
#include "events/common/feature_command.h"
#include "events/common/feature_reporter.h"
#include "events/common/save_repository.h"
#include "events/coral_garden/coral_garden_schedule.h"
#include "events/coral_garden/coral_garden_snapshot.h"

namespace Pourwell::CoralGarden
{
/// StaleResult also stands for a save that failed.
POURWELL_ENUM(CoralGardenFailureReason, None, Locked, InvalidState, Inactive, StaleResult, NoReward, AlreadyClaimed);

using CoralGardenCommandResult = CommandResult<CoralGardenFailureReason, CoralGardenSnapshot>;

/// The rules of the tower: a win climbs one level, a stage given up falls to the last checkpoint, and each half-week
/// starts over. It keeps no state of its own, and every operation first brings the record to the current cycle.
class CoralGardenService
{
public:
    explicit CoralGardenService(CoralGardenConfig config, EventClock clock = {},
                                FeatureReporter::Channel analytics = Analytics::GameEventTracker::CoralGarden);

    const CoralGardenConfig& Config() const { return _config; }
    CoralGardenSnapshot Snapshot();

    /// expectedLevel is the level at which the stage was built, so that no win counts twice.
    CoralGardenCommandResult RecordStageClear(int expectedLevel);
    CoralGardenCommandResult RecordStageFail();
    CoralGardenCommandResult ClaimReward(int rewardIndex);

    // These answer true only when they changed the record, and it was saved.
    bool MarkRedDotSeen() { return Mark(RaiseFlag(&CoralGardenSaveData::redDotSeen)); }
    bool CompleteGuide() { return Mark(RaiseFlag(&CoralGardenSaveData::guideCompleted)); }
    bool MarkInfoGuideCompleted() { return Mark(RaiseFlag(&CoralGardenSaveData::infoGuideCompleted)); }
    /// The panel has finished moving to this level.
    bool MarkPresented(int level);

private:
    friend class CoralGardenDevActions;
    using Repository = SaveRepository<CoralGardenSaveData>;

    std::int64_t CurrentCycleId() const { return _schedule.GetCycleId(_clock.NowUnix()); }
    bool IsUnlocked() const;
    bool IsAtTop(const CoralGardenSaveData& data) const;
    void Synchronize();
    bool Mark(const Repository::Mutation& mutation);
    /// Stores the change together with its reward, unless the record is of another cycle.
    bool TryChangeCycle(const std::function<void(CoralGardenSaveData&)>& change, const Reward& reward = {});

    CoralGardenSnapshot BuildSnapshot() const;
    CoralGardenCommandResult Succeed() const;
    CoralGardenCommandResult Reject(CoralGardenFailureReason reason) const;

    CoralGardenConfig _config;
    EventClock _clock;
    CoralGardenSchedule _schedule;
    Repository _repository;
    FeatureReporter _analytics;
};
} // namespace Pourwell::CoralGarden
