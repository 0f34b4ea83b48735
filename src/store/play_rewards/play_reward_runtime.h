#pragma once

#include "store/play_rewards/play_reward_grant_service.h"

namespace Pourwell::Store
{
class PlayRewardRuntime
{
public:
    /// Built on first use. Throws InvalidOperationError when the catalog is missing.
    static PlayRewardGrantService& Service();
    static void ResetForDataReset();
};
} // namespace Pourwell::Store
