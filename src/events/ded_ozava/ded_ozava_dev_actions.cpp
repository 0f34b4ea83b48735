/*
 * Moves the race's own clock and edits its saved record, for trying out states that would take
 * days to reach. The clock actions all end in a new offset held by the runtime. The record actions
 * go through Durable, while added fish go through the service like those of a real stage.
 */
#include "events/ded_ozava/ded_ozava_dev_actions.h"

#include "events/common/feature_command.h"
#include "events/ded_ozava/ded_ozava_runtime.h"

namespace Pourwell::DedOzava
{
std::int64_t DedOzavaDevActions::ClockOffsetSeconds() const
{
    return DedOzavaRuntime::DevClockOffsetSeconds();
}

bool DedOzavaDevActions::Unlock() const
{
    return RaiseClearLevelTo(UnlockClearLevel());
}

bool DedOzavaDevActions::JumpToActive() const
{
    const std::int64_t now = _service->Now();
    if (_service->Schedule().IsActive(now))
        return false;
    // Lands an hour inside the active days rather than on their first second.
    JumpTo(_service->Schedule().GetNextCycleStart(now) + SecondsPerHour);
    return true;
}

void DedOzavaDevActions::JumpToActiveEnd() const
{
    const DedOzavaSchedule& schedule = _service->Schedule();
    const std::int64_t now = _service->Now();
    // A cycle's id is its start time, so the next start can serve as an id when no cycle is
    // active.
    const std::int64_t cycleId = schedule.IsActive(now) ? schedule.GetCycleId(now) : schedule.GetNextCycleStart(now);
    JumpTo(schedule.GetActiveEnd(cycleId) - SecondsPerMinute);
}

// Adds to the present offset: 5 and then -2 leaves 3 hours more than before.
void DedOzavaDevActions::ShiftHours(int hours) const
{
    DedOzavaRuntime::SetDevClockOffsetSeconds(ClockOffsetSeconds() + std::int64_t{hours} * SecondsPerHour);
}

void DedOzavaDevActions::ResetClock() const
{
    DedOzavaRuntime::SetDevClockOffsetSeconds(0);
}

// One less is enough for the record to stop matching its cycle. The other fields are not touched
// here.
void DedOzavaDevActions::ResetCycle() const
{
    Durable([](DedOzavaSaveData& data) { --data.cycleId; });
}

void DedOzavaDevActions::ResetIntroAndGuide() const
{
    Durable([](DedOzavaSaveData& data) {
        data.introShown = false;
        data.guideCompleted = false;
        data.redDotSeen = false;
    });
}

DedOzavaCommandResult DedOzavaDevActions::ForceWin() const
{
    const DedOzavaSnapshot snapshot = Snapshot();
    // With 22 of 30 fish this adds 8. At least 1 is sent even when the target is already met.
    return AddFish(std::max(1, snapshot.TargetFish - snapshot.UserFish));
}

void DedOzavaDevActions::ForceLose() const
{
    Durable([this](DedOzavaSaveData& data) {
        if (data.state != DedOzavaState::Playing)
            return;
        // One fish short and with its stage full, the opponent needs no more time: the next
        // Advance with the player present adds its fish and passes the target. The length must be
        // positive, or Advance would start a new stage and set the progress back to 0.
        data.bot.fish = std::max(data.bot.fish, _service->Config().RoundOf(data.round).TargetFish - 1);
        data.bot.stageSeconds = std::max(data.bot.stageSeconds, 1.0);
        data.bot.stageProgress = 1.0;
    });
}

// With all samples equal, the median is the ratio itself, before the pace limits clamp it.
void DedOzavaDevActions::FillPace(float ratio) const
{
    Durable([ratio](DedOzavaSaveData& data) { data.paceRatios.assign(DedOzavaSaveData::MaxPaceSamples, ratio); });
}

void DedOzavaDevActions::JumpTo(std::int64_t unixSeconds) const
{
    // Now() already includes the offset, so only the difference is added. With an offset of 100
    // and Now() at 1100, a jump to 1500 sets 500.
    DedOzavaRuntime::SetDevClockOffsetSeconds(ClockOffsetSeconds() + unixSeconds - _service->Now());
}

void DedOzavaDevActions::Durable(const std::function<void(DedOzavaSaveData&)>& action) const
{
    _repository.TryMutateAndSave([&action](DedOzavaSaveData& data) {
        action(data);
        return true;
    });
}
} // namespace Pourwell::DedOzava
