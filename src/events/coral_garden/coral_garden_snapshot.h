/*
 * Describes the tower and its chests as values copied at one moment. Later changes to the record
 * do not show in a snapshot already taken, so a new one is needed after each command.
 */
#pragma once

#include "events/coral_garden/coral_garden_config.h"
#include "events/coral_garden/coral_garden_save_data.h"

namespace Pourwell::CoralGarden
{
// One ladder row joined with the player's progress on it.
struct CoralGardenChestSnapshot
{
    int RewardIndex = 0;
    int Level = 0;
    bool IsCheckpoint = false;
    CoralGardenChestColor Color = CoralGardenChestColor::Blue;
    // Follows the current level, so a fall can turn it false again, whereas IsClaimed stays for
    // the whole cycle.
    bool IsReached = false;
    bool IsClaimed = false;

    bool IsClaimable() const { return IsReached && !IsClaimed; }
};

/// The tower at one moment, as the screens read it.
struct CoralGardenSnapshot
{
    CoralGardenSnapshot(const CoralGardenSaveData& data, const CoralGardenConfig& config, bool isUnlocked,
                        std::int64_t remainingSeconds);

    // In ladder order, so a position here equals the chest's RewardIndex.
    std::vector<CoralGardenChestSnapshot> Chests;
    std::int64_t CycleId;
    CoralGardenState State;
    int Level;
    int WinStreak;
    int MaxLevel;
    int CheckpointLevel;
    int NextCheckpointLevel;
    std::string ActiveConcept;
    int UnlockClearLevel;
    bool IsUnlocked;
    std::int64_t RemainingSeconds;
    bool GuideCompleted;
    bool InfoGuideCompleted;
    bool RedDotSeen;
    // Differs from Level until the panel has shown the latest move; after a fall it can be the
    // higher one.
    int LastPresentedLevel;

    bool IsIconVisible() const { return IsUnlocked; }
    bool HasClaimableReward() const;
};
} // namespace Pourwell::CoralGarden
