#pragma once

#include "base/json.h"
#include "events/common/zone_calendar.h"

namespace Pourwell::StreakCompetition
{
/// Both bounds are included.
struct IntRange
{
    int Min = 0;
    int Max = 0;

    std::string ToString() const;
    bool operator==(const IntRange&) const = default;
    void Fields(JsonFields& fields);
};

/// The rules of the competition. The defaults are those in production.
struct StreakCompetitionConfig
{
    int UnlockClearLevel = 30;
    /// With the player.
    int GroupSize = 100;
    int MaxWins = 7;
    int OfferHours = 48;
    int AttemptHours = 12;
    int RetryCooldownMinutes = 30;
    int DoubleEntryCost = 300;
    int NormalRewardPool = 10000;
    int DoubleRewardPool = 20000;
    std::string TimeZoneId = "Etc/GMT+8";
    int DailyResetHour = 0;
    /// How many are left, with the player, after each win.
    std::vector<IntRange> SurvivorRanges = {{90, 92}, {78, 82}, {66, 72}, {54, 62}, {42, 52}, {27, 42}, {17, 19}};
    /// The sprite key of a backdrop for competition stages, or empty.
    std::string CompetitionBackground;

    static StreakCompetitionConfig ProductionDefaults() { return {}; }

    int RewardPool(bool isDoubleReward) const { return isDoubleReward ? DoubleRewardPool : NormalRewardPool; }
    std::vector<std::string> Validate() const;
    void Fields(JsonFields& fields);
};

/// A cycle lasts a day, but Sunday's takes in Monday. Its id is its start in Unix seconds.
class StreakCompetitionSchedule
{
public:
    StreakCompetitionSchedule(std::string_view timeZoneId, int resetHour) : _calendar(timeZoneId, resetHour) {}

    static int CycleLengthInDays(DayOfWeek startDay) { return startDay == DayOfWeek::Sunday ? 2 : 1; }

    std::int64_t GetCycleId(std::int64_t nowUnix) const;
    std::int64_t GetNextCycleStart(std::int64_t cycleId) const;
    std::int64_t ClampToCycle(std::int64_t deadlineUnix, std::int64_t cycleId) const;
    std::string FormatCycleId(std::int64_t cycleId) const { return _calendar.DateKey(cycleId); }

private:
    ZoneCalendar _calendar;
};
} // namespace Pourwell::StreakCompetition
