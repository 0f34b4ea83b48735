#pragma once

#include "base/json.h"

namespace Pourwell::Daily
{
struct DailyRewardGrant
{
    int Gold = 0;
    int UnlimitedHeartMinutes = 0;

    bool operator==(const DailyRewardGrant&) const = default;
    void Fields(JsonFields& fields);
};

/// What each day offers: one free grant, and four that cost a rewarded ad each.
struct DailyRewardConfig
{
    static constexpr std::string_view ResourcePath = "Settings/DailyRewardConfig";

    int UnlockClearLevel = 0;
    std::string TimeZoneId;
    DailyRewardGrant FreeReward;
    /// In the order in which they are claimed.
    std::vector<DailyRewardGrant> AdRewards;

    std::vector<std::string> Validate() const;
    void Fields(JsonFields& fields);
};
} // namespace Pourwell::Daily
