#pragma once

#include "base/json.h"

#include <cstdint>

namespace Pourwell::Daily
{
/// The player's place in the seven-day calendar. A day index of 0 means never.
struct DailyDeliverySaveData
{
    static constexpr int CycleLength = 7;

    int claimedCount = 0;
    std::int64_t lastClaimDayIndex = 0;
    std::int64_t unlockedDayIndex = 0;

    void Normalize();

    bool operator==(const DailyDeliverySaveData&) const = default;
    POURWELL_JSON_FIELDS(claimedCount, lastClaimDayIndex, unlockedDayIndex)
};
} // namespace Pourwell::Daily
