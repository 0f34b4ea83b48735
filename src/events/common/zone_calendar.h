#pragma once

#include "base/time_zone.h"

#include <initializer_list>

namespace Pourwell
{
/// Days and cycles in a time zone. Times are Unix seconds; a day begins at the reset hour on the zone's clocks.
class ZoneCalendar
{
public:
    /// Throws ArgumentError for a blank or unknown zone, and RangeError for an hour outside 0..23.
    explicit ZoneCalendar(std::string_view timeZoneId, int resetHour = 0);
    static ZoneCalendar Utc(int resetHour = 0);

    const TimeZone& Zone() const { return _zone; }
    DateTime ToLocal(std::int64_t unixSeconds) const { return _zone.ToLocal(unixSeconds); }
    /// Throws InvalidOperationError for a time that the clocks skip.
    std::int64_t LocalToUnix(DateTime local) const;

    /// The date of the day that the time lies in.
    DateTime DateOf(std::int64_t unixSeconds) const;
    DayOfWeek WeekdayOf(std::int64_t unixSeconds) const { return DateOf(unixSeconds).Weekday(); }
    /// That date as "yyyyMMdd".
    std::string DateKey(std::int64_t unixSeconds) const;
    /// The start of that day, or of the day so many later.
    std::int64_t DayStart(std::int64_t unixSeconds, int daysLater = 0) const;

    /// For cycles that begin on the given weekdays: the latest start at or before the time, and the first after it.
    std::int64_t CycleStart(std::int64_t unixSeconds, std::initializer_list<DayOfWeek> startDays) const;
    std::int64_t NextCycleStart(std::int64_t unixSeconds, std::initializer_list<DayOfWeek> startDays) const;

private:
    TimeZone _zone;
    int _resetHour;
};
} // namespace Pourwell
