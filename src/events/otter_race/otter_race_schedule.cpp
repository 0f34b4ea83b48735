/*
 * Answers the race's calendar questions by passing its race days to the zone calendar.
 */
#include "events/otter_race/otter_race_schedule.h"

#include <algorithm>

namespace Pourwell::OtterRace
{
namespace
{
const std::initializer_list<DayOfWeek> RaceDays = {DayOfWeek::Friday, DayOfWeek::Saturday, DayOfWeek::Sunday};
}

bool OtterRaceSchedule::IsActiveDay(DayOfWeek day)
{
    return std::ranges::count(RaceDays, day) > 0;
}

std::int64_t OtterRaceSchedule::GetCycleId(std::int64_t nowUnix) const
{
    return _calendar.CycleStart(nowUnix, RaceDays);
}

std::int64_t OtterRaceSchedule::GetNextActiveStart(std::int64_t nowUnix) const
{
    return _calendar.NextCycleStart(nowUnix, RaceDays);
}

std::int64_t OtterRaceSchedule::GetNextFridayStart(std::int64_t nowUnix) const
{
    return _calendar.NextCycleStart(nowUnix, {DayOfWeek::Friday});
}

std::int64_t OtterRaceSchedule::GetRemainingSeconds(std::int64_t nowUnix) const
{
    // The check matters from Monday to Thursday, when the cycle is still Sunday's and its end has
    // passed: Monday at 10:00 would give -36000.
    return IsActive(nowUnix) ? GetCycleEnd(GetCycleId(nowUnix)) - nowUnix : 0;
}
} // namespace Pourwell::OtterRace
