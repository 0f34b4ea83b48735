#include "base/log.h"
#include "desktop/command_line.h"
#include "engine/host/frame_runner.h"
#include "engine/host/window.h"
#include "engine/system/application.h"

#include <unistd.h>

namespace
{
using namespace Pourwell;

/// Set when the game closed itself to be started again, as after linking an account.
bool relaunchWanted = false;

int Play(Desktop::CommandLine options)
{
    if (options.game.dataFolder.empty())
        options.game.dataFolder = Application::DefaultDataFolder();

    FrameRunner::CatchStopSignals();
    Desktop::DesktopGame game(options.game);
    Window window({.title = Application::ProductName(), .size = options.size});
    game.Start();
    FrameRunner::Run(window);
    relaunchWanted = Application::IsRestartRequested();
    game.Stop();
    return EXIT_SUCCESS;
}

/// Replaces this process with a new start of the same program and arguments. Returns only when that fails.
void Relaunch(char** arguments)
{
    execv("/proc/self/exe", arguments);
    Log::Error("[Desktop] The game closed to start again, but could not be started: open it anew.");
}
} // namespace

int main(int argumentCount, char** arguments)
{
    const int result = Desktop::RunProgram(Desktop::Program::Game, argumentCount, arguments, Play);
    if (relaunchWanted)
        Relaunch(arguments);
    return result;
}
