/*
 * Runs the loop that pumps events, steps and draws a frame unless paused, and sleeps until the
 * next is due. Stop signals merely set an atomic flag, which the loop tests once a turn.
 */
#include "engine/host/frame_runner.h"

#include "base/log.h"
#include "engine/host/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/system/application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace Pourwell
{
namespace
{
using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int UsualFrameRate = 60;

std::atomic<bool> stopSignalled = false;

SteadyClock::duration FramePeriod()
{
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : UsualFrameRate;
    return std::chrono::duration_cast<SteadyClock::duration>(Seconds(1.0 / rate));
}
} // namespace

void FrameRunner::CatchStopSignals()
{
    for (const int stopSignal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(stopSignal, [](int) { stopSignalled = true; });
}

void FrameRunner::Run(Window& window)
{
    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point due = lastFrame;
    while (!stopSignalled && !Application::IsQuitRequested())
    {
        window.PumpEvents();
        const SteadyClock::time_point now = SteadyClock::now();
        // Taken while paused too, so the first step after a pause does not cover the whole pause.
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        if (!Application::IsPaused())
        {
            FrameLoop::Step(elapsed.count());
            Guarded("[FrameRunner] Drawing failed", [&] { window.Present(); });
        }
        // A late frame moves the schedule on instead of causing a burst: due at 100 ms with a
        // period of 16.7 ms, but now at 150, gives 150.
        due = std::max(due + FramePeriod(), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}
} // namespace Pourwell
