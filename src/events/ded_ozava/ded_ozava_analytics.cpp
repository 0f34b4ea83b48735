/*
 * Turns the event's save data into analytics events for rounds, cycles and claimed milestones.
 * Each report goes through Send, which names the cycle by its date and keeps a failure in sending
 * from reaching the game. The reports read the save data as it stands, so the moment of the call
 * matters, above all for a round's end.
 */
#include "events/ded_ozava/ded_ozava_analytics.h"

#include "analytics/analytics_events.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "events/ded_ozava/ded_ozava_bot.h"

namespace Pourwell::DedOzava
{
namespace
{
namespace Events = Analytics::AnalyticsEvents;

double ToHundredths(double value)
{
    // Ties go to the even digit: 0.125 becomes 12.5, then 12, and is sent as 0.12, while 0.375 is
    // sent as 0.38.
    constexpr double Hundred = 100.0;
    return RoundHalfToEven(value * Hundred) / Hundred;
}
} // namespace

void DedOzavaAnalytics::RoundStart(const DedOzavaSaveData& data) const
{
    const DedOzavaRoundConfig& round = _config.RoundOf(data.round);
    Send(data, [&](const std::string& cycle) {
        Events::DedOzavaRoundStart(cycle, data.round, ToLower(EnumName(data.previousResult)),
                                   ToHundredths(round.Multiplier), ToHundredths(data.userPace), round.TargetFish,
                                   DedOzavaBotSimulator::StagesFor(round.TargetFish));
    });
}

void DedOzavaAnalytics::RoundEnd(const DedOzavaSaveData& data, std::int64_t now) const
{
    // Expects data already moved on to the next round, with the result in previousResult, while
    // the fish, stage counts and start time are still those of the round that ended.
    const int round = data.round - 1;
    Send(data, [&](const std::string& cycle) {
        // A clock behind the start gives 0 seconds: a start of 1030 and a now of 1000 make -30,
        // which is raised to 0.
        Events::DedOzavaRoundEnd(cycle, round, data.previousResult == DedOzavaRoundResult::Win, data.userFish,
                                 data.bot.fish, _config.RoundOf(round).TargetFish,
                                 std::max(0, ClampToInt(now - data.roundStartUnix)), data.userStagesCleared,
                                 data.userStagesFailed);
    });
    if (data.state == DedOzavaState::Finished)
        CycleComplete(data, true);
}

void DedOzavaAnalytics::CycleComplete(const DedOzavaSaveData& data, bool completed) const
{
    Send(data, [&](const std::string& cycle) {
        Events::DedOzavaCycleComplete(cycle, data.totalWins, data.maxRoundStarted, completed);
    });
}

void DedOzavaAnalytics::RewardClaim(const DedOzavaSaveData& data, const DedOzavaMilestoneConfig& milestone) const
{
    Send(data,
         [&](const std::string& cycle) { Events::DedOzavaRewardClaim(cycle, milestone.Wins, milestone.Reward.Gold); });
}

void DedOzavaAnalytics::Send(const DedOzavaSaveData& data, const std::function<void(const std::string&)>& send) const
{
    // The date is worked out inside the guard too, so its failure is also logged as a warning.
    Guarded("[DedOzava] Analytics failed", [&] { send(_schedule.CycleDate(data.cycleId)); }, LogLevel::Warning);
}
} // namespace Pourwell::DedOzava
