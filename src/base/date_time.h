#pragma once

#include "base/enum.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pourwell
{
inline constexpr int MillisecondsPerSecond = 1000;
inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerDay = 86400;
inline constexpr int DaysPerWeek = 7;
inline constexpr int SecondsPerWeek = SecondsPerDay * DaysPerWeek;

POURWELL_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A calendar date and time of day in the years 1 to 9999, to the millisecond. It knows no zone: it is UTC unless it
/// came from TimeZone::ToLocal. Whatever would leave those years throws RangeError. The default is 1970-01-01.
class DateTime
{
public:
    static constexpr std::int64_t MinUnix = -62135596800;
    static constexpr std::int64_t MaxUnix = 253402300799;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnix(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    /// "2026-03-01", with an optional time after "T" or a space, fraction, and "Z" or offset. An offset is taken off,
    /// so that the result is UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "Sun, 01 Mar 2026 08:49:37 GMT".
    static std::optional<DateTime> ParseHttp(std::string_view text);
    /// Text that fits a pattern of yyyy, MM, dd, HH, mm and ss exactly.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    std::int64_t Unix() const;
    std::int64_t UnixMilliseconds() const { return _milliseconds; }
    /// Days since 1970-01-01.
    int DayNumber() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int SecondOfDay() const;
    DayOfWeek Weekday() const;
    /// The same day at midnight.
    DateTime Date() const;

    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddMinutes(std::int64_t minutes) const;
    DateTime AddHours(std::int64_t hours) const;
    DateTime AddDays(std::int64_t days) const;
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// The pattern's yyyy, MMM, MM, M, ddd, dd, d, HH, H, mm, ss and fff are filled in; text in single quotes and
    /// all else stays.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    /// "2026-03-01T08:49:37Z".
    std::string ToIso() const;
    std::string ToHttp() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _milliseconds = 0;
};
} // namespace Pourwell
