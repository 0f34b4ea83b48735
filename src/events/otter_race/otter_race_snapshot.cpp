/*
 * Copies the saved record, the configuration and the schedule's answers into one value, so that a
 * reader keeps a consistent picture while the record moves on. Stage masks become lists of stage
 * numbers, and player and rivals become one list of racers.
 */
#include "events/otter_race/otter_race_snapshot.h"

#include "base/numbers.h"

#include <algorithm>

namespace Pourwell::OtterRace
{
namespace
{
// The result ascends: a mask with the bits of stages 0 and 2 gives {0, 2}, and an empty mask gives
// an empty list.
std::vector<int> StagesIn(int mask)
{
    std::vector<int> stages;
    for (int stage = 0; stage < OtterRaceSaveData::StageCount; ++stage)
    {
        if ((mask & OtterRaceSaveData::StageBit(stage)) != 0)
            stages.push_back(stage);
    }
    return stages;
}
} // namespace

OtterRaceSnapshot::OtterRaceSnapshot(const OtterRaceSaveData& data, const OtterRaceConfig& config, bool isUnlocked,
                                     bool isActive, std::int64_t remainingSeconds)
    : CycleId(data.cycleId), IsActive(isActive), IsUnlocked(isUnlocked), UnlockClearLevel(config.UnlockClearLevel),
      State(data.state), Stage(data.stage),
      TargetWins(data.stage < CountOf(config.Stages) ? config.Stages[data.stage].TargetWins : 0),
      PlayerWins(data.playerWins), RemainingSeconds(remainingSeconds),
      ClaimableStages(StagesIn(data.AllClaimableMask())), CarriedClaimableStages(StagesIn(data.carriedClaimableMask)),
      StartGiftClaimed(data.startGiftClaimed), GuideCompleted(data.guideCompleted), RedDotSeen(data.redDotSeen),
      StartGiftReward(config.StartGift), PresentedWins(data.presentedWins)
{
    // The player must stay at index 0, since the choreographer treats lane 0 as the player and the
    // lanes from 1 as rivals.
    Racers.push_back({"", "", "", data.playerWins, true});
    for (const OtterRaceBotSaveData& bot : data.bots)
        Racers.push_back({bot.nickname, bot.avatarId, bot.frameId, bot.wins, false});
    for (const OtterRaceStageConfig& stage : config.Stages)
        StageRewards.push_back(stage.Reward);
}

int OtterRaceSnapshot::PlayerRank() const
{
    // Counts only strictly higher wins. A player on 3 against 4, 3, 2 and 1 is second.
    const auto isAhead = [this](const OtterRaceRacerSnapshot& racer) { return racer.Wins > PlayerWins; };
    return 1 + static_cast<int>(std::ranges::count_if(Racers, isAhead));
}
} // namespace Pourwell::OtterRace
