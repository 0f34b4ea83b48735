/*
 * Combines the stored record with the settings into plain values for the screens, deriving the
 * checkpoints and each chest's status from the current level.
 */
#include "events/coral_garden/coral_garden_snapshot.h"

#include "base/numbers.h"

#include <algorithm>

namespace Pourwell::CoralGarden
{
CoralGardenSnapshot::CoralGardenSnapshot(const CoralGardenSaveData& data, const CoralGardenConfig& config,
                                         bool isUnlocked, std::int64_t remainingSeconds)
    : CycleId(data.cycleId), State(data.state), Level(data.level), WinStreak(data.winStreak),
      MaxLevel(config.Ladder.MaxLevel()), CheckpointLevel(config.Ladder.CheckpointLevelFor(data.level)),
      NextCheckpointLevel(config.Ladder.NextCheckpointLevel(data.level)), ActiveConcept(data.activeConcept),
      UnlockClearLevel(config.UnlockClearLevel), IsUnlocked(isUnlocked), RemainingSeconds(remainingSeconds),
      GuideCompleted(data.guideCompleted), InfoGuideCompleted(data.infoGuideCompleted), RedDotSeen(data.redDotSeen),
      LastPresentedLevel(data.lastPresentedLevel)
{
    for (const CoralGardenLadderRow& row : config.Ladder.Rows)
    {
        // Taken before the push, the count equals the row's index, which is also the chest's bit
        // in the claim mask. At level 5, chests at 3 and 5 are reached and one at 8 is not.
        const int index = CountOf(Chests);
        Chests.push_back({index, row.Level, row.IsCheckpoint, CoralGardenLadder::ColorFor(index),
                          data.level >= row.Level, data.IsRewardClaimed(index)});
    }
}

bool CoralGardenSnapshot::HasClaimableReward() const
{
    // False for a ladder without chests. The lock is not considered here, while claiming a chest
    // does check it.
    return std::ranges::any_of(Chests, &CoralGardenChestSnapshot::IsClaimable);
}
} // namespace Pourwell::CoralGarden
