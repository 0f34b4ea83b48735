/*
 * Derives what the screens show from the stored record, the settings and the gold balance. Most
 * values are copied over, while visibility, survivors, remaining time and the ways to start are
 * worked out from the state.
 */
#include "events/streak_competition/streak_competition_snapshot.h"

#include "events/streak_competition/streak_competition_participant_generator.h"

namespace Pourwell::StreakCompetition
{
namespace
{
using enum StreakCompetitionState;

// A Ready record shows the full group, whatever rivals it still lists from an earlier attempt.
// Otherwise the player, who is not among the participants, is added: 4 living rivals give 5. With
// no participants there is no group, so the result is 0 and not 1.
int CountSurvivors(const StreakCompetitionSaveData& data, int groupSize)
{
    if (data.state == Ready)
        return groupSize;
    return data.participants.empty() ? 0 : CountOf(StreakCompetitionParticipantGenerator::AliveIndexes(data)) + 1;
}
} // namespace

// The icon test relies on the enum's order, in which Ready, Running, FailurePending and Cooldown
// are adjacent. A new state placed between them would show the icon too.
StreakCompetitionSnapshot::StreakCompetitionSnapshot(const StreakCompetitionSaveData& data,
                                                     const StreakCompetitionConfig& config, int gold, std::int64_t now,
                                                     std::int64_t nextCycleStart)
    : CycleId(data.cycleId), State(data.state), IsIconVisible(data.state >= Ready && data.state <= Cooldown),
      OfferExpiresAt(data.offerExpiresAt), AttemptExpiresAt(data.attemptExpiresAt),
      RetryAvailableAt(data.retryAvailableAt), RemainingSeconds(CalculateRemaining(data, now, nextCycleStart)),
      HasParticipatedThisCycle(data.hasParticipatedThisCycle), WinCount(Clamp(data.winCount, 0, config.MaxWins)),
      SurvivorCount(CountSurvivors(data, config.GroupSize)), AttemptSeed(data.attemptSeed),
      AttemptCount(data.attemptCount), TotalPlays(data.totalPlays), GroupSize(config.GroupSize),
      MaxWins(config.MaxWins), UnlockClearLevel(config.UnlockClearLevel), DoubleEntryCost(config.DoubleEntryCost),
      IsDoubleReward(data.isDoubleReward), RewardPool(config.RewardPool(data.isDoubleReward)),
      RewardAmount(data.rewardAmount), FinalSurvivorCount(data.finalSurvivorCount), CanStartFree(data.state == Ready),
      CanStartDoubleReward(data.state == Ready && gold >= config.DoubleEntryCost), GuideCompleted(data.guideCompleted),
      RedDotSeen(data.redDotSeen), SurvivorTargets(data.survivorTargets), RosterIndexes(data.rosterIndexes),
      Participants(data.participants), PendingPresentation(data.pendingPresentation)
{
}

// Picks the one deadline that belongs to the state. Once the player has taken part, Ready lasts
// until the next cycle, as the offer's deadline no longer applies. With an end of 1000, a now of
// 940 gives 60 and 1010 gives 0; states without a timer give 0.
std::int64_t StreakCompetitionSnapshot::CalculateRemaining(const StreakCompetitionSaveData& data, std::int64_t now,
                                                           std::int64_t nextCycleStart)
{
    std::int64_t end = 0;
    if (data.state == Cooldown)
        end = data.retryAvailableAt;
    else if (data.state == Running)
        end = data.attemptExpiresAt;
    else if (data.state == Ready)
        end = data.hasParticipatedThisCycle ? nextCycleStart : data.offerExpiresAt;
    return end < 1 ? 0 : std::max<std::int64_t>(0, end - now);
}
} // namespace Pourwell::StreakCompetition
