#pragma once

#include "base/json.h"

#include <string_view>
namespace Pourwell::Achievements
{
/// The counters behind the achievements and the profile's statistics.
struct AchievementSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "achievement";

    int noAssistClears = 0;
    int deliveryDay7Claims = 0;
    int vadiruVidizWins = 0;
    int weeklyFirsts = 0;
    int otterChampions = 0;
    int coralTops = 0;
    int blocksFilled = 0;
    int usedItemMask = 0;
    int hardClears = 0;
    int veryHardClears = 0;
    /// The highest level whose difficulty has been counted.
    int difficultyScannedThrough = 0;
    bool backfilled = false;

    void Normalize();

    bool operator==(const AchievementSaveData&) const = default;
    POURWELL_JSON_FIELDS(noAssistClears, deliveryDay7Claims, vadiruVidizWins, weeklyFirsts, otterChampions, coralTops,
                         blocksFilled, usedItemMask, hardClears, veryHardClears, difficultyScannedThrough, backfilled)
};
} // namespace Pourwell::Achievements
