/*
 * Turns a moment into the weekly season that contains it, from the configured reset day and UTC
 * hour. The id is the season's start, so its end follows by adding a week.
 */
#pragma once

#include "base/numbers.h"
#include "events/common/zone_calendar.h"

namespace Pourwell::Arena
{
/// The weekly seasons. A season's id is its start, in Unix seconds.
class ArenaSchedule
{
public:
    static constexpr std::int64_t SeasonSeconds = SecondsPerWeek;
    /// Lies in season 0.
    static constexpr std::int64_t IndexAnchorUnix = 1736164800;

    ArenaSchedule(DayOfWeek resetDay, int resetHourUtc)
        : _calendar(ZoneCalendar::Utc(resetHourUtc)), _resetDay(resetDay)
    {
    }

    std::int64_t GetSeasonId(std::int64_t nowUnix) const { return _calendar.CycleStart(nowUnix, {_resetDay}); }
    static std::int64_t GetSeasonEnd(std::int64_t seasonId) { return SaturatingAdd(seasonId, SeasonSeconds); }
    // Lies between 1 second and a full week, because the season starts at or before now.
    std::int64_t RemainingSeconds(std::int64_t nowUnix) const { return GetSeasonEnd(GetSeasonId(nowUnix)) - nowUnix; }

    int GetSeasonIndex(std::int64_t seasonId) const
    {
        // Both times are first moved to their season's start, so the difference is whole weeks.
        // The season before the anchor's has index -1.
        return static_cast<int>(FloorDivide(GetSeasonId(seasonId) - GetSeasonId(IndexAnchorUnix), SeasonSeconds));
    }

private:
    ZoneCalendar _calendar;
    DayOfWeek _resetDay;
};
} // namespace Pourwell::Arena
