#pragma once

#include "events/common/zone_calendar.h"

namespace Pourwell::Daily
{
/// The days of both daily features, which change at midnight of one zone for all players.
class DailyDeliveryCalendar
{
public:
    explicit DailyDeliveryCalendar(std::string_view timeZoneId) : _zone(timeZoneId) {}

    /// Local days since 1970-01-01.
    std::int64_t GetDayIndex(std::int64_t nowUnix) const { return _zone.DateOf(nowUnix).DayNumber(); }
    std::int64_t GetNextMidnightUnix(std::int64_t nowUnix) const { return _zone.DayStart(nowUnix, 1); }

private:
    ZoneCalendar _zone;
};
} // namespace Pourwell::Daily
