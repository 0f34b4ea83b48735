#pragma once

#include "base/time_zone.h"

namespace Pourwell::Core
{
/// Resolves zone ids the same way on every device: New York and the "Etc/GMT" offsets are built in, and only other
/// ids depend on the system's database.
class ManagedTimeZones
{
public:
    static constexpr const char* NewYorkId = "America/New_York";
    /// The zone of the timed features' resets, unless their settings name another.
    static constexpr const char* ContentResetTimeZoneId = "Etc/GMT+8";

    static const TimeZone& NewYork();
    /// Throws ArgumentError for an id that is neither built in nor known to the system.
    static TimeZone Find(std::string_view timeZoneId);
    static bool IsManaged(std::string_view timeZoneId);
    /// "Etc/GMT+N" lies N hours west of Greenwich and "Etc/GMT-N" east, for N up to 14.
    static std::optional<TimeZone> TryCreateFixedOffset(std::string_view timeZoneId);
};
} // namespace Pourwell::Core
