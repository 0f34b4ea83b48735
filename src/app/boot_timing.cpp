#include "app/boot_timing.h"

#include "base/log.h"
#include "engine/scene/time.h"

namespace Pourwell
{
float BootTiming::Now()
{
    return static_cast<float>(Time::RealNow());
}

float BootTiming::Lap(std::string_view step, float mark)
{
    const float now = Now();
    const LogLevel filter = Log::Filter();
    Log::SetFilter(LogLevel::Info);
    Log::Info("[BootTiming] {0}: {1:F0}ms (since start {2:F2}s)", step, (now - mark) * 1000.0f, now);
    Log::SetFilter(filter);
    return now;
}
} // namespace Pourwell
