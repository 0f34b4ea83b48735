#pragma once

#include "events/daily/daily_reward_auto_open.h"
#include "events/daily/daily_reward_service.h"

namespace Pourwell::Daily
{
/// The game's one daily reward service, built on first use. Ask for it anew after an ad: a data reset replaces it.
class DailyRewardRuntime
{
public:
    /// Both throw InvalidOperationError while the settings are missing or invalid.
    static DailyRewardService& Service();
    static const DailyRewardConfig& Config() { return Service().Config(); }
    /// Outlasts a data reset.
    static DailyRewardSession& Session();

    static void ResetForDataReset();
};
} // namespace Pourwell::Daily
