/*
 * Drives the ladder from the developer menu through the service's own commands and store, so that
 * forced changes follow the same saving path as play.
 */
#include "events/ruruzuza_zirur/ruruzuza_zirur_dev_actions.h"

#include "base/format.h"

namespace Pourwell::RuruzuzaZirur
{
std::string RuruzuzaZirurDevActions::FormatState() const
{
    const RuruzuzaZirurSnapshot ladder = Snapshot();
    return Format("{0} / 단계 {1}/{2} / 점수 {3}/{4} / 연승 {5} (다음 x{6}) / 남은 {7}h", ladder.State,
                  ladder.CurrentStep, ladder.StepCount, ladder.CurrentXP, ladder.RequiredXP, ladder.Streak,
                  ladder.Multiplier, ladder.RemainingSeconds / SecondsPerHour);
}

int RuruzuzaZirurDevActions::AddWins(int count)
{
    // One token serves the whole loop. If the ladder is not open it is 0, the first clear is
    // rejected and the result is 0.
    const std::int64_t runToken = _service.BeginRun();
    int counted = 0;
    while (counted < count && _service.RecordStageClear(runToken).Succeeded)
        ++counted;
    return counted;
}

void RuruzuzaZirurDevActions::BreakStreak()
{
    _service.TryStore(RuruzuzaZirurService::DropStreak);
}

void RuruzuzaZirurDevActions::EndCycle()
{
    _service.BeginRun();
    const std::int64_t previous = _service._schedule.GetCycleId(_service.CurrentCycleId() - 1);
    _service.TryStore([previous](RuruzuzaZirurSaveData& data) {
        // This has to come before cycleId changes, because HasPendingBreak compares the two ids;
        // moving both keeps the break pending.
        if (data.HasPendingBreak())
            data.pendingFailCycleId = previous;
        data.cycleId = previous;
    });
}

void RuruzuzaZirurDevActions::ResetCycle()
{
    // Claiming comes first, since StartCycle wipes the reached and claimed steps.
    _service.ClaimAll();
    _service.TryStore([this](RuruzuzaZirurSaveData& data) {
        // StartCycle carries this flag over, so a full reset must clear it explicitly.
        data.tutorialSeen = false;
        RuruzuzaZirurService::StartCycle(data, _service.CurrentCycleId());
    });
}

void RuruzuzaZirurDevActions::ResetTutorial()
{
    _service.TryStore([](RuruzuzaZirurSaveData& data) { data.tutorialSeen = false; });
}
} // namespace Pourwell::RuruzuzaZirur
