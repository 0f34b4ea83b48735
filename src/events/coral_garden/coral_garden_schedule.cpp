#include "events/coral_garden/coral_garden_schedule.h"

#include "base/numbers.h"

namespace Pourwell::CoralGarden
{
int CoralGardenSchedule::DaysSinceCycleStart(DayOfWeek day)
{
    const auto daysSince = [day](DayOfWeek start) {
        return FloorModulo(static_cast<int>(day) - static_cast<int>(start), DaysPerWeek);
    };
    return std::min(daysSince(DayOfWeek::Monday), daysSince(DayOfWeek::Friday));
}

std::int64_t CoralGardenSchedule::GetCycleId(std::int64_t nowUnix) const
{
    return _calendar.DayStart(nowUnix, -DaysSinceCycleStart(_calendar.WeekdayOf(nowUnix)));
}

std::int64_t CoralGardenSchedule::GetNextCycleStart(std::int64_t cycleId) const
{
    return _calendar.NextCycleStart(cycleId, {DayOfWeek::Monday, DayOfWeek::Friday});
}

int CoralGardenSchedule::GetCycleOrdinal(std::int64_t cycleId) const
{
    const DateTime date = _calendar.DateOf(cycleId);
    const int weeks = FloorDivide(date.DayNumber() - DateTime(2000, 1, 3).DayNumber(), DaysPerWeek);
    return 2 * weeks + (date.Weekday() == DayOfWeek::Monday ? 0 : 1);
}
} // namespace Pourwell::CoralGarden
