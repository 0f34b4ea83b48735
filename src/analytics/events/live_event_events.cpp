/*
 * Writes the events of the two live events. Both build on CycleEvent, which checks the cycle ID
 * and starts the draft with content_id and cycle_id, so those two are added ahead of the rest;
 * VadiruVidizEvent and DedOzavaEvent supply only the content text. The writers then add their own
 * values, some checked and some passed through Any as given, and Send hands the draft over.
 */
#include "analytics/analytics_events.h"

#include "analytics/events/event_draft.h"

namespace Pourwell::Analytics::AnalyticsEvents
{
namespace
{
constexpr std::size_t CycleIdLength = 8;

EventDraft CycleEvent(std::string name, Text contentId, Text cycleId)
{
    // A blank ID is refused here with its own message, before the format test below.
    AnalyticsEventValidation::RequireText(cycleId, "cycleId");
    // Eight ASCII digits are enough: 12345678 passes, since the calendar is not consulted, while
    // eight characters with a dash among them fail the digit test.
    if (cycleId.size() != CycleIdLength || cycleId.find_first_not_of("0123456789") != Text::npos)
        AnalyticsEventValidation::RefuseArgument("Cycle ID must use yyyyMMdd format.", "cycleId");
    // The chain yields a reference to a temporary; returning by value copies the draft out before
    // that temporary is destroyed.
    return EventDraft(std::move(name)).Any("content_id", contentId).Any("cycle_id", cycleId);
}

EventDraft VadiruVidizEvent(std::string name, Text cycleId)
{
    return CycleEvent(std::move(name), "island_quest", cycleId);
}

EventDraft DedOzavaEvent(std::string name, Text cycleId)
{
    return CycleEvent(std::move(name), "big_catch", cycleId);
}
} // namespace

void VadiruVidizStart(Text cycleId, int attempt, bool doubleJoin, StreakCompetitionEntryPoint entryPoint)
{
    VadiruVidizEvent("kt_vadiruvidiz_start", cycleId)
        .NonNegative("attempt", attempt)
        .Any("double_join", doubleJoin)
        .Choice("entry_point", entryPoint)
        .Send();
}

void VadiruVidizStepReached(Text cycleId, int step, int level, int survivors)
{
    VadiruVidizEvent("kt_vadiruvidiz_step_reached", cycleId)
        .Positive("step", step)
        .Level(level)
        .Positive("survivors", survivors)
        .Send();
}

void VadiruVidizStreakBreak(Text cycleId, int step, int level)
{
    // Step 0 is accepted here, whereas VadiruVidizStepReached starts at 1.
    VadiruVidizEvent("kt_vadiruvidiz_streak_break", cycleId).NonNegative("step", step).Level(level).Send();
}

void VadiruVidizWin(Text cycleId, int survivors, int totalPlays, int totalAttempts)
{
    VadiruVidizEvent("kt_vadiruvidiz_win", cycleId)
        .Positive("survivors", survivors)
        .NonNegative("total_plays", totalPlays)
        .Positive("total_attempts", totalAttempts)
        .Send();
}

void VadiruVidizRewardClaim(Text cycleId, int gold, int survivors)
{
    VadiruVidizEvent("kt_vadiruvidiz_reward_claim", cycleId)
        .Positive("gold", gold)
        .Positive("survivors", survivors)
        .Send();
}

void DedOzavaRoundStart(Text cycleId, int round, Text priorResult, double roundMultiplier, double userPace,
                        int targetFish, int requiredStages)
{
    // The prior result must be non-blank, so a first round needs a text for it too.
    DedOzavaEvent("kt_dedozava_round_start", cycleId)
        .Positive("round_num", round)
        .Text("prior_result", priorResult)
        .Any("round_mult", roundMultiplier)
        .Any("user_pace", userPace)
        .Positive("target_fish", targetFish)
        .Any("required_stages", requiredStages)
        .Send();
}

void DedOzavaRoundEnd(Text cycleId, int round, bool win, int userFish, int botFish, int targetFish, int elapsedSec,
                      int stagesCleared, int stagesFailed)
{
    // Only the cycle ID and the round can be refused; the counts and the elapsed time go out as
    // given.
    DedOzavaEvent("kt_dedozava_round_end", cycleId)
        .Positive("round_num", round)
        .Any("win", win)
        .Any("user_fish", userFish)
        .Any("bot_fish", botFish)
        .Any("target_fish", targetFish)
        .Any("elapsed_sec", elapsedSec)
        .Any("stages_cleared", stagesCleared)
        .Any("stages_failed", stagesFailed)
        .Send();
}

void DedOzavaCycleComplete(Text cycleId, int totalWins, int maxRoundReached, bool completed)
{
    DedOzavaEvent("kt_dedozava_cycle_complete", cycleId)
        .NonNegative("total_wins", totalWins)
        .Any("max_round_reached", maxRoundReached)
        .Any("completed", completed)
        .Send();
}

void DedOzavaRewardClaim(Text cycleId, int milestone, int rewardAmount)
{
    DedOzavaEvent("kt_dedozava_reward_claim", cycleId)
        .Positive("milestone", milestone)
        .Any("reward_amount", rewardAmount)
        .Send();
}
} // namespace Pourwell::Analytics::AnalyticsEvents
