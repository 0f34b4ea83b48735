/*
 * Checks the competition's configuration, maps it to JSON and works out when cycles begin and end.
 * Validate gathers its findings from simple limits, the time zone and the survivor ranges, and the
 * participant generator relies on a configuration that passed. The schedule takes its days from a
 * ZoneCalendar, so its results follow the configured zone and reset hour.
 */
#include "events/streak_competition/streak_competition_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "events/common/config_findings.h"
#include "server/time/managed_time_zones.h"

namespace Pourwell::StreakCompetition
{
namespace
{
// The last range has to equal this exactly; a narrower one such as 17-18 is reported too.
constexpr IntRange FinalRange{17, 19};

void ValidateZone(const std::string& id, std::vector<std::string>& messages)
{
    // A blank ID is reported once and not looked up, which would add a second message for the same
    // mistake.
    if (IsBlank(id))
    {
        messages.emplace_back("A time zone ID is required.");
        return;
    }
    try
    {
        Core::ManagedTimeZones::Find(id);
    }
    catch (const ArgumentError&)
    {
        // An unknown zone becomes one more finding, so that the remaining checks still run.
        messages.push_back("Unsupported time zone ID: " + id + ".");
    }
}

void ValidateRanges(const StreakCompetitionConfig& config, std::vector<std::string>& messages)
{
    if (CountOf(config.SurvivorRanges) != config.MaxWins)
        messages.push_back(
            Format("Configuration must define seven survivor ranges matching MaxWins ({0}).", config.MaxWins));
    // The first range is measured against the whole group: with 100 participants its lower bound
    // can be at most 99.
    int previousMin = config.GroupSize;
    int step = 0;
    for (const IntRange& range : config.SurvivorRanges)
    {
        ++step;
        if (range.Min < 1 || range.Max < range.Min || range.Max > config.GroupSize)
            messages.push_back(
                Format("Survivor range {0} is outside 1..{1}: {2}.", step, config.GroupSize, range.ToString()));
        // Only the lower bounds must fall. Ranges may share a value, as the default 42-52 and
        // 27-42 do, because the generator keeps each draw below the one before. The exchange
        // stores this bound for the next step whether or not the check passes.
        if (range.Min >= std::exchange(previousMin, range.Min))
            messages.push_back(Format("Survivor ranges must strictly decrease at step {0}.", step));
    }
    if (!config.SurvivorRanges.empty() && config.SurvivorRanges.back() != FinalRange)
        messages.emplace_back("The final survivor range must be 17-19.");
}
} // namespace

std::string IntRange::ToString() const
{
    return Format("{0}-{1}", Min, Max);
}

void IntRange::Fields(JsonFields& fields)
{
    fields("min", Min);
    fields("max", Max);
}

// Does not stop at the first problem; an empty list means the configuration is valid.
std::vector<std::string> StreakCompetitionConfig::Validate() const
{
    ConfigFindings findings;
    findings.Require(UnlockClearLevel >= 0, "Unlock clear level cannot be negative.");
    findings.Require(GroupSize > 1, "Group size must include the player and at least one fake participant.");
    findings.Require(MaxWins >= 1, "Max wins must be positive.");
    // The smallest of the three stands for them all, so one message covers whichever is too short.
    findings.Require(std::min({OfferHours, AttemptHours, RetryCooldownMinutes}) >= 1,
                     "Offer, attempt, and retry durations must be positive.");
    findings.Require(DoubleEntryCost >= 1, "Double entry cost must be positive.");
    findings.Require(std::min(NormalRewardPool, DoubleRewardPool) >= 1, "Both reward pools must be positive.");
    findings.Require(DoubleRewardPool >= NormalRewardPool,
                     "Double reward pool cannot be smaller than the normal pool.");
    findings.Require(DailyResetHour >= 0 && DailyResetHour <= 23, "Daily reset hour must be between 0 and 23.");
    ValidateZone(TimeZoneId, findings.messages);
    ValidateRanges(*this, findings.messages);
    return findings.messages;
}

void StreakCompetitionConfig::Fields(JsonFields& fields)
{
    // These strings are the JSON keys: a member can be renamed freely, but a changed string no
    // longer matches existing files.
    fields("unlockClearLevel", UnlockClearLevel);
    fields("groupSize", GroupSize);
    fields("maxWins", MaxWins);
    fields("offerHours", OfferHours);
    fields("attemptHours", AttemptHours);
    fields("retryCooldownMinutes", RetryCooldownMinutes);
    fields("doubleEntryCost", DoubleEntryCost);
    fields("normalRewardPool", NormalRewardPool);
    fields("doubleRewardPool", DoubleRewardPool);
    fields("timeZoneId", TimeZoneId);
    fields("dailyResetHour", DailyResetHour);
    fields("survivorRanges", SurvivorRanges);
    fields("competitionBackground", CompetitionBackground);
}

// Monday belongs to the cycle that began on Sunday, so it steps one day back. Monday noon and
// Sunday noon thus give the same id.
std::int64_t StreakCompetitionSchedule::GetCycleId(std::int64_t nowUnix) const
{
    return _calendar.DayStart(nowUnix, _calendar.WeekdayOf(nowUnix) == DayOfWeek::Monday ? -1 : 0);
}

std::int64_t StreakCompetitionSchedule::GetNextCycleStart(std::int64_t cycleId) const
{
    // Days are added in local time and then converted back, so a cycle still ends at the reset
    // hour where a clock change makes a day longer or shorter. From a Sunday start this lands on
    // Tuesday.
    const DateTime start = _calendar.ToLocal(cycleId);
    return _calendar.LocalToUnix(start.AddDays(CycleLengthInDays(start.Weekday())));
}

// Keeps a deadline from outliving its cycle. With the reset at 0, twelve hours from 20:00 on a
// Wednesday would be 08:00 on Thursday, and is cut to midnight.
std::int64_t StreakCompetitionSchedule::ClampToCycle(std::int64_t deadlineUnix, std::int64_t cycleId) const
{
    return std::min(deadlineUnix, GetNextCycleStart(cycleId));
}
} // namespace Pourwell::StreakCompetition
