/*
 * Edits the stored race through the repository, or moves the clock offset that the race's time
 * includes. Forced results go through ChangeWhileRacing, so the service settles them.
 */
#include "events/otter_race/otter_race_dev_actions.h"

#include "base/numbers.h"

namespace Pourwell::OtterRace
{
void OtterRaceDevActions::ResetCycle()
{
    // Ids are the starts of days, so one second less no longer matches the current cycle.
    _service._repository.TryChange([](OtterRaceSaveData& data) { --data.cycleId; });
}

void OtterRaceDevActions::ResetGuide()
{
    _service._repository.TryChange([](OtterRaceSaveData& data) { data.guideCompleted = data.redDotSeen = false; });
}

void OtterRaceDevActions::ClearPresented()
{
    _service._repository.TryChange([](OtterRaceSaveData& data) { data.presentedWins.clear(); });
}

void OtterRaceDevActions::ForceWon()
{
    ChangeWhileRacing([](OtterRaceSaveData& data, int targetWins) { data.playerWins = targetWins; });
}

void OtterRaceDevActions::ForceLost()
{
    ChangeWhileRacing([](OtterRaceSaveData& data, int targetWins) {
        if (!data.bots.empty())
            data.bots.front().wins = targetWins;
    });
}

void OtterRaceDevActions::SetPlayerWins(int wins)
{
    // Capped one below the target: with a target of 5, a request for 9 gives 4.
    ChangeWhileRacing(
        [wins](OtterRaceSaveData& data, int targetWins) { data.playerWins = Clamp(wins, 0, targetWins - 1); });
}

void OtterRaceDevActions::JumpToNextFriday()
{
    const std::int64_t now = _service._clock.NowUnix();
    // The clock's reading already contains the offset, so the difference is added to it and does
    // not replace it.
    _clockOffsetSeconds += _service._schedule.GetNextFridayStart(now) + SecondsPerDay / 2 - now;
}

void OtterRaceDevActions::ChangeWhileRacing(const std::function<void(OtterRaceSaveData&, int)>& change)
{
    _service._repository.TryChange([&](OtterRaceSaveData& data) {
        if (data.state != OtterRaceState::Racing)
            return;
        // Change and Resolve share one edit, so a reached target is not stored unresolved.
        change(data, _service.TargetWins(data));
        _service.Resolve(data);
    });
}
} // namespace Pourwell::OtterRace
