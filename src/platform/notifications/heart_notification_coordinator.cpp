/*
 * Computes when the hearts will be full and passes such a target on to the platform, remembering
 * the last one applied to skip repeats.
 */
#include "platform/notifications/heart_notification_coordinator.h"

#include "base/date_time.h"
#include "base/numbers.h"

namespace Pourwell::Platform
{
std::optional<std::int64_t> HeartNotificationPolicy::FullAt(int current, int maximum, std::int64_t anchor,
                                                            std::int64_t unlimitedUntil, std::int64_t now,
                                                            int intervalSeconds)
{
    const bool isRefilling = now >= unlimitedUntil && anchor > 0 && current >= 0 && current < maximum;
    if (!isRefilling || now <= 0 || intervalSeconds <= 0)
        return std::nullopt;
    // With 2 of 5 hearts, an anchor of 1,000 and 600 seconds each, the result is 1,000 + 600 × 3 =
    // 2,800. The product is formed in 64 bits.
    const std::int64_t full = SaturatingAdd(anchor, std::int64_t{intervalSeconds} * (maximum - current));
    if (full <= now || full > DateTime::MaxUnix)
        return std::nullopt;
    return full;
}

HeartNotificationCoordinator::HeartNotificationCoordinator(IHeartNotificationPlatform& platform, ErrorCallback onError)
    : _platform(platform), _onError(std::move(onError))
{
}

bool HeartNotificationCoordinator::Reconcile(std::optional<std::int64_t> target, bool force)
{
    if (!force && _applied && target == _last)
        return true;
    // Cleared before the platform is called, so after a refusal or an error the same target is not
    // skipped next time.
    _applied = false;
    try
    {
        if (!target)
            _platform.Cancel();
        else if (!_platform.Schedule(*target))
            return false;
    }
    catch (const std::exception& error)
    {
        _onError(error);
        return false;
    }
    _last = target;
    _applied = true;
    return true;
}
} // namespace Pourwell::Platform
