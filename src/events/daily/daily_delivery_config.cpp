/*
 * Reads the calendar's settings from JSON, numbers the days and checks the result. Validate
 * gathers all problems instead of stopping at the first, and an empty list means the settings can
 * be used. The day numbers set while reading are also what a claim stores as its count, so they
 * must follow the list's order.
 */
#include "events/daily/daily_delivery_config.h"

#include "base/format.h"
#include "base/numbers.h"
#include "events/common/feature_config.h"
#include "events/daily/daily_delivery_save_data.h"

namespace Pourwell::Daily
{
void DailyDeliveryDayReward::Fields(JsonFields& fields)
{
    Reward::Fields(fields);
    fields("isChest", IsChest);
    fields("isSpecial", IsSpecial);
}

const DailyDeliveryDayReward* DailyDeliveryConfig::GetDay(int day) const
{
    // Days count from 1 and the list from 0: day 1 is Days[0] and day 7 is Days[6], while 0 and 8
    // give null.
    return day >= 1 && day <= CountOf(Days) ? &Days[day - 1] : nullptr;
}

std::vector<std::string> DailyDeliveryConfig::Validate() const
{
    std::vector<std::string> messages;
    if (UnlockClearLevel < 0)
        messages.push_back("Unlock clear level cannot be negative.");
    ValidateTimeZone(TimeZoneId, messages,
                     "resolves on this platform but is not in the managed set, so it would fail on Android.");
    // The service works in cycles of this length; with fewer days GetDay would find no reward for
    // the last ones.
    if (CountOf(Days) != DailyDeliverySaveData::CycleLength)
        messages.push_back(Format("Configuration must define exactly {0} days.", DailyDeliverySaveData::CycleLength));

    for (const DailyDeliveryDayReward& day : Days)
    {
        if (day.Gold < 0 || day.UnlimitedHeartMinutes < 0)
            messages.push_back(Format("Day {0} has a negative amount.", day.Day));
        if (!std::ranges::all_of(day.Items, &ItemGrant::IsValid))
            messages.push_back(Format("Day {0} has an invalid item grant.", day.Day));
        // An empty day would use up a claim and give the player nothing.
        if (day.IsEmpty())
            messages.push_back(Format("Day {0} grants nothing.", day.Day));
    }
    return messages;
}

void DailyDeliveryConfig::Fields(JsonFields& fields)
{
    fields("unlockClearLevel", UnlockClearLevel);
    fields("timeZoneId", TimeZoneId);
    fields("days", Days);
    // The number comes from the place in the list and not from the file, so moving an entry
    // renumbers it. When writing, the loop does not run.
    for (int index = 0; fields.IsReading() && index < CountOf(Days); ++index)
        Days[index].Day = index + 1;
}
} // namespace Pourwell::Daily
