#pragma once

#include "base/date_time.h"
#include "base/numbers.h"

namespace Pourwell::Server
{
/// The server's time as the socket's last greeting gave it, carried on by the monotonic clock.
class SocketServerClock
{
public:
    void Record(std::int64_t serverMs, double monotonicSeconds)
    {
        if (serverMs < 1)
            return;
        _serverMs = serverMs;
        _receivedAt = monotonicSeconds;
    }

    void Invalidate() { _serverMs.reset(); }

    std::optional<std::int64_t> TryGet(double monotonicSeconds) const
    {
        if (!_serverMs)
            return std::nullopt;
        const double elapsed = std::max(0.0, monotonicSeconds - _receivedAt);
        return SaturatingAdd(*_serverMs, TruncateToLong(elapsed * MillisecondsPerSecond));
    }

private:
    std::optional<std::int64_t> _serverMs;
    double _receivedAt = 0.0;
};
} // namespace Pourwell::Server
