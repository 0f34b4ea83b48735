#pragma once

#include "events/common/zone_calendar.h"

namespace Pourwell::CoralGarden
{
/// Half-week cycles that begin at midnight on Mondays and Fridays. A cycle's id is the Unix time of its start.
class CoralGardenSchedule
{
public:
    explicit CoralGardenSchedule(std::string_view timeZoneId) : _calendar(timeZoneId) {}

    std::int64_t GetCycleId(std::int64_t nowUnix) const;
    std::int64_t GetNextCycleStart(std::int64_t cycleId) const;
    /// Counts the cycles from Monday 2000-01-03, which is 0.
    int GetCycleOrdinal(std::int64_t cycleId) const;
    std::int64_t GetRemainingSeconds(std::int64_t nowUnix) const { return GetNextCycleStart(nowUnix) - nowUnix; }

private:
    ZoneCalendar _calendar;
};
} // namespace Pourwell::CoralGarden
