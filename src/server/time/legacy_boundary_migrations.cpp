/*
 * Rewrites stored Unix times from an old reset schedule to the configured one and hands back
 * values that match no known boundary unchanged. The cycle half carries midnight of a date from
 * one zone to another, in either direction. The weekly half is plain arithmetic on epoch seconds,
 * with its shifts worked out once in For and applied in Remap. A target that is unusable or equal
 * to the old schedule gives an inactive migration.
 */
#include "server/time/legacy_boundary_migrations.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "server/time/managed_time_zones.h"

namespace Pourwell::Core
{
namespace
{
constexpr int HoursPerDay = 24;
constexpr int LegacyOffset = LegacyWeeklyBoundaryMigration::LegacyResetHourUtc * SecondsPerHour;
constexpr int EpochDayOfWeek = static_cast<int>(DayOfWeek::Thursday);

/// Midnight in one zone becomes midnight of the same date in the other.
std::int64_t MoveMidnight(std::int64_t unixSeconds, const TimeZone& from, const TimeZone& to)
{
    // Zero and negative values are not treated as boundaries, and the week kept free below MaxUnix
    // leaves room for the zone shifts.
    if (unixSeconds <= 0 || unixSeconds > DateTime::MaxUnix - SecondsPerWeek)
        return unixSeconds;
    const DateTime local = from.ToLocal(unixSeconds);
    // A time that is not midnight in the source zone is no boundary, and a midnight that the
    // target zone skips has no counterpart. From New York to Etc/GMT+8, 1705294800 (05:00 UTC)
    // becomes 1705305600 (08:00 UTC), both midnight of 2024-01-15.
    if (local.SecondOfDay() != 0 || to.IsSkipped(local))
        return unixSeconds;
    return to.ToUnix(local);
}
} // namespace

LegacyCycleBoundaryMigration LegacyCycleBoundaryMigration::For(std::string_view targetTimeZoneId)
{
    if (IsBlank(targetTimeZoneId) || targetTimeZoneId == LegacyTimeZoneId)
        return None();
    try
    {
        return LegacyCycleBoundaryMigration(ManagedTimeZones::Find(targetTimeZoneId));
    }
    catch (const std::exception&)
    {
        return None();
    }
}

std::int64_t LegacyCycleBoundaryMigration::Remap(std::int64_t unixSeconds) const
{
    return _target ? MoveMidnight(unixSeconds, ManagedTimeZones::NewYork(), *_target) : unixSeconds;
}

std::int64_t LegacyCycleBoundaryMigration::ToLegacy(std::int64_t unixSeconds) const
{
    return _target ? MoveMidnight(unixSeconds, *_target, ManagedTimeZones::NewYork()) : unixSeconds;
}

LegacyWeeklyBoundaryMigration::LegacyWeeklyBoundaryMigration(std::int64_t hourShiftSeconds, std::int64_t targetOffset,
                                                             std::int64_t dayShiftSeconds)
    : _hourShiftSeconds(hourShiftSeconds), _targetOffset(targetOffset), _dayShiftSeconds(dayShiftSeconds)
{
}

LegacyWeeklyBoundaryMigration LegacyWeeklyBoundaryMigration::For(DayOfWeek targetResetDay, int targetResetHourUtc)
{
    if (targetResetHourUtc < 0 || targetResetHourUtc >= HoursPerDay || !IsDefined(targetResetDay))
        return None();
    if (targetResetDay == LegacyResetDay && targetResetHourUtc == LegacyResetHourUtc)
        return None();
    const int targetOffset = targetResetHourUtc * SecondsPerHour;
    return {targetOffset - LegacyOffset, targetOffset, static_cast<std::int64_t>(targetResetDay) * SecondsPerDay};
}

bool LegacyWeeklyBoundaryMigration::IsLegacyDay(std::int64_t unixSeconds)
{
    // Day 0 of the epoch was a Thursday, so day 3 gives (3 + 4) % 7 == 0, a Sunday.
    return (FloorDivide(unixSeconds, SecondsPerDay) + EpochDayOfWeek) % DaysPerWeek == 0;
}

std::int64_t LegacyWeeklyBoundaryMigration::Remap(std::int64_t unixSeconds) const
{
    if (unixSeconds < 1)
        return unixSeconds;
    // The hour moves first, because the day test below expects the target hour. For Monday 09:00,
    // Sunday 302400 becomes 291600 and then 378000. Noon on another day takes only the hour shift.
    if (unixSeconds % SecondsPerDay == LegacyOffset)
        unixSeconds = SaturatingAdd(unixSeconds, _hourShiftSeconds);
    if (unixSeconds % SecondsPerDay == _targetOffset && IsLegacyDay(unixSeconds))
        unixSeconds = SaturatingAdd(unixSeconds, _dayShiftSeconds);
    return unixSeconds;
}
} // namespace Pourwell::Core
