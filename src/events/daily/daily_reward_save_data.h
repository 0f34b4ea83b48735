#pragma once

#include "base/json.h"

#include <cstdint>
#include <string_view>

namespace Pourwell::Daily
{
/// Which of one day's grants the player has taken.
struct DailyRewardSaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "dailyReward";

    static constexpr int AdRewardCount = 4;

    std::int64_t dayIndex = 0;
    bool freeClaimed = false;
    int adClaimedCount = 0;

    void Normalize();

    bool operator==(const DailyRewardSaveData&) const = default;
    POURWELL_JSON_FIELDS(dayIndex, freeClaimed, adClaimedCount)
};
} // namespace Pourwell::Daily
