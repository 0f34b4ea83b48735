#pragma once

#include "events/arena/arena_service.h"

namespace Pourwell::Arena
{
/// What the developer menu can do to the arena. An action that answers tells whether its change was saved.
class ArenaDevActions
{
public:
    /// The offset is the one that the service's clock adds, in seconds.
    ArenaDevActions(ArenaService service, std::int64_t& clockOffset);

    const ArenaService& Service() const { return _service; }

    // Only during a season.
    bool AddMedals(int amount) const;
    bool AddRounds(int amount) const;
    bool RegenerateBots() const;

    void ShiftDays(int days) const { _clockOffset += std::int64_t{days} * SecondsPerDay; }
    void ResetClock() const { _clockOffset = 0; }
    /// Moves the clock to the next reset.
    void ForceSettle() const { _clockOffset += _service.Schedule().RemainingSeconds(_service.NowUnix()); }

    bool SetLoopIndex(int loopIndex) const;
    bool SetLap(int lap) const;
    /// Keeps what the player has passed of the cutline.
    bool ResetSave() const;

private:
    using Change = std::function<void(ArenaSaveData&)>;

    bool Store(const Change& change) const;
    bool StoreWhileActive(const Change& change) const;

    ArenaService _service;
    std::int64_t& _clockOffset;
};
} // namespace Pourwell::Arena
