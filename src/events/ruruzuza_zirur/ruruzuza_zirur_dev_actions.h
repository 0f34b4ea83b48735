#pragma once

#include "events/ruruzuza_zirur/ruruzuza_zirur_service.h"

namespace Pourwell::RuruzuzaZirur
{
/// What the developer menu can do to the experience ladder.
class RuruzuzaZirurDevActions
{
public:
    explicit RuruzuzaZirurDevActions(RuruzuzaZirurService& service) : _service(service) {}

    RuruzuzaZirurSnapshot Snapshot() const { return _service.Snapshot(); }
    int UnlockClearLevel() const { return _service.Config().UnlockClearLevel; }
    std::string FormatState() const;

    bool Unlock() { return RaiseClearLevelTo(UnlockClearLevel()); }
    /// Returns how many were counted.
    int AddWins(int count);
    void BreakStreak();
    /// Makes the record one of the cycle before.
    void EndCycle();
    /// Pays what is claimable, and starts the cycle over.
    void ResetCycle();
    void ResetTutorial();

private:
    RuruzuzaZirurService& _service;
};
} // namespace Pourwell::RuruzuzaZirur
