#pragma once

#include "events/otter_race/otter_race_service.h"

namespace Pourwell::OtterRace
{
/// What the developer menu can do to the race, and to the offset of the race's own clock.
class OtterRaceDevActions
{
public:
    OtterRaceDevActions(OtterRaceService& service, std::int64_t& clockOffsetSeconds)
        : _service(service), _clockOffsetSeconds(clockOffsetSeconds)
    {
    }

    OtterRaceSnapshot Snapshot() { return _service.Snapshot(); }
    int UnlockClearLevel() const { return _service.Config().UnlockClearLevel; }
    bool Unlock() { return RaiseClearLevelTo(UnlockClearLevel()); }
    void ResetCycle();
    void ResetGuide();
    void ClearPresented();

    OtterRaceCommandResult Start() { return _service.Start(); }
    OtterRaceCommandResult Win() { return _service.RecordStageClear(); }
    OtterRaceCommandResult Fail() { return _service.RecordStageFail(); }
    OtterRaceCommandResult Retry() { return _service.Retry(); }
    OtterRaceCommandResult Claim() { return _service.ClaimStageReward(Snapshot().Stage); }

    // Only while a stage runs.
    void ForceWon();
    void ForceLost();
    /// Short of the target.
    void SetPlayerWins(int wins);

    std::int64_t ClockOffsetSeconds() const { return _clockOffsetSeconds; }
    void ShiftDays(int days) { _clockOffsetSeconds += std::int64_t{days} * SecondsPerDay; }
    void ResetClock() { _clockOffsetSeconds = 0; }
    /// To its noon.
    void JumpToNextFriday();

private:
    void ChangeWhileRacing(const std::function<void(OtterRaceSaveData&, int targetWins)>& change);

    OtterRaceService& _service;
    std::int64_t& _clockOffsetSeconds;
};
} // namespace Pourwell::OtterRace
