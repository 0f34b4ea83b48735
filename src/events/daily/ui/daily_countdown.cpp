/*
 * Turns seconds into clock text. Hours do not wrap at a day, so 90061 seconds give "25:01:01", and
 * a negative count gives zeros.
 */
#include "events/daily/ui/daily_countdown.h"

#include "base/format.h"
#include "server/time/server_time.h"

namespace Pourwell::Daily
{
std::string FormatCountdown(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(0, seconds);
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string FormatCountdownUntil(std::int64_t targetUnix)
{
    return FormatCountdown(targetUnix - Server::ServerTime::NowUnix());
}
} // namespace Pourwell::Daily
