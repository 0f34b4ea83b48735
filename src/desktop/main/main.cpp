#include "desktop/command_line.h"
#include "engine/host/frame_runner.h"
#include "engine/host/window.h"
#include "engine/system/application.h"

namespace
{
using namespace Pourwell;

int Play(Desktop::CommandLine options)
{
    if (options.game.dataFolder.empty())
        options.game.dataFolder = Application::DefaultDataFolder();

    FrameRunner::CatchStopSignals();
    Desktop::DesktopGame game(options.game);
    Window window({.title = Application::ProductName(), .size = options.size});
    game.Start();
    FrameRunner::Run(window);
    game.Stop();
    return EXIT_SUCCESS;
}
} // namespace

int main(int argumentCount, char** arguments)
{
    return Desktop::RunProgram(Desktop::Program::Game, argumentCount, arguments, Play);
}
