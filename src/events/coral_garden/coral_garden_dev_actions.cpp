/*
 * Edits the stored record directly through the service's repository, past the checks that the
 * service's commands make. The service then picks up the edited record on its next operation.
 */
#include "events/coral_garden/coral_garden_dev_actions.h"

#include "base/numbers.h"

namespace Pourwell::CoralGarden
{
void CoralGardenDevActions::Reset()
{
    _service._repository.TryChange([this](CoralGardenSaveData& data) {
        // The new record takes over the red dot flag along with the guides, so the flag has to be
        // cleared afterwards.
        data = CoralGardenSaveData::ForCycle(_service.CurrentCycleId(), data);
        data.redDotSeen = false;
    });
}

void CoralGardenDevActions::ResetGuide()
{
    _service._repository.TryChange(
        [](CoralGardenSaveData& data) { data.guideCompleted = data.infoGuideCompleted = false; });
}

void CoralGardenDevActions::SetLevel(int level)
{
    _service._repository.TryChange([&](CoralGardenSaveData& data) {
        data.cycleId = _service.CurrentCycleId();
        data.level = data.winStreak = data.lastPresentedLevel = Clamp(level, 0, MaxLevel());
        // With no bit set, the chests up to the chosen level can all be claimed again.
        data.claimedRewardMask = 0;
        if (data.level >= MaxLevel())
            data.state = CoralGardenState::Completed;
        else
            data.state = data.level == 0 ? CoralGardenState::Ready : CoralGardenState::Playing;
    });
}

void CoralGardenDevActions::ReplayRiseFrom(int fromLevel)
{
    _service._repository.TryChange(
        [fromLevel](CoralGardenSaveData& data) { data.lastPresentedLevel = Clamp(fromLevel, 0, data.level); });
}

void CoralGardenDevActions::ForceNextCycle()
{
    // An id that differs from the current one is enough: the next synchronization replaces the
    // record.
    _service._repository.TryChange([](CoralGardenSaveData& data) { --data.cycleId; });
}
} // namespace Pourwell::CoralGarden
