/*
 * Lets a journey change the device around the game: its screen, clock, network and language, and
 * the app's focus and life. Most handlers set engine state directly and return without running a
 * frame; coming back to the foreground runs one. Restarts and kills are requested from the driver,
 * not carried out here.
 */
#include "base/seeded_random.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/system/device.h"
#include "tools/drive/commands/commands.h"

#include <iostream>
#include <random>

namespace Pourwell::Drive
{
namespace
{
void SetSize(Driver&, const JourneyLine& line)
{
    const Vec2Int size = ParseWindowSize(line.Word(0));
    Screen::SetSize(size.x, size.y);
}

/// A notch above and a system bar below, in pixels of the screen.
void SetSafeArea(Driver&, const JourneyLine& line)
{
    const float top = line.Number(0);
    const float bottom = line.NumberOr(1, 0.0f);
    // Insets that meet are refused too: on a screen 1000 high, 600 and 400 fail, while 600 and 399
    // leave one pixel.
    if (top < 0.0f || bottom < 0.0f || top + bottom >= static_cast<float>(Screen::Height()))
        throw JourneyError("The insets must be positive and leave some of the screen.");
    // Heights count from the bottom edge. On a 1080 by 2000 screen, insets of 100 and 40 give an
    // area from (0, 40) to (1080, 1900).
    Screen::SetSafeArea(Rect::FromMinMax({0.0f, bottom}, Screen::Size() - Vec2{0.0f, top}));
}

/// kill-within SECONDS [SEED]: at a moment that the seed chooses within the first SECONDS of the next command. Without
/// a seed, each run draws one, and prints it so that the run can be played again.
void KillWithin(Driver& driver, const JourneyLine& line)
{
    // The cast drops any part of a frame, so a time shorter than one frame becomes 0 and is
    // refused below.
    const int frames = static_cast<int>(line.Number(0) / Driver::FrameSeconds);
    if (frames < 1)
        throw JourneyError("The time must hold a frame at least.");
    // The mask clears the top bit, so a drawn seed is never negative and can be given back as
    // printed.
    const int seed = line.Count() > 1 ? line.Integer(1) : static_cast<int>(std::random_device()() & 0x7fffffff);
    SeededRandom random(seed);
    const int frame = random.Next(1, frames + 1);
    // Flushed before the kill is armed: a seed still in the buffer would be lost with the process.
    std::cout << Format("The process dies in {0} frames (seed {1})\n", frame, seed) << std::flush;
    driver.ArmKill(frame);
}

void SetClock(Driver&, const JourneyLine& line)
{
    WallClock::Set(line.Moment(WallClock::UtcNow()));
}

void SetNetwork(Driver&, const JourneyLine& line)
{
    // The whole rest of the line is compared, so "On" or "on now" is refused.
    if (line.rest != "on" && line.rest != "off")
        throw JourneyError("The network is either on or off.");
    Device::SetNetworkReachability(line.rest == "on" ? Reachability::ViaLocalNetwork : Reachability::NotReachable);
}

void Background(Driver&, const JourneyLine&)
{
    Application::SetFocused(false);
    Application::SetPaused(true);
}

void Foreground(Driver& driver, const JourneyLine&)
{
    // The reverse of the order in Background: the pause ends before focus returns, and then a
    // frame runs.
    Application::SetPaused(false);
    Application::SetFocused(true);
    driver.Step();
}
} // namespace

void AddDeviceCommands(CommandRegistry& registry)
{
    registry.Add("size", CommandKind::Lasting, SetSize);
    registry.Add("safe-area", CommandKind::Lasting, SetSafeArea);
    registry.Add("network", CommandKind::Lasting, SetNetwork);
    registry.Add("language", CommandKind::Lasting,
                 [](Driver&, const JourneyLine& line) { Device::Facts().languageCode = line.Word(0); });
    registry.Add("clock", CommandKind::SetUp, SetClock);
    registry.Add("background", Background);
    registry.Add("foreground", Foreground);
    registry.Add("restart", [](Driver& driver, const JourneyLine&) { driver.RequestRelaunch(Relaunch::Restart); });
    registry.Add("kill", [](Driver& driver, const JourneyLine&) { driver.RequestRelaunch(Relaunch::Kill); });
    registry.Add("kill-within", KillWithin);
}
} // namespace Pourwell::Drive
