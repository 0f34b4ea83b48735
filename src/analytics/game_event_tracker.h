#pragma once

#include "analytics/analytics_types.h"

#include <string>
#include <vector>

namespace Pourwell::Analytics
{
struct GameEventIntParameter
{
    std::string Key;
    int Value = 0;
};

/// Fans milestones and the live events' events out to the outside services. One that has not started is skipped.
class GameEventTracker
{
public:
    using Parameters = std::vector<GameEventIntParameter>;

    static constexpr std::string_view WatchCountPrefsKey = "kt_is_watch_count";
    static constexpr int WatchMilestoneMax = 50;
    static constexpr int WatchMilestoneStep = 10;

    static void LevelAttempt(int level);
    static void LevelClear(int level);
    static void DeepBoardClear(int level, int boardIndex, int remainingSeconds);
    static void LevelContinue(int level);
    static void ItemPurchase(int level, AnalyticsItemId item);
    static void InterstitialWatched();

    // These send nothing, and answer false, for a name that is not the feature's or for a blank key.
    static bool StreakCompetition(const std::string& eventName, const Parameters& parameters = {});
    static bool CoralGarden(const std::string& eventName, const Parameters& parameters = {});
    static bool EndlessTreasure(const std::string& eventName, const Parameters& parameters = {});
    static bool OtterRace(const std::string& eventName, const Parameters& parameters = {});
    static bool RuruzuzaZirur(const std::string& eventName, const Parameters& parameters = {});
    static bool Leaderboard(const std::string& eventName, const Parameters& parameters = {});
    static bool Arena(const std::string& eventName, const Parameters& parameters = {});

    static bool IsAttributionClearMilestone(int level);
    static bool IsWatchMilestone(int count);
};
} // namespace Pourwell::Analytics
