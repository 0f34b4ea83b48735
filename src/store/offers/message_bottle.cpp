/*
 * Shows the message bottle offer during its weekly window until the player buys one of the
 * bottles. The window start ties the parts together: it is compared with the last purchase, gives
 * the window its id, and is saved to remember which window has already opened its popup. GetStatus
 * computes it, and the popup methods take the resulting status.
 */
#include "store/offers/message_bottle.h"

#include "app/player/player_data.h"
#include "base/format.h"
#include "engine/system/preferences.h"
#include "server/time/server_time.h"

namespace Pourwell::Store
{
void MessageBottleConfigSO::Validate() const
{
    // Caught here because the same id later goes to the schedule, whose constructor throws on an
    // unknown zone.
    if (!Core::ManagedTimeZones::IsManaged(timeZoneId))
        throw InvalidOperationError(Format("MessageBottleConfig time zone '{0}' is not a managed one.", timeZoneId));
}

MessageBottleStatus MessageBottleOffer::Evaluate(const MessageBottleSchedule& schedule, std::int64_t nowUnix,
                                                 int clearLevel, int revealLevel, std::int64_t lastPurchaseUnix)
{
    const std::int64_t windowStart = schedule.GetWindowStart(nowUnix);
    // A purchase at or after the window's start hides the offer until the next one. With a start
    // of 1000, a purchase at 1500 hides it and one at 900 does not.
    const bool isVisible = clearLevel >= revealLevel && schedule.IsActive(nowUnix) && lastPurchaseUnix < windowStart;
    // The window start is filled in even while the offer is hidden; only the remaining time drops
    // to 0.
    return {isVisible, windowStart, isVisible ? schedule.GetRemainingSeconds(nowUnix) : 0};
}

std::string MessageBottleOffer::FormatRemaining(std::int64_t seconds)
{
    // Negative time, from a deadline already past, reads "0m 0s".
    const std::int64_t left = std::max<std::int64_t>(seconds, 0);
    // Two units are shown and the rest is cut off, not rounded. 190800 seconds is 2 days with
    // 18000 left over, so "2d 5h"; 86399 still reads "23h 59m".
    if (left >= SecondsPerDay)
        return Format("{0}d {1}h", left / SecondsPerDay, left % SecondsPerDay / SecondsPerHour);
    if (left >= SecondsPerHour)
        return Format("{0}h {1}m", left / SecondsPerHour, left % SecondsPerHour / SecondsPerMinute);
    return Format("{0}m {1}s", left / SecondsPerMinute, left % SecondsPerMinute);
}

MessageBottleStatus MessageBottleRuntime::GetStatus()
{
    const MessageBottleConfigSO* config = Config();
    if (!config || !PlayerData::IsInitialized())
        return {};
    return MessageBottleOffer::Evaluate(MessageBottleSchedule(config->timeZoneId), Server::ServerTime::NowUnix(),
                                        PlayerData::ClearLevel(), config->revealLevel,
                                        PlayerData::MessageBottlePurchasedAt());
}

std::string MessageBottleRuntime::WindowId(std::int64_t windowStart)
{
    return Config() ? MessageBottleSchedule(Config()->timeZoneId).GetWindowId(windowStart) : std::string();
}

bool MessageBottleRuntime::ShouldAutoOpen(const MessageBottleStatus& status)
{
    // Switching autoOpenOncePerWindow off stops the popup altogether; it does not make it open
    // more often. A saved window start different from the status's counts as not shown yet.
    return Config() && Config()->autoOpenOncePerWindow && status.ShouldAutoOpen(LoadAutoOpenWindow());
}

void MessageBottleRuntime::MarkAutoOpened(const MessageBottleStatus& status)
{
    AutoOpenMarks::MarkWindow(AutoOpenWindowKey, status.WindowStart);
}

void MessageBottleRuntime::ResetAutoOpen()
{
    Preferences::DeleteKey(AutoOpenWindowKey);
}
} // namespace Pourwell::Store
