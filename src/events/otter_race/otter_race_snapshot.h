#pragma once

#include "events/otter_race/otter_race_config.h"

namespace Pourwell::OtterRace
{
/// The player's entry has no name or pictures: those are the profile's.
struct OtterRaceRacerSnapshot
{
    std::string Nickname;
    std::string AvatarId;
    std::string FrameId;
    int Wins = 0;
    bool IsPlayer = false;

    bool operator==(const OtterRaceRacerSnapshot&) const = default;
};

/// The race at one moment, as the screens read it.
struct OtterRaceSnapshot
{
    OtterRaceSnapshot(const OtterRaceSaveData& data, const OtterRaceConfig& config, bool isUnlocked, bool isActive,
                      std::int64_t remainingSeconds);

    std::int64_t CycleId;
    /// Today is a race day.
    bool IsActive;
    bool IsUnlocked;
    int UnlockClearLevel;
    OtterRaceState State;
    int Stage;
    int TargetWins;
    int PlayerWins;
    /// The player, then the others in lane order.
    std::vector<OtterRaceRacerSnapshot> Racers;
    std::int64_t RemainingSeconds;
    /// On a day without a race, until the next race day begins; 0 on a race day.
    std::int64_t SecondsUntilNextRace = 0;
    /// Those of earlier cycles too.
    std::vector<int> ClaimableStages;
    std::vector<int> CarriedClaimableStages;
    bool StartGiftClaimed;
    bool GuideCompleted;
    bool RedDotSeen;
    Reward StartGiftReward;
    std::vector<Reward> StageRewards;
    /// In the order of Racers, or empty.
    std::vector<int> PresentedWins;

    bool IsIconVisible() const { return IsUnlocked && (IsActive || HasClaimableReward()); }
    /// From 1. A tie puts the player ahead.
    int PlayerRank() const;
    bool HasClaimableReward() const { return !ClaimableStages.empty(); }
    bool HasCarriedClaimable() const { return !CarriedClaimableStages.empty(); }
};
} // namespace Pourwell::OtterRace
