#pragma once

#include "desktop/desktop_game.h"
#include "engine/host/window.h"
#include "tools/drive/command_registry.h"
#include "tools/drive/fault_watch.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace Pourwell::Drive
{
/// How a journey leaves the process that it is running in.
enum class Relaunch
{
    /// The game closes, and saves.
    Restart,
    /// The process dies at once.
    Kill
};

/// Thrown from the frame that ArmKill chose: the process dies there, inside the command that is running, and the
/// journey goes on at the line after it in the next process.
struct KilledMidCommand
{
};

/// Plays the game for one process's share of a journey: what commands are made of.
class Driver
{
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    static constexpr double UsualPatience = 30.0;

    /// The engine must be on the virtual clock. Tests may boot something else than the game.
    Driver(Desktop::DesktopGame& game, std::filesystem::path outputFolder, std::function<void()> boot = {});

    /// Runs one command, and fails on the errors and failed lookups that came of it.
    void Run(const CommandRegistry& commands, const JourneyLine& line);

    Desktop::DesktopGame& Game() const { return _game; }
    FaultWatch& Faults() { return _faults; }
    bool HasBooted() const { return _booted; }

    /// The clock stands still while a request or a background job is under way.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds. After the patience has run out it throws JourneyError with the complaint.
    void WaitUntil(const std::function<bool()>& condition, const std::string& complaint);
    void SetPatience(double seconds) { _patience = seconds; }
    /// From here on, frames run no faster than the clock on the wall, for a journey that another game plays beside
    /// it: a wait for what the other game does then lasts as long for both.
    void KeepToWallClock();
    /// From here on, the game is drawn in a window on the display after every frame, as the game itself shows it.
    /// The window takes no input: the journey's commands stay the only hand on the game.
    void ShowOnScreen();

    /// Real pointer events, at screen points. Each takes a frame or more.
    void Press(Vec2 point);
    void MoveTo(Vec2 point, double seconds);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);

    /// Draws the present frame, off screen unless it is shown on screen.
    void Draw() { OpenWindow().Present(); }
    /// Draws it, and waits until it is rasterised, as a window on the screen does before the next frame.
    void DrawAndFinish();
    /// To a PNG file under the output folder.
    void Screenshot(const std::string& name);

    std::optional<Relaunch> WantedRelaunch() const { return _relaunch; }
    void RequestRelaunch(Relaunch relaunch) { _relaunch = relaunch; }
    /// The process dies after this many more frames of the next command, by KilledMidCommand; if that command ends
    /// sooner, it lives on.
    void ArmKill(int frames) { _framesUntilKill = frames; }

private:
    Window& OpenWindow();
    /// The answers that the game's own server holds back for a time to come, which the frames must reach.
    int AnswersHeldBack() const;
    /// When the frame last stepped is due on the wall clock.
    std::chrono::steady_clock::time_point WallClockDue() const;
    /// Whether the window leaves out the frame last stepped.
    bool SkipsDrawing();

    Desktop::DesktopGame& _game;
    std::filesystem::path _outputFolder;
    std::function<void()> _boot;
    FaultWatch _faults;
    /// Opened when something is first drawn.
    std::optional<Window> _window;
    Vec2Int _windowSize;
    bool _isOnScreen = false;
    std::optional<Relaunch> _relaunch;
    std::optional<int> _framesUntilKill;
    double _patience = UsualPatience;
    bool _booted = false;
    /// While frames keep to the wall clock: when that began, and the frames stepped since.
    std::optional<std::chrono::steady_clock::time_point> _wallClockStart;
    std::int64_t _framesSinceWallClockStart = 0;
    int _framesSkippedInARow = 0;
};
} // namespace Pourwell::Drive
