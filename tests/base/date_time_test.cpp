/*
 * Checks calendar arithmetic, the text forms of a date and the conversion between local time and
 * Unix time. Impossible dates throw when constructed but give an empty result when parsed.
 */
#include "base/errors.h"
#include "base/time_zone.h"

#include <gtest/gtest.h>

namespace Pourwell
{
namespace
{
TEST(DateTime, KnowsTheCalendar)
{
    const DateTime time(2024, 1, 31, 8, 49, 37);

    EXPECT_EQ(time.Unix(), 1706690977);
    // February has no 31st, so the day is cut back to the last one, the 29th in a leap year.
    EXPECT_EQ(time.AddMonths(1).ToIso(), "2024-02-29T08:49:37Z");
    EXPECT_EQ(time.ToHttp(), "Wed, 31 Jan 2024 08:49:37 GMT");
    EXPECT_EQ(DateTime::FromUnix(-1).ToString(), "1969-12-31 23:59:59");
    EXPECT_THROW(DateTime(2023, 2, 29), RangeError);
    EXPECT_THROW(DateTime::FromUnix(DateTime::MaxUnix).AddSeconds(1), RangeError);
}

TEST(DateTime, ParsesOnlyRealDates)
{
    const DateTime time(2024, 1, 31, 8, 49, 37);

    EXPECT_EQ(DateTime::ParseHttp(time.ToHttp()), time);
    EXPECT_EQ(DateTime::ParseIso("2024-01-31T17:49:37+09:00"), time);
    EXPECT_EQ(DateTime::ParseIso("2024-01-31 08:49:37.25Z")->Millisecond(), 250);
    EXPECT_EQ(DateTime::ParseExact("20240131", "yyyyMMdd"), time.Date());
    for (const char* text : {"", "2024-02-30", "2024-01-31T25:00:00", "2024-01-31x", "2024-+1-31"})
        EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
}

TEST(TimeZone, HandlesTheDaysOnWhichClocksChange)
{
    const TimeZone zone = TimeZone::Find("America/Los_Angeles").value();
    const DateTime skipped(2024, 3, 10, 2, 30);
    const DateTime repeated(2024, 11, 3, 1, 30);

    EXPECT_TRUE(zone.IsSkipped(skipped));
    // 1:30 comes twice that night, first 7 and then 8 hours behind UTC. Adding 8 hours shows that
    // the later one is taken.
    EXPECT_EQ(zone.ToUnix(repeated), repeated.AddHours(8).Unix());
    // 2:30 does not exist that day, but 3:30 does and must survive the round trip.
    EXPECT_EQ(zone.ToLocal(zone.ToUnix(skipped.AddHours(1))), skipped.AddHours(1));
    EXPECT_EQ(TimeZone::Find("Nowhere/Land"), std::nullopt);
}
} // namespace
} // namespace Pourwell
