#pragma once

#include "events/ded_ozava/ded_ozava_service.h"

namespace Pourwell::DedOzava
{
/// What the developer menu can do to the race. The race has a clock offset of its own, which these move.
class DedOzavaDevActions
{
public:
    explicit DedOzavaDevActions(std::shared_ptr<DedOzavaService> service)
        : _service(std::move(service)), _repository(DedOzavaService::MakeRepository(_service->Config()))
    {
    }

    DedOzavaSnapshot Snapshot() const { return _service->Snapshot(); }
    int UnlockClearLevel() const { return _service->Config().UnlockClearLevel; }
    std::int64_t ClockOffsetSeconds() const;
    DedOzavaSaveData Save() const { return _repository.Read(); }

    /// These two answer false when there was no need.
    bool Unlock() const;
    bool JumpToActive() const;
    /// To a minute before the active days end.
    void JumpToActiveEnd() const;
    void ShiftHours(int hours) const;
    void ResetClock() const;
    void ResetCycle() const;
    void ResetIntroAndGuide() const;

    DedOzavaCommandResult StartRound() const { return _service->StartRound(); }
    DedOzavaCommandResult AddFish(int fish) const { return _service->RecordRoundStageClear(fish); }
    DedOzavaCommandResult GiveUp() const { return _service->RecordRoundStageGiveUp(); }
    DedOzavaCommandResult ForceWin() const;
    /// The opponent wins as soon as time passes with the player present.
    void ForceLose() const;
    void FillPace(float ratio) const;

private:
    void JumpTo(std::int64_t unixSeconds) const;
    void Durable(const std::function<void(DedOzavaSaveData&)>& action) const;

    std::shared_ptr<DedOzavaService> _service;
    DedOzavaService::Repository _repository;
};
} // namespace Pourwell::DedOzava
