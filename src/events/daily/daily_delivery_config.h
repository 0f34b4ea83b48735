#pragma once

#include "events/common/reward.h"

namespace Pourwell::Daily
{
/// One day of the calendar.
struct DailyDeliveryDayReward : Reward
{
    /// From 1: its place in the list.
    int Day = 0;
    /// Shown as a closed chest whose contents open in a preview.
    bool IsChest = false;
    bool IsSpecial = false;

    void Fields(JsonFields& fields);
};

struct DailyDeliveryConfig
{
    int UnlockClearLevel = 0;
    std::string TimeZoneId;
    std::vector<DailyDeliveryDayReward> Days;

    /// Null for a day outside the calendar.
    const DailyDeliveryDayReward* GetDay(int day) const;
    std::vector<std::string> Validate() const;
    void Fields(JsonFields& fields);
};
} // namespace Pourwell::Daily
