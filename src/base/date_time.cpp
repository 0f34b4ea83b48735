#include "base/date_time.h"

#include "base/numbers.h"

#include <chrono>

namespace Pourwell
{
namespace
{
constexpr int MaxYear = 9999;
constexpr int MonthsPerYear = 12;
constexpr int HoursPerDay = 24;
constexpr int MinutesPerHour = 60;

std::chrono::sys_days DayOf(const DateTime& time)
{
    return std::chrono::sys_days(std::chrono::days(time.DayNumber()));
}

bool IsBelow(int value, int limit)
{
    return value >= 0 && value < limit;
}

[[noreturn]] void RefuseDate()
{
    throw RangeError("The date or time cannot be represented.");
}
} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const bool isValidTime =
        IsBelow(hour, HoursPerDay) && IsBelow(minute, MinutesPerHour) && IsBelow(second, SecondsPerMinute);
    if (!IsValidDate(year, month, day) || !isValidTime)
        RefuseDate();
    const std::int64_t days = std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
    *this = FromUnix(days * SecondsPerDay).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::FromUnix(std::int64_t seconds)
{
    if (seconds < MinUnix || seconds > MaxUnix)
        RefuseDate();
    return FromUnixMilliseconds(seconds * MillisecondsPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    DateTime time;
    time._milliseconds = milliseconds;
    if (time.Unix() < MinUnix || time.Unix() > MaxUnix)
        RefuseDate();
    return time;
}

bool DateTime::IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= MaxYear && month >= 1 && month <= MonthsPerYear && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > MonthsPerYear)
        RefuseDate();
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::int64_t DateTime::Unix() const
{
    return FloorDivide(_milliseconds, MillisecondsPerSecond);
}

int DateTime::DayNumber() const
{
    return static_cast<int>(FloorDivide(Unix(), SecondsPerDay));
}

int DateTime::Year() const
{
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::Hour() const
{
    return SecondOfDay() / SecondsPerHour;
}

int DateTime::Minute() const
{
    return SecondOfDay() / SecondsPerMinute % MinutesPerHour;
}

int DateTime::Second() const
{
    return SecondOfDay() % SecondsPerMinute;
}

int DateTime::Millisecond() const
{
    return static_cast<int>(FloorModulo(_milliseconds, MillisecondsPerSecond));
}

int DateTime::SecondOfDay() const
{
    return static_cast<int>(FloorModulo(Unix(), SecondsPerDay));
}

DayOfWeek DateTime::Weekday() const
{
    return static_cast<DayOfWeek>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::Date() const
{
    return FromUnix(Unix() - SecondOfDay());
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const
{
    return FromUnixMilliseconds(FromUnix(SaturatingAdd(Unix(), seconds))._milliseconds + Millisecond());
}

DateTime DateTime::AddMinutes(std::int64_t minutes) const
{
    return AddSeconds(CheckedMultiply(minutes, SecondsPerMinute));
}

DateTime DateTime::AddHours(std::int64_t hours) const
{
    return AddSeconds(CheckedMultiply(hours, SecondsPerHour));
}

DateTime DateTime::AddDays(std::int64_t days) const
{
    return AddSeconds(CheckedMultiply(days, SecondsPerDay));
}

DateTime DateTime::AddMonths(int months) const
{
    const int monthNumber = SaturatingAdd(Year() * MonthsPerYear + Month() - 1, months);
    const int year = FloorDivide(monthNumber, MonthsPerYear);
    const int month = FloorModulo(monthNumber, MonthsPerYear) + 1;
    const DateTime day(year, month, std::min(Day(), DaysInMonth(year, month)));
    return AddDays(day.DayNumber() - DayNumber());
}
} // namespace Pourwell
