/*
 * Edits the arena's record through the service's repository. Each edit goes through Store, and
 * those meant for a running season go through StoreWhileActive first, which answers false and
 * changes nothing when the arena is not active.
 */
#include "events/arena/arena_dev_actions.h"

namespace Pourwell::Arena
{
ArenaDevActions::ArenaDevActions(ArenaService service, std::int64_t& clockOffset)
    : _service(std::move(service)), _clockOffset(clockOffset)
{
}

bool ArenaDevActions::AddMedals(int amount) const
{
    return StoreWhileActive([amount](ArenaSaveData& record) { record.medals = SaturatingAdd(record.medals, amount); });
}

bool ArenaDevActions::AddRounds(int amount) const
{
    return StoreWhileActive([amount](ArenaSaveData& record) {
        record.rounds = SaturatingAdd(record.rounds, amount);
        // The best only rises: with a best of 8, going from 5 to 7 rounds leaves it at 8.
        record.highRound = std::max(record.highRound, record.rounds);
    });
}

bool ArenaDevActions::RegenerateBots() const
{
    return StoreWhileActive([](ArenaSaveData& record) {
        record.bots.clear();
        // With the old seed the same rivals would be made again.
        record.rngSeed = WrappingAdd(record.rngSeed, 1);
    });
}

bool ArenaDevActions::SetLoopIndex(int loopIndex) const
{
    return loopIndex >= 0 && Store([loopIndex](ArenaSaveData& record) { record.loopIndex = loopIndex; });
}

bool ArenaDevActions::SetLap(int lap) const
{
    return lap > 0 && Store([lap](ArenaSaveData& record) { record.lap = lap; });
}

bool ArenaDevActions::ResetSave() const
{
    return Store([](ArenaSaveData& record) {
        // The right side is built before the assignment, so both kept values come from the old
        // record; the other fields return to their defaults.
        record = {.passedCutline = record.passedCutline, .cutlineReachedSeasonId = record.cutlineReachedSeasonId};
    });
}

bool ArenaDevActions::Store(const Change& change) const
{
    return _service.GetRepository().TryMutateAndSave([&change](ArenaSaveData& record) {
        change(record);
        return true;
    });
}

bool ArenaDevActions::StoreWhileActive(const Change& change) const
{
    return _service.GetRepository().Read().state == ArenaState::Active && Store(change);
}
} // namespace Pourwell::Arena
