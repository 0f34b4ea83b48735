/*
 * Puts the calendar into a chosen state by rewriting the saved record relative to today, not by
 * changing the clock. Every action ends in Store, which replaces the whole record, so fields left
 * out of it fall back to 0.
 */
#include "events/daily/daily_delivery_dev_actions.h"

#include "base/numbers.h"

namespace Pourwell::Daily
{
namespace
{
constexpr int CycleLength = DailyDeliverySaveData::CycleLength;

/// Never 0, which a record reads as "never".
std::int64_t DayBefore(std::int64_t dayIndex)
{
    return std::max<std::int64_t>(1, dayIndex - 1);
}
} // namespace

bool DailyDeliveryDevActions::Reset() const
{
    // Clears the unlock day too, so nothing can be claimed until the next Sync at the unlock
    // level.
    return Store({});
}

bool DailyDeliveryDevActions::MakeClaimableNow() const
{
    // With 3 days claimed this starts at day 4; after a full week, 7 % 7 + 1 gives day 1.
    return StartAtDay(Read().claimedCount % CycleLength + 1);
}

bool DailyDeliveryDevActions::AdvanceOneDay() const
{
    const DailyDeliverySaveData record = Read();
    const bool isUnlocked = record.unlockedDayIndex != 0;
    const bool hasClaimed = isUnlocked && record.lastClaimDayIndex > 0;
    // Moves the record back instead of moving today on. A claim made today becomes yesterday's and
    // the next day can be claimed; a second call leaves a gap of two days, which breaks the run. A
    // locked record is unlocked as of yesterday.
    return Store({.claimedCount = record.claimedCount,
                  .lastClaimDayIndex = hasClaimed ? DayBefore(record.lastClaimDayIndex) : 0,
                  .unlockedDayIndex = DayBefore(isUnlocked ? record.unlockedDayIndex : TodayIndex())});
}

bool DailyDeliveryDevActions::StartAtDay(int day) const
{
    const std::int64_t yesterday = DayBefore(TodayIndex());
    // Day 4 is stored as 3 claimed days. The last claim must be yesterday: today would block the
    // claim, and anything earlier would count as a missed day.
    return Store({.claimedCount = Clamp(day, 1, CycleLength) - 1,
                  .lastClaimDayIndex = yesterday,
                  .unlockedDayIndex = yesterday});
}

bool DailyDeliveryDevActions::Store(const DailyDeliverySaveData& record) const
{
    return _service.GetRepository().TryMutateAndSave([&record](DailyDeliverySaveData& stored) {
        stored = record;
        return true;
    });
}
} // namespace Pourwell::Daily
