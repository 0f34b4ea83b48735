#pragma once

#include "base/numbers.h"
#include "server/api/server_keys.h"

namespace Pourwell::Server
{
POURWELL_ENUM(BootLoginStep, Retry, GiveUp, WaitForUser);

struct BootLoginDecision
{
    BootLoginStep Step = BootLoginStep::GiveUp;
    /// 0 unless the step is Retry.
    float DelaySeconds = 0.0f;

    bool operator==(const BootLoginDecision&) const = default;
};

/// What to do after a failed login.
class BootLoginPolicy
{
public:
    static constexpr int MaxRetries = 2;
    static constexpr float RetryButtonLockSeconds = 3.0f;
    static constexpr float DataUnavailableMinDelaySeconds = 5.0f;

    static BootLoginDecision Decide(ApiErrorCode code, int failedAttempts, int retryAfterSec);
};

/// Whether the clock must be measured again after a pause: after a long one, or one in which it went backwards.
class ResumeResyncPolicy
{
public:
    static constexpr std::int64_t NoPauseRecorded = MinLong;
    static constexpr int MaxSkippableSeconds = 60;

    static bool ShouldResync(std::int64_t pausedAtUnix, std::int64_t resumedAtUnix);
};

/// Whether a return to the app is a reason to log in again.
class ServerReconnectPolicy
{
public:
    static bool ShouldAttempt(bool initialized, bool loggedIn, bool sessionExpired, bool inFlight, std::int64_t nowMs,
                              std::int64_t maintenanceEndsAtMs);
};
} // namespace Pourwell::Server
