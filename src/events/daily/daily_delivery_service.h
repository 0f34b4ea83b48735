#pragma once

#include "events/common/event_clock.h"
#include "events/common/save_repository.h"
#include "events/daily/daily_delivery_calendar.h"
#include "events/daily/daily_delivery_config.h"
#include "events/daily/daily_delivery_save_data.h"

namespace Pourwell::Daily
{
struct DailyDeliverySnapshot
{
    bool IsUnlocked = false;
    int ClaimedCount = 0;
    bool CanClaim = false;
    /// The day of the next claim, or the last day once the week is complete.
    int TodayDay = 0;
    std::int64_t NextMidnightUnix = 0;

    static DailyDeliverySnapshot Locked() { return {}; }
};

/// The seven-day calendar: one day's reward on each day, in order. It starts again after a missed day or a full week.
class DailyDeliveryService
{
public:
    using Repository = SaveRepository<DailyDeliverySaveData>;

    explicit DailyDeliveryService(DailyDeliveryConfig config, EventClock clock = {});

    const DailyDeliveryConfig& Config() const { return _config; }
    const Repository& GetRepository() const { return _repository; }
    std::int64_t TodayIndex() const { return _calendar.GetDayIndex(_clock.NowUnix()); }

    /// The first one at the unlock level unlocks the feature.
    DailyDeliverySnapshot Sync(int clearLevel) const;
    std::optional<DailyDeliveryDayReward> TryClaim(int clearLevel) const;

    static bool ShouldRestart(const DailyDeliverySaveData& record, std::int64_t today);
    static bool CanClaim(const DailyDeliverySaveData& record, std::int64_t today);

private:
    DailyDeliverySaveData RestartIfDue(std::int64_t today) const;

    DailyDeliveryConfig _config;
    EventClock _clock;
    DailyDeliveryCalendar _calendar;
    Repository _repository;
};
} // namespace Pourwell::Daily
