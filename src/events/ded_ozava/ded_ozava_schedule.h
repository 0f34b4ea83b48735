#pragma once

#include "base/errors.h"
#include "events/common/zone_calendar.h"

namespace Pourwell::DedOzava
{
/// Weekly cycles, of which the first few days are active. A cycle's id is the Unix time of its start.
class DedOzavaSchedule
{
public:
    DedOzavaSchedule(std::string_view timeZoneId, DayOfWeek startDay, int activeDays)
        : _calendar(timeZoneId), _startDay(startDay), _activeDays(activeDays)
    {
        if (activeDays < 1 || activeDays > DaysPerWeek)
            throw RangeError("Active days must be 1..7.");
    }

    std::int64_t GetCycleId(std::int64_t now) const { return _calendar.CycleStart(now, {_startDay}); }
    std::int64_t GetActiveEnd(std::int64_t cycleId) const { return _calendar.DayStart(cycleId, _activeDays); }
    std::int64_t GetNextCycleStart(std::int64_t now) const { return _calendar.NextCycleStart(now, {_startDay}); }
    bool IsActive(std::int64_t now) const { return now < GetActiveEnd(GetCycleId(now)); }
    /// Its first date, as "yyyyMMdd".
    std::string CycleDate(std::int64_t cycleId) const { return _calendar.DateKey(cycleId); }

    /// Until the active days end, or else until they begin again.
    std::int64_t GetRemainingSeconds(std::int64_t now) const
    {
        return (IsActive(now) ? GetActiveEnd(GetCycleId(now)) : GetNextCycleStart(now)) - now;
    }

private:
    ZoneCalendar _calendar;
    DayOfWeek _startDay;
    int _activeDays;
};
} // namespace Pourwell::DedOzava
