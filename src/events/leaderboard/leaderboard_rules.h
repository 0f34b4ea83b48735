#pragma once

#include "events/common/counted_random.h"
#include "events/common/zone_calendar.h"
#include "events/leaderboard/leaderboard_country.h"

namespace Pourwell::Leaderboard
{
using LeaderboardRandom = CountedRandom;

/// Weeks that begin on a day and an hour of UTC. A week's id is its start in Unix seconds.
class LeaderboardSchedule
{
public:
    static constexpr std::int64_t WeekSeconds = SecondsPerWeek;
    static constexpr DayOfWeek DefaultResetDay = DayOfWeek::Monday;
    static constexpr int DefaultResetHourUtc = 8;

    /// Throws RangeError for an hour outside 0..23.
    explicit LeaderboardSchedule(DayOfWeek resetDay = DefaultResetDay, int resetHourUtc = DefaultResetHourUtc)
        : _calendar(ZoneCalendar::Utc(resetHourUtc)), _resetDay(resetDay)
    {
    }

    static std::int64_t GetNextCycleStart(std::int64_t cycleId) { return cycleId + WeekSeconds; }
    std::int64_t GetCycleId(std::int64_t nowUnix) const { return _calendar.CycleStart(nowUnix, {_resetDay}); }
    std::int64_t RemainingSeconds(std::int64_t nowUnix) const
    {
        return GetNextCycleStart(GetCycleId(nowUnix)) - nowUnix;
    }

private:
    ZoneCalendar _calendar;
    DayOfWeek _resetDay;
};

/// The one order of every board: the higher score first, and then the smaller id.
struct LeaderboardRanking
{
    /// Negative when row A is ahead.
    static int Compare(int scoreA, std::string_view idA, int scoreB, std::string_view idB)
    {
        if (scoreA != scoreB)
            return scoreA > scoreB ? -1 : 1;
        return idA.compare(idB);
    }

    /// Among records that have a score and a userId.
    template <typename Others>
    static int RankOf(int myScore, std::string_view myId, const Others& others)
    {
        int rank = 1;
        for (const auto& other : others)
            rank += Compare(other.score, other.userId, myScore, myId) < 0 ? 1 : 0;
        return rank;
    }
};

struct LeaderboardCountryResolver
{
    /// By the language's English name.
    static LeaderboardCountry FromSystemLanguage(std::string_view language)
    {
        if (language == "Japanese")
            return LeaderboardCountry::JP;
        return language == "Korean" ? LeaderboardCountry::KR : LeaderboardCountry::EN;
    }
};
} // namespace Pourwell::Leaderboard
