/*
 * Logs start-up steps by the engine's real clock; passing each returned mark to the next call
 * makes the laps adjoin without gaps.
 */
#include "app/boot_timing.h"

#include "base/trace_log.h"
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
    TraceLog::Write("[BootTiming] {0}: {1:F0}ms (since start {2:F2}s)", step, (now - mark) * 1000.0f, now);
    return now;
}
} // namespace Pourwell
