/*
 * Converts between Unix times and wall-clock times through a rule that gives the offset from UTC
 * at a Unix time. The factories differ in that rule: a constant, the system's zone database or the
 * C library's local time. ToLocal asks it directly, but ToUnix has to test candidate offsets,
 * because the offset depends on the Unix time being sought.
 */
#include "base/time_zone.h"

// Must come before the include, which reads it to choose the system's zone files.
#define USE_OS_TZDB 1
#include <date/tz.h>

#include <ctime>

namespace Pourwell
{
TimeZone::TimeZone(std::string id, OffsetRule rule) : _id(std::move(id)), _rule(std::move(rule)) {}

TimeZone TimeZone::Fixed(std::string id, int offsetSeconds)
{
    return {std::move(id), [offsetSeconds](std::int64_t) { return offsetSeconds; }};
}

std::optional<TimeZone> TimeZone::Find(std::string_view id)
{
    try
    {
        const date::time_zone* zone = date::locate_zone(std::string(id));
        // The rule keeps a pointer into the library's database, so that database must stay loaded
        // as long as the zone is used.
        return TimeZone(std::string(id), [zone](std::int64_t unixSeconds) {
            return static_cast<int>(
                zone->get_info(date::sys_seconds(std::chrono::seconds(unixSeconds))).offset.count());
        });
    }
    catch (const std::runtime_error&)
    {
        return std::nullopt;
    }
}

TimeZone TimeZone::Local()
{
    return {"Local", [](std::int64_t unixSeconds) {
                const std::time_t time = unixSeconds;
                std::tm parts{};
                return localtime_r(&time, &parts) ? static_cast<int>(parts.tm_gmtoff) : 0;
            }};
}

DateTime TimeZone::ToLocal(std::int64_t unixSeconds) const
{
    return DateTime::FromUnix(unixSeconds).AddSeconds(OffsetAt(unixSeconds));
}

std::int64_t TimeZone::ToUnix(DateTime local) const
{
    const auto [smaller, larger] = OffsetsAround(local);
    // With offsets of -8 and -7 hours, a skipped 02:30 fits neither and is read at -8, as 10:30
    // UTC.
    return local.Unix() - (!Fits(local, smaller) && Fits(local, larger) ? larger : smaller);
}

bool TimeZone::IsSkipped(DateTime local) const
{
    const auto [smaller, larger] = OffsetsAround(local);
    return !Fits(local, smaller) && !Fits(local, larger);
}

std::pair<int, int> TimeZone::OffsetsAround(DateTime local) const
{
    // Reads the wall time as if it were UTC; a day on either side outweighs the offset and
    // brackets a nearby clock change.
    return std::minmax({OffsetAt(local.Unix() - SecondsPerDay), OffsetAt(local.Unix() + SecondsPerDay)});
}

bool TimeZone::Fits(DateTime local, int offset) const
{
    // An offset fits when the moment it leads to has that same offset in force.
    return OffsetAt(local.Unix() - offset) == offset;
}
} // namespace Pourwell
