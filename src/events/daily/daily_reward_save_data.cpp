/*
 * Pulls a record's numbers back into range: a claimed count of 9 becomes 4.
 */
#include "events/daily/daily_reward_save_data.h"

#include "base/numbers.h"
#include "events/common/record_repair.h"

namespace Pourwell::Daily
{
void DailyRewardSaveData::Normalize()
{
    RaiseToZero(dayIndex);
    adClaimedCount = Clamp(adClaimedCount, 0, AdRewardCount);
}
} // namespace Pourwell::Daily
