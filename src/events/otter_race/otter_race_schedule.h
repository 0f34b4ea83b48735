#pragma once

#include "events/common/zone_calendar.h"

namespace Pourwell::OtterRace
{
/// Friday, Saturday and Sunday are race days, each a cycle of its own whose id is the Unix time of its start. Monday to
/// Thursday still belong to the Sunday's cycle.
class OtterRaceSchedule
{
public:
    explicit OtterRaceSchedule(std::string_view timeZoneId) : _calendar(timeZoneId) {}

    static bool IsActiveDay(DayOfWeek day);

    bool IsActive(std::int64_t nowUnix) const { return IsActiveDay(_calendar.WeekdayOf(nowUnix)); }
    std::int64_t GetCycleId(std::int64_t nowUnix) const;
    std::int64_t GetCycleEnd(std::int64_t cycleId) const { return _calendar.DayStart(cycleId, 1); }
    std::int64_t GetNextActiveStart(std::int64_t nowUnix) const;
    std::int64_t GetNextFridayStart(std::int64_t nowUnix) const;
    /// Of the race day, and 0 on other days.
    std::int64_t GetRemainingSeconds(std::int64_t nowUnix) const;

private:
    ZoneCalendar _calendar;
};
} // namespace Pourwell::OtterRace
