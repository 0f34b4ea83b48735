#include "tools/drive/driver.h"

#include "base/files.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/system/device.h"
#include "local_server/embedded_server.h"
#include "server/game_server.h"

#include <thread>

namespace Pourwell::Drive
{
namespace
{
/// In real seconds. A request that takes longer is left to its own time-out.
constexpr double LongestHold = 20.0;
/// Long enough for a physics step to see the pointer where it is.
constexpr int SettleFrames = 3;
/// While frames keep to the wall clock, a late frame is not drawn, but the window still shows a few a second.
constexpr int LongestDrawingGap = 15;

int FramesIn(double seconds)
{
    return RoundToInt(seconds / Driver::FrameSeconds);
}
} // namespace

Driver::Driver(Desktop::DesktopGame& game, std::filesystem::path outputFolder, std::function<void()> boot)
    : _game(game), _outputFolder(std::move(outputFolder)), _boot(std::move(boot))
{
    if (!_boot)
        _boot = [&game] { game.Start(); };
    // While the clock is held for a request, a slow answer from a busy machine must not time out in the game.
    Http::SetShortestTimeout(static_cast<int>(LongestHold));
}

void Driver::Run(const CommandRegistry& commands, const JourneyLine& line)
{
    const CommandRegistry::Command& command = commands.Find(line.name);
    if (command.kind == CommandKind::Play && !std::exchange(_booted, true))
    {
        _boot();
        Step();
        // The game has just shut out all but errors, and journeys read the other lines too.
        Log::SetFilter(LogLevel::Info);
    }
    // A kill armed before this command falls within it or not at all.
    const bool killArmed = _framesUntilKill.has_value();
    command.action(*this, line);
    if (killArmed)
        _framesUntilKill.reset();
    _faults.Check();
}

void Driver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        Network::WaitUntilIdle(LongestHold, [this] { return AnswersHeldBack(); });
        FrameLoop::Step(FrameSeconds);
        if (_framesUntilKill && --*_framesUntilKill <= 0)
            throw KilledMidCommand{};
        if (_wallClockStart)
            ++_framesSinceWallClockStart;
        if (_isOnScreen && !SkipsDrawing())
            Draw();
        if (_wallClockStart)
            std::this_thread::sleep_until(WallClockDue());
    }
}

int Driver::AnswersHeldBack() const
{
    LocalServer::EmbeddedServer* server = _game.OwnServer();
    return server ? server->Service().AnswersHeldBack() : 0;
}

std::chrono::steady_clock::time_point Driver::WallClockDue() const
{
    return *_wallClockStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(_framesSinceWallClockStart * FrameSeconds));
}

bool Driver::SkipsDrawing()
{
    // A window on a busy machine drops the frames it has no time for, so that the game keeps to the wall clock.
    if (!_wallClockStart || std::chrono::steady_clock::now() < WallClockDue() ||
        ++_framesSkippedInARow > LongestDrawingGap)
    {
        _framesSkippedInARow = 0;
        return false;
    }
    return true;
}

void Driver::KeepToWallClock()
{
    _wallClockStart = std::chrono::steady_clock::now();
    _framesSinceWallClockStart = 0;
}

void Driver::ShowOnScreen()
{
    if (std::exchange(_isOnScreen, true))
        return;
    _window.reset();
}

void Driver::Wait(double seconds)
{
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& complaint)
{
    for (int frame = 0; !condition(); ++frame)
    {
        _faults.Check();
        if (frame >= FramesIn(_patience))
            throw JourneyError(Format("{0} (waited {1} s)", complaint, _patience));
        Step();
    }
}

void Driver::Press(Vec2 point)
{
    InputQueue::Post(PointerMoved{point});
    InputQueue::Post(PointerPressed{point});
    Step(SettleFrames);
}

void Driver::MoveTo(Vec2 point, double seconds)
{
    const Vec2 from = Pointer::Position();
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame)
    {
        InputQueue::Post(PointerMoved{Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames))});
        Step();
    }
}

void Driver::Release()
{
    InputQueue::Post(PointerReleased{Pointer::Position()});
    Step();
}

void Driver::Tap(Vec2 point)
{
    Press(point);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds)
{
    Press(from);
    MoveTo(to, seconds);
    Step(SettleFrames);
    Release();
}

void Driver::DrawAndFinish()
{
    Window& window = OpenWindow();
    window.Present();
    window.Finish();
}

Window& Driver::OpenWindow()
{
    const Vec2Int size{Screen::Width(), Screen::Height()};
    if (std::exchange(_windowSize, size) != size)
        _window.reset();
    if (!_window)
    {
        // Named after its output folder, so that two games side by side can be told apart.
        const std::string title = "pourwell-drive: " + std::filesystem::absolute(_outputFolder).filename().string();
        _window.emplace(WindowOptions{.title = title, .size = size, .offScreen = !_isOnScreen});
        // A window on the display would hand links and the clipboard to the desktop; the journey keeps them.
        Device::Hooks() = {};
    }
    return *_window;
}

void Driver::Screenshot(const std::string& name)
{
    const std::filesystem::path file = std::filesystem::absolute(_outputFolder / name);
    Files::CreateFolders(file.parent_path());
    // The window shows the frame too, in case it was one left out: the display may be captured beside the file.
    if (_isOnScreen)
        Draw();
    Files::Write(file, OpenWindow().Capture().EncodePng());
}
} // namespace Pourwell::Drive
