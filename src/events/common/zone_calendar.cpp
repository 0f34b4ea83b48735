/*
 * Converts between Unix time and calendar days that begin at a reset hour in a given zone. DateOf
 * decides which day a moment belongs to, DayStart turns such a day back into a moment, and the
 * cycle methods count days to a start weekday and go through DayStart.
 */
#include "events/common/zone_calendar.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "server/time/managed_time_zones.h"

namespace Pourwell
{
namespace
{
constexpr int LastHour = 23;

TimeZone FindZone(std::string_view timeZoneId)
{
    if (IsBlank(timeZoneId))
        throw ArgumentError("Time zone id is required.");
    return Core::ManagedTimeZones::Find(timeZoneId);
}

/// From 0 to 6.
int DaysFrom(DayOfWeek from, DayOfWeek to)
{
    // Friday to Monday is -4, which the floored modulo turns into 3.
    return FloorModulo(static_cast<int>(to) - static_cast<int>(from), DaysPerWeek);
}
} // namespace

// The zone is looked up before the hour is checked, so a bad zone id is reported first.
ZoneCalendar::ZoneCalendar(std::string_view timeZoneId, int resetHour)
    : _zone(FindZone(timeZoneId)), _resetHour(resetHour)
{
    if (resetHour < 0 || resetHour > LastHour)
        throw RangeError("resetHour must be 0..23.");
}

ZoneCalendar ZoneCalendar::Utc(int resetHour)
{
    return ZoneCalendar("Etc/GMT+0", resetHour);
}

std::int64_t ZoneCalendar::LocalToUnix(DateTime local) const
{
    // When clocks jump forward some local times do not exist; a boundary there throws.
    if (_zone.IsSkipped(local))
    {
        throw InvalidOperationError(Format("Cycle boundary falls in an invalid local time: {0}.",
                                           local.ToString("yyyy-MM-dd'T'HH:mm:ss.fff'0000'")));
    }
    return _zone.ToUnix(local);
}

DateTime ZoneCalendar::DateOf(std::int64_t unixSeconds) const
{
    // With a reset hour of 5, 03:00 on the 10th shifts to 22:00 on the 9th and counts as the 9th.
    return ToLocal(unixSeconds).AddHours(-_resetHour).Date();
}

std::string ZoneCalendar::DateKey(std::int64_t unixSeconds) const
{
    return DateOf(unixSeconds).ToString("yyyyMMdd");
}

std::int64_t ZoneCalendar::DayStart(std::int64_t unixSeconds, int daysLater) const
{
    // Adds calendar days to the local date, not 86400 seconds each, so the reset hour holds across
    // clock changes.
    return LocalToUnix(DateOf(unixSeconds).AddDays(daysLater).AddHours(_resetHour));
}

std::int64_t ZoneCalendar::CycleStart(std::int64_t unixSeconds, std::initializer_list<DayOfWeek> startDays) const
{
    const DayOfWeek today = WeekdayOf(unixSeconds);
    // Starts on Monday and Thursday, seen on a Saturday, lie 5 and 2 days back, so 2 wins; on a
    // start day it is 0.
    int daysBack = DaysPerWeek;
    for (const DayOfWeek day : startDays)
        daysBack = std::min(daysBack, DaysFrom(day, today));
    return DayStart(unixSeconds, -daysBack);
}

std::int64_t ZoneCalendar::NextCycleStart(std::int64_t unixSeconds, std::initializer_list<DayOfWeek> startDays) const
{
    const DayOfWeek today = WeekdayOf(unixSeconds);
    // Never 0: on a Thursday with those same starts, Thursday is 7 days ahead and Monday 4, so 4
    // wins.
    int daysAhead = DaysPerWeek;
    for (const DayOfWeek day : startDays)
        daysAhead = std::min(daysAhead, DaysPerWeek - DaysFrom(day, today));
    return DayStart(unixSeconds, daysAhead);
}
} // namespace Pourwell
