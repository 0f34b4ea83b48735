#pragma once

#include "base/date_time.h"

#include <functional>

namespace Pourwell
{
/// Turns Unix times into the wall-clock time of a place, and back. The default is UTC.
class TimeZone
{
public:
    /// The seconds that the zone is ahead of UTC at a Unix time.
    using OffsetRule = std::function<int(std::int64_t unixSeconds)>;

    TimeZone(std::string id, OffsetRule rule);

    static TimeZone Fixed(std::string id, int offsetSeconds);
    /// A zone of the system's database, such as "America/Los_Angeles".
    static std::optional<TimeZone> Find(std::string_view id);
    /// The device's own zone.
    static TimeZone Local();

    const std::string& Id() const { return _id; }
    int OffsetAt(std::int64_t unixSeconds) const { return _rule(unixSeconds); }
    DateTime ToLocal(std::int64_t unixSeconds) const;
    /// A time that the clocks skip or show twice is read with the smaller (standard) offset.
    std::int64_t ToUnix(DateTime local) const;
    /// Whether the clocks jump over this time.
    bool IsSkipped(DateTime local) const;

private:
    /// The offsets in force a day before and a day after, the smaller first.
    std::pair<int, int> OffsetsAround(DateTime local) const;
    bool Fits(DateTime local, int offset) const;

    std::string _id;
    OffsetRule _rule;
};
} // namespace Pourwell
