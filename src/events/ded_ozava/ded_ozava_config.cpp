/*
 * Checks the race's settings, ties them to their JSON names and looks up a round's rules. The
 * checks share one findings object and do not stop at the first failure, so Validate lists all the
 * problems it finds in a single pass, and an empty list means that each rule held. Many of the
 * limits protect arithmetic elsewhere: the opponent's stage length is a product of these values,
 * and the pace is clamped between two of them.
 */
#include "events/ded_ozava/ded_ozava_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/common/config_findings.h"
#include "events/common/feature_config.h"

namespace Pourwell::DedOzava
{
namespace
{
// Equal ends are allowed and fix the value. A NaN fails both checks, since comparisons with it are
// false.
void ValidateRange(const std::string& label, float min, float max, ConfigFindings& findings)
{
    findings.Require(min > 0.0f, label + ": min must be positive.");
    findings.Require(min <= max, label + ": min must not exceed max.");
}

// Each target is compared with the one just before it, and equal targets pass. For 10, 8, 9 only
// the second is reported, because 9 is measured against 8.
void ValidateRounds(const std::vector<DedOzavaRoundConfig>& rounds, ConfigFindings& findings)
{
    constexpr int Count = DedOzavaConfig::RoundCount;
    findings.Require(CountOf(rounds) == Count,
                     Format("Exactly {0} rounds are required (got {1}).", Count, rounds.size()));
    for (int index = 0; index < CountOf(rounds); ++index)
    {
        // The floor of 1 holds even after a bad entry: a negative target does not let the next one
        // be zero.
        const int leastTarget = index == 0 ? 1 : std::max(1, rounds[index - 1].TargetFish);
        findings.Require(rounds[index].TargetFish >= leastTarget,
                         Format("Round {0}: target fish must be positive and non-decreasing.", index + 1));
        findings.Require(rounds[index].Multiplier > 0.0f, Format("Round {0}: multiplier must be positive.", index + 1));
    }
}

// Unlike the rounds, each entry is compared with the highest wins so far, and equal values fail.
// For 3, 2, 3 both the second and the third are reported. The messages number milestones from 0,
// but rounds from 1.
void ValidateMilestones(const std::vector<DedOzavaMilestoneConfig>& milestones, ConfigFindings& findings)
{
    constexpr int Count = DedOzavaConfig::MilestoneCount;
    findings.Require(CountOf(milestones) == Count,
                     Format("Exactly {0} milestones are required (got {1}).", Count, milestones.size()));
    int highestWins = 0;
    for (int index = 0; index < CountOf(milestones); ++index)
    {
        const int wins = milestones[index].Wins;
        findings.Require(
            wins > highestWins && wins <= DedOzavaConfig::RoundCount,
            Format("Milestone {0}: wins must be ascending within 1..{1}.", index, DedOzavaConfig::RoundCount));
        // A value above RoundCount raises the bar as well, so the valid entries after it are
        // reported along with it.
        highestWins = std::max(highestWins, wins);
        milestones[index].Reward.Validate(Format("Milestone {0} reward", index), findings.messages);
    }
}

// The slowdowns must be at least 1 because they multiply the length of a stage; a smaller one
// would speed the opponent up.
void ValidateBot(const DedOzavaBotTuning& bot, ConfigFindings& findings)
{
    ValidateRange("Round jitter", bot.RoundJitterMin, bot.RoundJitterMax, findings);
    ValidateRange("Stage jitter", bot.StageJitterMin, bot.StageJitterMax, findings);
    findings.Require(bot.CatchUpPerStage >= 0.0f, "Catch-up per stage cannot be negative.");
    // Catch-up alone therefore makes a stage less than twice as long. A cap of 0 turns it off.
    findings.Require(bot.CatchUpCap >= 0.0f && bot.CatchUpCap < 1.0f, "Catch-up cap must be in [0, 1).");
    findings.Require(bot.FinalSlowdown >= 1.0f, "Final slowdown must be at least 1.");
    // Zero is allowed: the final slowdown then waits until the player has no stages left to the
    // target.
    findings.Require(bot.FinalSlowdownUserStages >= 0, "Final slowdown user stages cannot be negative.");
    findings.Require(bot.AwayAfterSeconds >= 1, "Away-after seconds must be positive.");
    findings.Require(bot.AwaySlowdown >= 1.0f, "Away slowdown must be at least 1.");
    // This stands in for levels that the p50 table lacks. At zero, their stages would shrink to
    // the shortest length.
    findings.Require(bot.DefaultP50Seconds > 0.0f, "Default p50 seconds must be positive.");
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

// In a list of five, round 0 gives the first entry and round 9 the fifth. The list must not be
// empty, since there is then no entry to fall back on.
const DedOzavaRoundConfig& DedOzavaConfig::RoundOf(int round) const
{
    return Rounds.at(Clamp(round, 1, CountOf(Rounds)) - 1);
}

std::vector<std::string> DedOzavaConfig::Validate() const
{
    ConfigFindings findings;
    findings.Require(UnlockClearLevel >= 0, "Unlock clear level cannot be negative.");
    findings.Require(ActiveDays >= 1 && ActiveDays <= DaysPerWeek, "Active days must be 1..7.");
    ValidateRounds(Rounds, findings);
    ValidateMilestones(Milestones, findings);
    RoundWinReward.Validate("Round win reward", findings.messages);
    ValidateBot(Bot, findings);
    findings.Require(Pace.Window >= 1, "Pace window must be positive.");
    // A minimum above the window could not be met by the samples inside it. Zero is allowed, as
    // the pace calculation handles an empty history on its own.
    findings.Require(Pace.MinSamples >= 0 && Pace.MinSamples <= Pace.Window,
                     "Pace min samples must be within 0..window.");
    // Min must not exceed max here, because the two become the bounds of a clamp.
    ValidateRange("Pace clamp", Pace.Min, Pace.Max, findings);
    ValidateTimeZone(TimeZoneId, findings.messages);
    return findings.messages;
}

// The opponent and pace settings are separate structs in memory but flat keys in the file, beside
// the race's own. Neither struct has a Fields of its own, so a member added to one needs a line
// here, or it is neither read nor written. The key strings are the file format: renaming one
// breaks its link with existing files.
void DedOzavaConfig::Fields(JsonFields& fields)
{
    fields("unlockClearLevel", UnlockClearLevel);
    fields("timeZoneId", TimeZoneId);
    fields("cycleStartDay", CycleStartDay);
    fields("activeDays", ActiveDays);
    fields("rounds", Rounds);
    fields("milestones", Milestones);
    fields("roundWinReward", RoundWinReward);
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
