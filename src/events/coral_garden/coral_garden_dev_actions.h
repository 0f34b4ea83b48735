#pragma once

#include "events/coral_garden/coral_garden_service.h"

namespace Pourwell::CoralGarden
{
/// What the developer menu can do to the tower.
class CoralGardenDevActions
{
public:
    explicit CoralGardenDevActions(CoralGardenService& service) : _service(service) {}

    CoralGardenSaveData Read() const { return _service._repository.Read(); }
    CoralGardenSnapshot Snapshot() { return _service.Snapshot(); }
    int UnlockClearLevel() const { return _service.Config().UnlockClearLevel; }
    int MaxLevel() const { return _service.Config().Ladder.MaxLevel(); }

    bool Unlock() { return RaiseClearLevelTo(UnlockClearLevel()); }
    /// Starts the cycle over. The guides stay seen.
    void Reset();
    void ResetGuide();
    CoralGardenCommandResult Win() { return _service.RecordStageClear(Snapshot().Level); }
    CoralGardenCommandResult Fail() { return _service.RecordStageFail(); }
    /// As after an unbroken climb to the level, with no chest claimed.
    void SetLevel(int level);
    void ReplayRiseFrom(int fromLevel);
    void ForceNextCycle();

private:
    CoralGardenService& _service;
};
} // namespace Pourwell::CoralGarden
