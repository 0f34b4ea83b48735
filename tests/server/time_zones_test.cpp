/*
 * Checks zone offsets and the two migrations that move old reset boundaries to new ones, with
 * fixed moments in 2024 written in UTC. Remap takes a Unix time and returns it unchanged unless it
 * is one of the old boundaries.
 */
#include "base/errors.h"
#include "server/time/legacy_boundary_migrations.h"
#include "server/time/managed_time_zones.h"

#include <gtest/gtest.h>

namespace Pourwell::Core
{
namespace
{
std::int64_t Utc(int month, int day, int hour, int second = 0)
{
    return DateTime(2024, month, day, hour, 0, second).Unix();
}

TEST(ManagedTimeZones, FixedOffsetsCountWestAsPlus)
{
    // The sign is the reverse of the usual one: Etc/GMT+8 lies eight hours behind UTC.
    const std::pair<const char*, int> managed[] = {
        {"Etc/GMT+8", -8}, {"Etc/GMT-9", 9}, {"Etc/GMT+14", -14}, {"Etc/GMT+08", -8}, {"Etc/GMT-0", 0}};
    for (const auto& [id, hours] : managed)
        EXPECT_EQ(ManagedTimeZones::Find(id).OffsetAt(0), hours * SecondsPerHour) << id;
    for (const char* id : {"Etc/GMT+15", "Etc/GMT8", "Etc/GMT+123", "etc/gmt+8", "Etc/GMT+", "Etc/GMT+ 8", ""})
        EXPECT_FALSE(ManagedTimeZones::IsManaged(id)) << id;
    EXPECT_THROW(ManagedTimeZones::Find("Nowhere/Land"), ArgumentError);
}

TEST(ManagedTimeZones, NewYorkChangesAtTwoInTheMorning)
{
    const TimeZone& zone = ManagedTimeZones::NewYork();
    // 07:00 UTC on 10 March is 02:00 at UTC-5, and 06:00 UTC on 3 November is 02:00 at UTC-4. The
    // second before each still has the old offset.
    EXPECT_EQ(zone.OffsetAt(Utc(3, 10, 7) - 1), -5 * SecondsPerHour);
    EXPECT_EQ(zone.OffsetAt(Utc(3, 10, 7)), -4 * SecondsPerHour);
    EXPECT_EQ(zone.OffsetAt(Utc(11, 3, 6) - 1), -4 * SecondsPerHour);
    EXPECT_EQ(zone.OffsetAt(Utc(11, 3, 6)), -5 * SecondsPerHour);
}

TEST(LegacyCycleBoundaryMigration, MovesOnlyNewYorkMidnights)
{
    const auto migration = LegacyCycleBoundaryMigration::For("Etc/GMT+8");
    // Midnight in New York is 05:00 UTC in winter and 04:00 in July; both become 08:00 UTC, which
    // is midnight at UTC-8. A moved time is no New York midnight, so remapping it again leaves it
    // alone.
    EXPECT_EQ(migration.Remap(Utc(3, 4, 5)), Utc(3, 4, 8));
    EXPECT_EQ(migration.Remap(Utc(7, 1, 4)), Utc(7, 1, 8));
    EXPECT_EQ(migration.Remap(Utc(3, 4, 8)), Utc(3, 4, 8));
    EXPECT_EQ(migration.Remap(0), 0);
    EXPECT_EQ(migration.ToLegacy(Utc(3, 4, 8)), Utc(3, 4, 5));
    for (const char* id : {"", " ", "America/New_York", "Nowhere/Land"})
        EXPECT_FALSE(LegacyCycleBoundaryMigration::For(id).IsActive()) << id;
}

TEST(LegacyWeeklyBoundaryMigration, MovesSundayNoonToTheConfiguredReset)
{
    const auto monday = LegacyWeeklyBoundaryMigration::For(DayOfWeek::Monday, 0);
    // 3 March 2024 is a Sunday. Its noon and its midnight both move to Monday 00:00, but one
    // second past noon stays.
    EXPECT_EQ(monday.Remap(Utc(3, 3, 12)), Utc(3, 4, 0));
    EXPECT_EQ(monday.Remap(Utc(3, 3, 0)), Utc(3, 4, 0));
    EXPECT_EQ(monday.Remap(Utc(3, 4, 0)), Utc(3, 4, 0));
    EXPECT_EQ(monday.Remap(Utc(3, 3, 12, 1)), Utc(3, 3, 12, 1));
    EXPECT_EQ(LegacyWeeklyBoundaryMigration::For(DayOfWeek::Wednesday, 12).Remap(Utc(3, 3, 12)), Utc(3, 6, 12));
    // Sunday noon would map to itself, and the other pairs have a day or an hour out of range.
    for (const auto& [day, hour] : {std::pair{0, 12}, {7, 0}, {-1, 5}, {1, 24}})
        EXPECT_FALSE(LegacyWeeklyBoundaryMigration::For(static_cast<DayOfWeek>(day), hour).IsActive());
}
} // namespace
} // namespace Pourwell::Core
