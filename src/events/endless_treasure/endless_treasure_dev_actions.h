#pragma once

#include "events/endless_treasure/endless_treasure_service.h"

namespace Pourwell::EndlessTreasure
{
/// What the developer menu can do to the ladder. Each answers whether it changed anything.
class EndlessTreasureDevActions
{
public:
    explicit EndlessTreasureDevActions(std::shared_ptr<EndlessTreasureService> service) : _service(std::move(service))
    {
    }

    EndlessTreasureSnapshot Snapshot() const { return _service->Snapshot(); }
    EndlessTreasureSaveData Read() const { return _repository.Read(); }
    int UnlockLevel() const { return _service->Config().UnlockLevel; }
    std::string Describe() const;

    bool Unlock() const;
    EndlessTreasureCommandResult ClaimFront() const { return _service->Claim(_service->Sync().FrontCell()); }
    /// Returns how many it claimed.
    int ClaimAllOpen() const;
    /// Grants the front cell's product as if it had been paid for.
    bool ForcePurchaseFront() const;
    /// Makes that position the front cell.
    bool JumpToCell(int position) const;
    bool ResetWeek(EndlessTreasureLadderKind kind) const;
    bool ResetWeek() const { return ResetWeek(Snapshot().Kind); }
    bool ForceNextWeek() const;

private:
    std::shared_ptr<EndlessTreasureService> _service;
    EndlessTreasureService::Repository _repository = EndlessTreasureService::MakeRepository();
};
} // namespace Pourwell::EndlessTreasure
