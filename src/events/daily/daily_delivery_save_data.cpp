/*
 * Brings a record from outside back into range: 7 claimed days stay, since a full week is valid,
 * and negative day indexes become 0, "never".
 */
#include "events/daily/daily_delivery_save_data.h"

#include "base/numbers.h"
#include "events/common/record_repair.h"

namespace Pourwell::Daily
{
void DailyDeliverySaveData::Normalize()
{
    claimedCount = Clamp(claimedCount, 0, CycleLength);
    RaiseToZero(lastClaimDayIndex, unlockedDayIndex);
}
} // namespace Pourwell::Daily
