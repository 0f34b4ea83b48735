/*
 * Pure decisions without state: what follows a failed login, whether a pause calls for a new clock
 * measurement, and whether a return to the app may log in again.
 */
#include "server/session/login_policies.h"

namespace Pourwell::Server
{
BootLoginDecision BootLoginPolicy::Decide(ApiErrorCode code, int failedAttempts, int retryAfterSec)
{
    if (code == ApiErrorCode::SessionActive)
        return {BootLoginStep::WaitForUser};
    // With two retries allowed, failures 1 and 2 wait 1 and 2 seconds, and the third gives up.
    if (code == ApiErrorCode::Maintenance || code == ApiErrorCode::RateLimited || failedAttempts > MaxRetries)
        return {BootLoginStep::GiveUp};
    if (code == ApiErrorCode::AccountUnavailable || code == ApiErrorCode::SaveUnavailable)
        return {BootLoginStep::Retry, std::max(static_cast<float>(retryAfterSec), DataUnavailableMinDelaySeconds)};
    return {BootLoginStep::Retry, static_cast<float>(failedAttempts)};
}

bool ResumeResyncPolicy::ShouldResync(std::int64_t pausedAtUnix, std::int64_t resumedAtUnix)
{
    const std::int64_t pause = WrappingSubtract(resumedAtUnix, pausedAtUnix);
    // The marker for no pause is the least 64-bit number, so the subtraction must wrap. A pause of
    // 59 seconds is skipped, one of 60 is not.
    return pausedAtUnix == NoPauseRecorded || pause < 0 || pause >= MaxSkippableSeconds;
}

bool ServerReconnectPolicy::ShouldAttempt(bool initialized, bool loggedIn, bool sessionExpired, bool inFlight,
                                          std::int64_t nowMs, std::int64_t maintenanceEndsAtMs)
{
    return initialized && !loggedIn && !sessionExpired && !inFlight && nowMs >= maintenanceEndsAtMs;
}
} // namespace Pourwell::Server
