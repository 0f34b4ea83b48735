#pragma once

#include "events/common/reward.h"
#include "events/otter_race/otter_race_save_data.h"

namespace Pourwell::OtterRace
{
struct OtterRaceStageConfig
{
    int TargetWins = 0;
    /// Dealt to the racers and kept in their records. Who gains a win does not depend on them.
    std::vector<float> BotWinRates;
    Pourwell::Reward Reward;

    void Fields(JsonFields& fields);
};

/// The settings asset of the race.
struct OtterRaceConfig
{
    static constexpr int StageCount = OtterRaceSaveData::StageCount;
    static constexpr int BotCount = OtterRaceSaveData::BotCount;

    int UnlockClearLevel = 70;
    std::string TimeZoneId = "Etc/GMT+8";
    std::vector<OtterRaceStageConfig> Stages;
    /// Paid with the first start of each race day.
    Reward StartGift;
    /// While a stage runs, the racers move once in so many seconds, with the game open or closed.
    int OfflineTickSeconds = 300;

    std::vector<std::string> Validate() const;
    void Fields(JsonFields& fields);
};
} // namespace Pourwell::OtterRace
