/*
 * Builds zones from rules in code and turns to the system's database only when these do not match.
 * New York's offset is computed from the two yearly Sunday changes, while fixed offsets are parsed
 * out of the id itself. Find tries the exact New York id, then the fixed offsets, then the system,
 * and throws when all three fail.
 */
#include "server/time/managed_time_zones.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"

namespace Pourwell::Core
{
namespace
{
constexpr std::string_view FixedOffsetPrefix = "Etc/GMT";
constexpr int MaxFixedOffsetHours = 14;
constexpr int NewYorkStandardOffset = -5 * SecondsPerHour;
constexpr int NewYorkDaylightOffset = -4 * SecondsPerHour;

/// The wall-clock time of the change: 02:00 on the nth Sunday of a month.
std::int64_t ChangeOnSunday(int year, int month, int nth)
{
    const DateTime first(year, month, 1, 2);
    // The outer remainder keeps the 1st when it is itself a Sunday. March 1, 2024 is a Friday (5),
    // so (7 - 5) % 7 = 2 leads to March 3, and nth = 2 to March 10.
    const int daysToSunday = (DaysPerWeek - static_cast<int>(first.Weekday())) % DaysPerWeek;
    return first.AddDays(daysToSunday + (nth - 1) * DaysPerWeek).Unix();
}

int NewYorkOffsetAt(std::int64_t unixSeconds)
{
    constexpr int March = 3;
    constexpr int November = 11;
    // The clamp keeps the calendar conversion in range. Taking the year in UTC does no harm, since
    // both changes lie far from New Year.
    const int year = DateTime::FromUnix(std::clamp(unixSeconds, DateTime::MinUnix, DateTime::MaxUnix)).Year();
    // Each change is a wall-clock time, so the offset in force just before it is subtracted: 02:00
    // becomes 07:00 UTC in March and 06:00 UTC in November.
    const std::int64_t daylightStart = ChangeOnSunday(year, March, 2) - NewYorkStandardOffset;
    const std::int64_t daylightEnd = ChangeOnSunday(year, November, 1) - NewYorkDaylightOffset;
    return unixSeconds >= daylightStart && unixSeconds < daylightEnd ? NewYorkDaylightOffset : NewYorkStandardOffset;
}
} // namespace

const TimeZone& ManagedTimeZones::NewYork()
{
    static const TimeZone zone(NewYorkId, NewYorkOffsetAt);
    return zone;
}

TimeZone ManagedTimeZones::Find(std::string_view timeZoneId)
{
    if (timeZoneId == NewYorkId)
        return NewYork();
    if (auto fixed = TryCreateFixedOffset(timeZoneId))
        return *fixed;
    if (auto known = TimeZone::Find(timeZoneId))
        return *known;
    throw ArgumentError(Format("The time zone '{0}' was not found.", timeZoneId));
}

bool ManagedTimeZones::IsManaged(std::string_view timeZoneId)
{
    return timeZoneId == NewYorkId || TryCreateFixedOffset(timeZoneId);
}

std::optional<TimeZone> ManagedTimeZones::TryCreateFixedOffset(std::string_view timeZoneId)
{
    if (!timeZoneId.starts_with(FixedOffsetPrefix))
        return std::nullopt;
    const std::string_view signedHours = timeZoneId.substr(FixedOffsetPrefix.size());
    const bool isWest = signedHours.starts_with('+');
    if (!isWest && !signedHours.starts_with('-'))
        return std::nullopt;

    const std::string_view digits = signedHours.substr(1);
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // The checks above leave one or two plain digits, so the parse yields a value that can be
    // dereferenced.
    const int hours = *ParseInt(digits);
    if (hours > MaxFixedOffsetHours)
        return std::nullopt;
    // The sign in these ids is reversed: "Etc/GMT+8" gives -28800 seconds and "Etc/GMT-14" gives
    // 50400.
    return TimeZone::Fixed(std::string(timeZoneId), (isWest ? -hours : hours) * SecondsPerHour);
}
} // namespace Pourwell::Core
