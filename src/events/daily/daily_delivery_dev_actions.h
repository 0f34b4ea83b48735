#pragma once

#include "events/daily/daily_delivery_service.h"

namespace Pourwell::Daily
{
/// What the developer menu can do to the calendar. Each action answers whether it was saved.
class DailyDeliveryDevActions
{
public:
    explicit DailyDeliveryDevActions(DailyDeliveryService service) : _service(std::move(service)) {}

    DailyDeliverySaveData Read() const { return _service.GetRepository().Read(); }
    std::int64_t TodayIndex() const { return _service.TodayIndex(); }

    bool Reset() const;
    /// Today's claim continues the run.
    bool MakeClaimableNow() const;
    /// As if a day had passed.
    bool AdvanceOneDay() const;
    bool StartAtDay(int day) const;

private:
    bool Store(const DailyDeliverySaveData& record) const;

    DailyDeliveryService _service;
};
} // namespace Pourwell::Daily
