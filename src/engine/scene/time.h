#pragma once

#include "base/date_time.h"

#include <cstdint>

namespace Pourwell
{
enum class Clock
{
    /// Frame time multiplied by the time scale: it stands still while the game is frozen.
    Scaled,
    /// Frame time.
    Unscaled,
    /// Also moves inside a frame.
    Real
};

/// The game's clocks, in seconds since start-up.
class Time
{
public:
    /// A slow frame counts as at most this long on the scaled clock.
    static constexpr float MaxDelta = 1.0f / 3.0f;

    static float Delta();
    static float UnscaledDelta();
    static float Now();
    static float UnscaledNow();
    static double RealNow();
    static double NowOn(Clock clock);
    static int FrameCount();

    static float Scale();
    static void SetScale(float scale);

    /// The length of a physics step on the scaled clock; 0.02 unless set.
    static float FixedDelta();
    static void SetFixedDelta(float seconds);
    /// How far the frame is between the last physics step and the next, from 0 to 1.
    static float FixedStepFraction();

    /// From now on the real and the wall clock move only with FrameLoop::Step. For tests and the driver.
    static void UseVirtualClock(DateTime utcNow);
    static bool IsVirtual();

private:
    friend class FrameLoop;

    static void BeginFrame(double seconds);
    static bool TakeFixedStep();
};

/// The device's date and time. Never ask the system for it: tests could not set it.
class WallClock
{
public:
    static DateTime UtcNow();
    static std::int64_t UnixSeconds() { return UtcNow().Unix(); }
    static std::int64_t UnixMilliseconds() { return UtcNow().UnixMilliseconds(); }
    /// In the device's zone, which is UTC on the virtual clock.
    static DateTime LocalNow();
    static int UtcOffsetSeconds();
    /// As if the player had set the device's clock: it runs on from there, and no other clock moves.
    static void Set(DateTime utcNow);
};
} // namespace Pourwell
