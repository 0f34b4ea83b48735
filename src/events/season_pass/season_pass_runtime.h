#pragma once

#include "events/season_pass/season_pass_service.h"

namespace Pourwell::SeasonPass
{
/// The way into the pass for the rest of the game.
class SeasonPassRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/SeasonPassConfig";

    static SeasonPassService& Service();
    static SeasonPassConfig Config() { return Service().Config(); }
    /// The settings' table, or without one the default. Throws InvalidOperationError when it is invalid.
    static SeasonPassConfig LoadBuiltInConfig();
    static SeasonPassSnapshot Refresh();

    // These two read the record as it is: they build nothing, and trust the clock.
    static bool HasActivePremium();
    static bool HasActiveSeason();
    static bool IsTimeValidated();

    /// For the next season. Throws ArgumentError for an invalid table.
    static void SetRemoteConfig(const SeasonPassConfig& table);
    /// Queues a first clear, so that its keys outlive a failed save, and counts it.
    static void RecordClear(int completedLevel, int highestBefore, Core::StageDifficulty difficulty);
    static void RecordArenaClear(Core::StageDifficulty difficulty, int arenaLevel);
    /// For analytics: "gold:200,freeze:1".
    static std::string RewardsValue(const SeasonPassReward& reward);

    /// The remote table stays.
    static void ResetForDataReset();
};
} // namespace Pourwell::SeasonPass
