/*
 * Reads the daily reward's settings and lists what is wrong with them: the unlock level, the reset
 * zone, the number of ad rewards and the content of each grant. All checks run, so one pass
 * reports every problem found.
 */
#include "events/daily/daily_reward_config.h"

#include "base/numbers.h"
#include "events/daily/daily_reward_save_data.h"
#include "server/time/managed_time_zones.h"

namespace Pourwell::Daily
{
void DailyRewardGrant::Fields(JsonFields& fields)
{
    fields("gold", Gold);
    fields("unlimitedHeartMinutes", UnlimitedHeartMinutes);
}

std::vector<std::string> DailyRewardConfig::Validate() const
{
    std::vector<std::string> messages;
    if (UnlockClearLevel < 0)
        messages.push_back("Unlock level cannot be negative.");
    // A managed zone passes without being looked up. Any other is refused even if this device
    // knows it, and one that cannot be found here adds both messages.
    if (!Core::ManagedTimeZones::IsManaged(TimeZoneId))
    {
        if (!TimeZone::Find(TimeZoneId))
            messages.push_back("Invalid reset time zone.");
        messages.push_back("Reset time zone must be available on mobile.");
    }
    // The saved count of claimed ads is limited by the same constant, so list and record must
    // agree on it.
    if (CountOf(AdRewards) != DailyRewardSaveData::AdRewardCount)
        messages.push_back("Exactly four ad rewards are required.");

    const auto check = [&messages](const DailyRewardGrant& grant) {
        // A grant equal to a default one counts as empty. Gold alone or hearts alone is enough,
        // but a negative amount is refused even beside a positive one.
        if (grant == DailyRewardGrant() || grant.Gold < 0 || grant.UnlimitedHeartMinutes < 0)
            messages.push_back("Rewards must contain a positive amount and no negative amounts.");
    };
    std::ranges::for_each(AdRewards, check);
    // The free reward obeys the same rule as the ad rewards. The message does not name the grant,
    // so two bad grants give the same text twice.
    check(FreeReward);
    return messages;
}

void DailyRewardConfig::Fields(JsonFields& fields)
{
    fields("unlockClearLevel", UnlockClearLevel);
    fields("timeZoneId", TimeZoneId);
    fields("freeReward", FreeReward);
    fields("adRewards", AdRewards);
}
} // namespace Pourwell::Daily
