#pragma once

#include "base/date_time.h"
#include "events/common/reward.h"
#include "events/ded_ozava/ded_ozava_save_data.h"

namespace Pourwell::DedOzava
{
struct DedOzavaRoundConfig
{
    int TargetFish = 0;
    /// On the length of the opponent's stages: above 1 it is slower.
    float Multiplier = 1.0f;

    bool operator==(const DedOzavaRoundConfig&) const = default;
    void Fields(JsonFields& fields);
};

/// A chest for so many wins in a cycle.
struct DedOzavaMilestoneConfig
{
    int Wins = 0;
    Pourwell::Reward Reward;

    bool operator==(const DedOzavaMilestoneConfig&) const = default;
    void Fields(JsonFields& fields);
};

struct DedOzavaBotTuning
{
    float RoundJitterMin = 0.8f;
    float RoundJitterMax = 1.2f;
    float StageJitterMin = 0.92f;
    float StageJitterMax = 1.08f;
    /// How much slower it gets for each stage that it leads, and at most.
    float CatchUpPerStage = 0.1f;
    float CatchUpCap = 0.35f;
    /// For its winning stage, when the player is at most so many stages from the target.
    float FinalSlowdown = 1.6f;
    int FinalSlowdownUserStages = 2;
    int AwayAfterSeconds = 300;
    float AwaySlowdown = 2.0f;
    float DefaultP50Seconds = 160.0f;

    bool operator==(const DedOzavaBotTuning&) const = default;
};

/// How the player's recent clears become a pace.
struct DedOzavaPaceTuning
{
    int Window = 50;
    int MinSamples = 50;
    float Min = 0.7f;
    float Max = 1.5f;

    bool operator==(const DedOzavaPaceTuning&) const = default;
};

/// The rules of the weekly fishing race. It is also the form of its settings file.
struct DedOzavaConfig
{
    static constexpr int RoundCount = DedOzavaSaveData::RoundCount;
    static constexpr int MilestoneCount = DedOzavaSaveData::MilestoneCount;

    int UnlockClearLevel = 40;
    std::string TimeZoneId = "Etc/GMT+8";
    DayOfWeek CycleStartDay = DayOfWeek::Tuesday;
    int ActiveDays = 2;
    std::vector<DedOzavaRoundConfig> Rounds;
    std::vector<DedOzavaMilestoneConfig> Milestones;
    Reward RoundWinReward;
    DedOzavaBotTuning Bot;
    DedOzavaPaceTuning Pace;

    /// Rounds count from 1; one beyond the list is its last.
    const DedOzavaRoundConfig& RoundOf(int round) const;
    std::vector<std::string> Validate() const;

    bool operator==(const DedOzavaConfig&) const = default;
    void Fields(JsonFields& fields);
};
} // namespace Pourwell::DedOzava
