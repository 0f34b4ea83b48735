#pragma once

#include "base/time_zone.h"

namespace Pourwell::Core
{
/// Translates cycle boundaries that older versions stored as New York midnights into midnights of the configured
/// zone. Any other value stays as it is.
class LegacyCycleBoundaryMigration
{
public:
    static constexpr const char* LegacyTimeZoneId = "America/New_York";

    /// Inactive.
    LegacyCycleBoundaryMigration() = default;
    explicit LegacyCycleBoundaryMigration(TimeZone target) : _target(std::move(target)) {}

    static LegacyCycleBoundaryMigration None() { return {}; }
    /// Inactive for a blank or unknown id, and for New York itself.
    static LegacyCycleBoundaryMigration For(std::string_view targetTimeZoneId);

    bool IsActive() const { return _target.has_value(); }
    std::int64_t Remap(std::int64_t unixSeconds) const;
    std::int64_t ToLegacy(std::int64_t unixSeconds) const;

private:
    std::optional<TimeZone> _target;
};

/// Translates weekly boundaries that older versions stored as Sunday 12:00 UTC into the configured reset.
class LegacyWeeklyBoundaryMigration
{
public:
    static constexpr DayOfWeek LegacyResetDay = DayOfWeek::Sunday;
    static constexpr int LegacyResetHourUtc = 12;

    /// Inactive.
    LegacyWeeklyBoundaryMigration() = default;
    LegacyWeeklyBoundaryMigration(std::int64_t hourShiftSeconds, std::int64_t targetOffset,
                                  std::int64_t dayShiftSeconds);

    static LegacyWeeklyBoundaryMigration None() { return {}; }
    /// Inactive for a day or hour that does not exist, and for the old boundary itself.
    static LegacyWeeklyBoundaryMigration For(DayOfWeek targetResetDay, int targetResetHourUtc);
    static bool IsLegacyDay(std::int64_t unixSeconds);

    bool IsActive() const { return _hourShiftSeconds != 0 || _dayShiftSeconds != 0; }
    std::int64_t Remap(std::int64_t unixSeconds) const;

private:
    std::int64_t _hourShiftSeconds = 0;
    std::int64_t _targetOffset = 0;
    std::int64_t _dayShiftSeconds = 0;
};
} // namespace Pourwell::Core
