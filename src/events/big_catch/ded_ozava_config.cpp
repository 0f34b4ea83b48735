/*
 * Maps the event's settings to JSON keys, checks them and looks up rounds. Validate hands one
 * message list through the checks, which append to it and carry on, so a single pass reports
 * several broken rules in the order of the checks. An empty list means that the config passed.
 */
#include "events/big_catch/ded_ozava_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/common/feature_config.h"

namespace Pourwell::DedOzava
{
namespace
{
using Messages = std::vector<std::string>;

// The message is an argument, so it is built even when the rule holds; whatever it formats must be
// readable in both cases.
void Require(bool holds, std::string message, Messages& messages)
{
    if (!holds)
        messages.push_back(std::move(message));
}

void ValidateRange(const std::string& label, float min, float max, Messages& messages)
{
    // Equal bounds pass. Both comparisons are false for NaN, so a bound that is not a number is
    // reported too.
    Require(min > 0.0f, label + ": min must be positive.", messages);
    Require(min <= max, label + ": min must not exceed max.", messages);
}

void ValidateRounds(const std::vector<DedOzavaRoundConfig>& rounds, Messages& messages)
{
    constexpr int Count = DedOzavaConfig::RoundCount;
    // A wrong count does not end the check; the loop below goes over the rounds that are there.
    Require(CountOf(rounds) == Count, Format("Exactly {0} rounds are required (got {1}).", Count, rounds.size()),
            messages);
    for (int index = 0; index < CountOf(rounds); ++index)
    {
        // Each round is measured against the one just before it, and never against less than 1.
        // Targets 5, 5, 4 report only round 3, since 4 is below 5; targets 5, 4, 4 report only
        // round 2, because round 3 is compared with 4.
        const int leastTarget = index == 0 ? 1 : std::max(1, rounds[index - 1].TargetFish);
        Require(rounds[index].TargetFish >= leastTarget,
                Format("Round {0}: target fish must be positive and non-decreasing.", index + 1), messages);
        Require(rounds[index].Multiplier > 0.0f, Format("Round {0}: multiplier must be positive.", index + 1),
                messages);
    }
}

void ValidateMilestones(const std::vector<DedOzavaMilestoneConfig>& milestones, Messages& messages)
{
    constexpr int Count = DedOzavaConfig::MilestoneCount;
    Require(CountOf(milestones) == Count,
            Format("Exactly {0} milestones are required (got {1}).", Count, milestones.size()), messages);
    // The highest wins seen so far, not those of the previous milestone. With 3, 2, 3 the second
    // and the third are both reported, because the mark stays at 3. Wins above RoundCount raise it
    // as well, so later milestones within the range are then reported too.
    int highestWins = 0;
    for (int index = 0; index < CountOf(milestones); ++index)
    {
        const int wins = milestones[index].Wins;
        // Wins must strictly rise, so a repeated value is reported. Messages number milestones
        // from 0, but rounds from 1.
        Require(wins > highestWins && wins <= DedOzavaConfig::RoundCount,
                Format("Milestone {0}: wins must be ascending within 1..{1}.", index, DedOzavaConfig::RoundCount),
                messages);
        highestWins = std::max(highestWins, wins);
        milestones[index].Reward.Validate(Format("Milestone {0} reward", index), messages);
    }
}

void ValidateBot(const DedOzavaBotTuning& bot, Messages& messages)
{
    ValidateRange("Round jitter", bot.RoundJitterMin, bot.RoundJitterMax, messages);
    ValidateRange("Stage jitter", bot.StageJitterMin, bot.StageJitterMax, messages);
    Require(bot.CatchUpPerStage >= 0.0f, "Catch-up per stage cannot be negative.", messages);
    // 0 is allowed and 1 is not: 0.99 passes, 1.0 is reported.
    Require(bot.CatchUpCap >= 0.0f && bot.CatchUpCap < 1.0f, "Catch-up cap must be in [0, 1).", messages);
    Require(bot.FinalSlowdown >= 1.0f, "Final slowdown must be at least 1.", messages);
    Require(bot.FinalSlowdownUserStages >= 0, "Final slowdown user stages cannot be negative.", messages);
    Require(bot.AwayAfterSeconds >= 1, "Away-after seconds must be positive.", messages);
    Require(bot.AwaySlowdown >= 1.0f, "Away slowdown must be at least 1.", messages);
    Require(bot.DefaultP50Seconds > 0.0f, "Default p50 seconds must be positive.", messages);
}
} // namespace

void DedOzavaRoundConfig::Fields(JsonFields& fields)
{
    fields("targetFish", TargetFish);
    fields("multiplier", Multiplier);
}

void DedOzavaMilestoneConfig::Fields(JsonFields& fields)
{
    fields("wins", Wins);
    fields("reward", Reward);
}

const DedOzavaRoundConfig& DedOzavaConfig::RoundOf(int round) const
{
    // Rounds count from 1, and a number outside the list takes the nearest end: with 5 rounds, 0
    // gives index 0 and 9 gives index 4. Rounds must hold at least one entry.
    return Rounds.at(Clamp(round, 1, CountOf(Rounds)) - 1);
}

std::vector<std::string> DedOzavaConfig::Validate() const
{
    Messages messages;
    Require(UnlockClearLevel >= 0, "Unlock clear level cannot be negative.", messages);
    Require(ActiveDays >= 1 && ActiveDays <= DaysPerWeek, "Active days must be 1..7.", messages);
    ValidateRounds(Rounds, messages);
    ValidateMilestones(Milestones, messages);
    RoundWinReward.Validate("Round win reward", messages);
    ValidateBot(Bot, messages);
    Require(Pace.Window >= 1, "Pace window must be positive.", messages);
    // Both ends are allowed: with a window of 10, anything from 0 to 10 passes.
    Require(Pace.MinSamples >= 0 && Pace.MinSamples <= Pace.Window, "Pace min samples must be within 0..window.",
            messages);
    ValidateRange("Pace clamp", Pace.Min, Pace.Max, messages);
    // Uses the default text for a zone that exists but is not managed, so such a zone is an error
    // here.
    ValidateTimeZone(TimeZoneId, messages);
    return messages;
}

void DedOzavaConfig::Fields(JsonFields& fields)
{
    fields("unlockClearLevel", UnlockClearLevel);
    fields("timeZoneId", TimeZoneId);
    fields("cycleStartDay", CycleStartDay);
    fields("activeDays", ActiveDays);
    fields("rounds", Rounds);
    fields("milestones", Milestones);
    fields("roundWinReward", RoundWinReward);
    // The Bot and Pace values sit at the top level of the JSON, beside the other keys, not in
    // objects of their own. Settings are matched by these strings, so a member can be renamed
    // freely but its key cannot.
    fields("roundJitterMin", Bot.RoundJitterMin);
    fields("roundJitterMax", Bot.RoundJitterMax);
    fields("stageJitterMin", Bot.StageJitterMin);
    fields("stageJitterMax", Bot.StageJitterMax);
    fields("catchUpPerStage", Bot.CatchUpPerStage);
    fields("catchUpCap", Bot.CatchUpCap);
    fields("finalSlowdown", Bot.FinalSlowdown);
    fields("finalSlowdownUserStages", Bot.FinalSlowdownUserStages);
    fields("awayAfterSeconds", Bot.AwayAfterSeconds);
    fields("awaySlowdown", Bot.AwaySlowdown);
    fields("defaultP50Seconds", Bot.DefaultP50Seconds);
    fields("paceWindow", Pace.Window);
    fields("paceMinSamples", Pace.MinSamples);
    fields("paceMin", Pace.Min);
    fields("paceMax", Pace.Max);
}
} // namespace Pourwell::DedOzava
