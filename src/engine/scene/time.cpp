/*
 * Moves the frame clocks in one place, BeginFrame, which also collects scaled time for physics.
 * TakeFixedStep then pays that time out one step per call, and FixedStepFraction reads what is
 * left. The frame clocks therefore stand still within a frame, while RealNow and the wall clock
 * follow the system unless the virtual clock is on. The wall clock is a base time plus an offset,
 * and setting it changes only the offset.
 */
#include "engine/scene/time.h"

#include "base/numbers.h"
#include "engine/system/engine_state.h"

#include <chrono>
#include <ctime>

namespace Pourwell
{
namespace
{
struct Clocks
{
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    // The sums are doubles, so that short frames still count after hours of play; Now and
    // UnscaledNow narrow them only on return.
    double scaled = 0.0;
    double unscaled = 0.0;
    double virtualReal = 0.0;
    double unsteppedSeconds = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    float fixedDelta = 0.02f;
    int frameCount = 0;
    bool isVirtual = false;
    std::int64_t wallOffsetMilliseconds = 0;
};

Clocks& State()
{
    return EngineState<Clocks>();
}

// On the virtual clock this counts from zero rather than from 1970; the offset supplies the date.
std::int64_t UnshiftedWallMilliseconds()
{
    using namespace std::chrono;
    if (State().isVirtual)
        return TruncateToLong(RoundHalfToEven(State().virtualReal * MillisecondsPerSecond));
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

float Time::Delta()
{
    return State().delta;
}

float Time::UnscaledDelta()
{
    return State().unscaledDelta;
}

float Time::Now()
{
    return static_cast<float>(State().scaled);
}

float Time::UnscaledNow()
{
    return static_cast<float>(State().unscaled);
}

double Time::RealNow()
{
    const Clocks& clocks = State();
    if (clocks.isVirtual)
        return clocks.virtualReal;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clocks.start).count();
}

double Time::NowOn(Clock clock)
{
    if (clock == Clock::Real)
        return RealNow();
    return clock == Clock::Scaled ? State().scaled : State().unscaled;
}

int Time::FrameCount()
{
    return State().frameCount;
}

float Time::Scale()
{
    return State().scale;
}

void Time::SetScale(float scale)
{
    // NaN becomes 0 too: the comparison with it is false, so std::max returns its first argument.
    State().scale = std::max(0.0f, scale);
}

float Time::FixedDelta()
{
    return State().fixedDelta;
}

void Time::SetFixedDelta(float seconds)
{
    // Written as a negation so that NaN is refused as well. With a step of zero TakeFixedStep
    // would never return false.
    if (!(seconds > 0.0f))
        throw RangeError("The fixed step must be longer than zero.");
    State().fixedDelta = seconds;
}

float Time::FixedStepFraction()
{
    return Clamp01(static_cast<float>(State().unsteppedSeconds / State().fixedDelta));
}

void Time::UseVirtualClock(DateTime utcNow)
{
    // Must come before Set, which measures its offset against whichever clock is in force.
    State().isVirtual = true;
    WallClock::Set(utcNow);
}

bool Time::IsVirtual()
{
    return State().isVirtual;
}

void Time::BeginFrame(double seconds)
{
    Clocks& clocks = State();
    // Only the scaled clock is capped. A frame of 2 seconds at scale 0.5 adds 1/6 second here, but
    // the full 2 seconds to the unscaled sums.
    const double scaledSeconds = std::min<double>(seconds, MaxDelta) * clocks.scale;
    ++clocks.frameCount;
    clocks.delta = static_cast<float>(scaledSeconds);
    clocks.unscaledDelta = static_cast<float>(seconds);
    clocks.scaled += scaledSeconds;
    clocks.unscaled += seconds;
    clocks.virtualReal += seconds;
    clocks.unsteppedSeconds += scaledSeconds;
}

bool Time::TakeFixedStep()
{
    Clocks& clocks = State();
    if (clocks.unsteppedSeconds < clocks.fixedDelta)
        return false;
    // The rest carries over to later frames: 0.05 seconds at a step of 0.02 give two steps and
    // leave about 0.01, a fraction of one half.
    clocks.unsteppedSeconds -= clocks.fixedDelta;
    return true;
}

DateTime WallClock::UtcNow()
{
    return DateTime::FromUnixMilliseconds(UnshiftedWallMilliseconds() + State().wallOffsetMilliseconds);
}

DateTime WallClock::LocalNow()
{
    return UtcNow().AddSeconds(UtcOffsetSeconds());
}

int WallClock::UtcOffsetSeconds()
{
    const std::time_t now = UnixSeconds();
    std::tm local{};
    return !State().isVirtual && localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void WallClock::Set(DateTime utcNow)
{
    // Measured from the unshifted time, so an earlier offset does not add up with the new one.
    State().wallOffsetMilliseconds = utcNow.UnixMilliseconds() - UnshiftedWallMilliseconds();
}
} // namespace Pourwell
