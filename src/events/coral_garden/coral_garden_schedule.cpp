/*
 * Turns times into half-week cycles by asking the zone's calendar for Mondays and Fridays, and
 * numbers those cycles.
 */
#include "events/coral_garden/coral_garden_schedule.h"

#include "base/numbers.h"

namespace Pourwell::CoralGarden
{
namespace
{
const std::initializer_list<DayOfWeek> CycleStartDays = {DayOfWeek::Monday, DayOfWeek::Friday};
}

std::int64_t CoralGardenSchedule::GetCycleId(std::int64_t nowUnix) const
{
    return _calendar.CycleStart(nowUnix, CycleStartDays);
}

std::int64_t CoralGardenSchedule::GetNextCycleStart(std::int64_t cycleId) const
{
    return _calendar.NextCycleStart(cycleId, CycleStartDays);
}

int CoralGardenSchedule::GetCycleOrdinal(std::int64_t cycleId) const
{
    const DateTime date = _calendar.DateOf(cycleId);
    // Flooring keeps earlier dates in order: Friday 1999-12-31 is 3 days before, so week -1 and
    // ordinal -1.
    const int weeks = FloorDivide(date.DayNumber() - DateTime(2000, 1, 3).DayNumber(), DaysPerWeek);
    // Expects the id of a cycle; any day but Monday counts as the Friday half.
    return 2 * weeks + (date.Weekday() == DayOfWeek::Monday ? 0 : 1);
}
} // namespace Pourwell::CoralGarden
