#pragma once

namespace Pourwell
{
class Window;

/// Runs the game in real time.
class FrameRunner
{
public:
    /// From now on SIGTERM, SIGINT and SIGHUP end Run instead of the process.
    static void CatchStopSignals();

    /// Runs and draws frames at the target frame rate until the app quits, the window is closed or a stop signal
    /// comes. While the app is paused no frame runs, as on a phone. The caller then shuts the app down.
    static void Run(Window& window);
};
} // namespace Pourwell
