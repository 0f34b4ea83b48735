#pragma once

#include "base/json.h"

#include <cstdint>
#include <string_view>

namespace Pourwell::Daily
{
/// The player's place in the seven-day calendar. A day index of 0 means never.
struct DailyDeliverySaveData
{
    /// Its key in the player's save.
    static constexpr std::string_view SaveKey = "dailyDelivery";

    static constexpr int CycleLength = 7;

    int claimedCount = 0;
    std::int64_t lastClaimDayIndex = 0;
    std::int64_t unlockedDayIndex = 0;

    void Normalize();

    bool operator==(const DailyDeliverySaveData&) const = default;
    POURWELL_JSON_FIELDS(claimedCount, lastClaimDayIndex, unlockedDayIndex)
};
} // namespace Pourwell::Daily
